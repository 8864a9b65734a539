#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "platform/office_process.h"
#include "support/temp_folder.h"

namespace {

// The office's environment as a stand-in office records it: its temporary folder and its allocator
// settings, whatever the program's own environment says.
TEST(OfficeProcess, StartsWithItsTempFolderAndAnAllocatorThatKeepsFreedMemory) {
  struct Case {
    const char* programTunables;  // nullptr: not set
    std::string officeTunables;
  } cases[] = {
      {nullptr, "glibc.malloc.trim_threshold=268435456:glibc.malloc.top_pad=16777216"},
      {"glibc.malloc.arena_max=2", "glibc.malloc.arena_max=2"},  // the user's own choice is kept
      {"", ""},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    std::string record = folder.Native() + "/environment";
    std::string office = folder.Write(
        "office", "#!/bin/sh\nprintf '%s|%s' \"$TMPDIR\" \"${GLIBC_TUNABLES-unset}\" > \"" + record + "\"\n");
    chmod(office.c_str(), 0755);
    if (c.programTunables)
      setenv("GLIBC_TUNABLES", c.programTunables, 1);
    else
      unsetenv("GLIBC_TUNABLES");
    OsResult<int> started = StartOfficeProcess(office, {}, folder.Native() + "/tmp");
    unsetenv("GLIBC_TUNABLES");
    ASSERT_TRUE(started) << started.error().message();
    int pid = *started;
    EXPECT_TRUE(WaitForOfficeProcess(pid, 10000));
    EXPECT_EQ(folder.Read("environment"), folder.Native() + "/tmp|" + c.officeTunables) << (c.programTunables ? c.programTunables : "unset");
  }
}

}  // namespace
