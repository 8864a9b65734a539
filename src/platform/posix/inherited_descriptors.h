#pragma once
// What a program the host starts inherits of its descriptors: standard input, output and error only. The
// host's other descriptors (its sockets and pipes, WebKit's, the instance channel) would otherwise stay
// open in the program, keep connections and ports alive after the host ended and block a restart.
#include <spawn.h>

// In a forked child, before exec.
void KeepOnlyStandardDescriptors();
// As a file action of posix_spawn, after the standard three have been set up.
void KeepOnlyStandardDescriptors(posix_spawn_file_actions_t& actions);
