/*
 * Wraps the calling thread's errno, so call it before anything else can change that value.
 */
#include "platform/os_result.h"

#include <cerrno>

std::error_code LastOsError() { return std::error_code(errno, std::generic_category()); }
