// The causes the OS services give when they fail, the same on both systems (Windows errors are
// translated to the errno values that mean the same).
#include <gtest/gtest.h>

#include <functional>

#include "platform/files.h"
#include "platform/office_process.h"
#include "platform/process.h"
#include "support/temp_folder.h"

namespace {

TEST(OsCauses, FailedCallsSayWhy) {
  TempFolder folder;
  const std::string missing = folder.Inside() + "\\missing";
  // Makes the folder present for the row that creates it again; nothing ever creates missing.
  folder.Write("present/file", "x");
  std::string bytes = "kept";
  // Each row keeps its call in a lambda that runs only in the loop below and uses the folder, the
  // missing path and the buffer by reference. The office row passes native paths, while the file
  // rows pass inside paths.
  struct Case {
    const char* call;
    std::function<std::error_code()> run;
    std::errc cause;
  } cases[] = {
      {"read a missing file", [&] { return ReadFileBytes(missing, bytes).error(); },
       std::errc::no_such_file_or_directory},
      {"replace a file in a missing folder", [&] { return ReplaceFileAtomically(missing + "\\f", "x").error(); },
       std::errc::no_such_file_or_directory},
      {"create a folder that is there", [&] { return CreateFolder(folder.Inside() + "\\present").error(); },
       std::errc::file_exists},
      {"create a folder in a missing one", [&] { return CreateFolder(missing + "\\sub").error(); },
       std::errc::no_such_file_or_directory},
      {"launch a program that is nowhere",
       [&] { return LaunchHidden("examhost-no-such-program.exe", {}, folder.Inside(), {}).error(); },
       std::errc::no_such_file_or_directory},
      {"start a missing office", [&] { return StartOfficeProcess(NativePath(missing), {}, folder.Native()).error(); },
       std::errc::no_such_file_or_directory},
  };
  for (const Case& c : cases) {
    std::error_code error = c.run();
    // An error_code compared with a std::errc matches by meaning, through the code's category, so
    // the row does not depend on the raw number or its category.
    EXPECT_EQ(error, c.cause) << c.call << ": " << error.message();
  }
  // Checked after the loop because the read in the first row is the one call that was given this
  // buffer.
  EXPECT_EQ(bytes, "kept") << "a failed read leaves the buffer alone";
  EXPECT_TRUE(CreateFolder(folder.Inside() + "\\new")) << "success is true, as before";
}

}  // namespace
