/*
 * Checks the rules that decide which version names may become file names, where the update files
 * lie, and how a broken download is continued. The functions under test get plain values and the
 * expected results stand in tables, so no network or folder is involved. For a download,
 * DecideBody first chooses what to do with the body, ExpectedPackageSize then gives the final
 * size, and PackageComplete compares that with what arrived.
 */
#include <gtest/gtest.h>

#include "update/resume_rules.h"
#include "update/update_files.h"

namespace {

// A device name is recognised by the part before the first dot, in either case and with trailing
// spaces ignored: "com9.2.0" and "NUL .1" are refused, while "2.NUL", "con1.2" and "COM10" pass.
TEST(UpdateVersion, OnlyVersionsThatNameAFileInTheUpdateFolderAreAccepted) {
  for (const char* good : {"2.1", "2021.10.3", "v3-beta_1", "\xB0\xE6\xB1\xBE 1",  // "版本 1" in GBK
                           "NULL", "CONSOLE", "COM0", "COM10", "LPT", "con1.2", "2.NUL", "AUXILIARY"})
    EXPECT_TRUE(IsAcceptableVersion(good)) << good;
  for (const char* bad : {"", "..\\..\\x", "../x", "a..b", "C:x", "sub\\2.1", "sub/2.1", "2.1\r", "a*b", "a?b",
                          "a|b", "<html>", "\"q\"",
                          // device names, which Windows opens instead of files in the update folder
                          "NUL", "nul", "CON", "Con.1", "PRN", "AUX.zip", "COM1", "com9.2.0", "LPT1", "lpt9",
                          "NUL .1", "CON "})
    EXPECT_FALSE(IsAcceptableVersion(bad)) << bad;
}

TEST(UpdateFiles, NamesInTheUpdateAndExecutableFolders) {
  EXPECT_EQ(PackageTmpPath("C:\\app\\update", "2.1"), "C:\\app\\update\\2.1.tmp");
  EXPECT_EQ(PackageZipPath("C:\\app\\update", "2.1"), "C:\\app\\update\\2.1.zip");
  EXPECT_EQ(VersionMarkerPath("C:\\app\\update"), "C:\\app\\update\\version");
  EXPECT_EQ(NewUpdaterPath("C:\\app", "2.1"), "C:\\app\\" + std::string(UPDATER_IMAGE) + "_2.1");
  EXPECT_EQ(OldUpdaterPath("C:\\app"), "C:\\app\\" + std::string(UPDATER_IMAGE) + ".bak");
}

// The defaults describe an answer without a Content-Range header and with an unknown length,
// written as -1.
DownloadHead Head(int status, const char* contentRange = "", long long contentLength = -1) {
  return DownloadHead{status, contentRange, contentLength};
}

TEST(ResumeRules, AnAnswerContinuesTheTmpFileOnlyWhereItEnds) {
  struct Case {
    DownloadHead head;
    long long tmpSize;
    BodyAction action;
    // Compared only when the body is used or the file is already complete. There, -1 means that
    // the server gave no size; in the Refuse and StartAgain rows it is a filler.
    long long expected;
  } cases[] = {
      {Head(200, "", 5000), 0, BodyAction::Restart, 5000},
      {Head(200, "", 5000), 1000, BodyAction::Restart, 5000},  // the server ignored the Range header
      {Head(200), 1000, BodyAction::Restart, -1},
      {Head(206, "bytes 1000-4999/5000", 4000), 1000, BodyAction::Append, 5000},
      {Head(206, "bytes 1000-1999/5000", 1000), 1000, BodyAction::Append, 5000},  // only part of the rest
      {Head(206, "bytes 1000-4999/*", 4000), 1000, BodyAction::Append, 5000},
      {Head(206, "bytes 0-4999/5000", 5000), 0, BodyAction::Append, 5000},
      {Head(206, "bytes 0-4999/5000", 5000), 1000, BodyAction::Refuse, -1},  // from the wrong place
      {Head(206, "", 4000), 1000, BodyAction::Refuse, -1},
      {Head(206, "bytes x-4999/5000", 4000), 1000, BodyAction::Refuse, -1},
      {Head(206, "bytes 1000-4999/500", 4000), 1000, BodyAction::Refuse, -1},  // a range beyond the package
      {Head(206, "bytes 1000-999/5000", 0), 1000, BodyAction::Refuse, -1},
      {Head(416, "bytes */5000"), 5000, BodyAction::AlreadyComplete, 5000},
      {Head(416, "bytes */5000"), 6000, BodyAction::StartAgain, -1},  // the package was replaced by a smaller one
      {Head(416, "bytes */5000"), 4000, BodyAction::Refuse, -1},
      {Head(416, "bytes */*"), 6000, BodyAction::Refuse, -1},
      {Head(416, ""), 6000, BodyAction::Refuse, -1},
      {Head(500, "", 100), 1000, BodyAction::Refuse, -1},
      {Head(404), 0, BodyAction::Refuse, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.head.status) + " " + c.head.contentRange + " at " + std::to_string(c.tmpSize));
    // A 206 is appended only if its range starts at the size of the .tmp file: 1000-4999 fits 1000
    // bytes on disk, 0-4999 does not. The total counts, not the part sent, so 1000-1999/5000 still
    // expects 5000. A 416 means complete at exactly the package's size and a fresh start above it.
    BodyAction action = DecideBody(c.head, c.tmpSize);
    EXPECT_EQ(action, c.action);
    if (action != BodyAction::Refuse && action != BodyAction::StartAgain) {
      EXPECT_EQ(ExpectedPackageSize(c.head, action), c.expected);
    }
  }
}

// With an announced size of -1 there is nothing to compare, so a transfer that ended without error
// counts as complete if it brought any bytes.
TEST(ResumeRules, CompleteOnlyWithoutErrorAndAtTheAnnouncedSize) {
  EXPECT_TRUE(PackageComplete(true, 5000, 5000));
  EXPECT_TRUE(PackageComplete(true, -1, 5000));
  EXPECT_FALSE(PackageComplete(false, 5000, 5000));  // the transfer broke after the last byte
  EXPECT_FALSE(PackageComplete(true, 5000, 2000));   // cut short, or only part of the rest sent
  EXPECT_FALSE(PackageComplete(true, -1, 0));        // nothing at all
}

}  // namespace
