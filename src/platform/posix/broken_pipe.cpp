/*
 * Makes writing to a closed pipe or socket fail with EPIPE instead of ending the process.
 */
#include "platform/broken_pipe.h"

#include <csignal>

void IgnoreBrokenPipes() { std::signal(SIGPIPE, SIG_IGN); }
