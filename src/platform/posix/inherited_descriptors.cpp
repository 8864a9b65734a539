/*
 * Closes the descriptors from 3 upwards, either directly in the calling process or as a file
 * action for a spawned child.
 */
#include "platform/posix/inherited_descriptors.h"

#include <unistd.h>

namespace {

constexpr int kFirstHostDescriptor = 3;

}  // namespace

void KeepOnlyStandardDescriptors() { close_range(kFirstHostDescriptor, ~0U, 0); }

void KeepOnlyStandardDescriptors(posix_spawn_file_actions_t& actions) {
  posix_spawn_file_actions_addclosefrom_np(&actions, kFirstHostDescriptor);
}
