// Opening a question's file through the Windows shell (under Wine): the shell shows no box of its own, and
// the candidate is told whether the file is missing or no program opens this kind of file.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/texts.h"
#include "platform/files.h"
#include "support/temp_folder.h"
#include "window/operation_file.h"

namespace {

class OpenQuestionFile : public testing::Test {
 protected:
  void SetUp() override {
    install_.Write("conf/global.ini", "[webserver]\r\npath=server\r\nwebserver=nginx\r\nwebroot=html\r\n");
    install_.Write("server/nginx/html/operation/word/answer.zzqx", "no program opens this");
    SetInstallFolder(install_.Inside());
  }
  void TearDown() override { SetInstallFolder(GetProgramFolder()); }

  std::string Operation(const std::string& rest) const {
    return install_.Inside() + "\\server\\nginx\\html\\operation\\" + rest;
  }

  TempFolder install_;
};

TEST_F(OpenQuestionFile, SaysWhetherTheFileIsMissingOrNothingOpensIt) {
  struct Case {
    const char* argument;
    std::string_view message;
    const char* path;
  } const cases[] = {{"word|1001.doc", OPEN_FILE_MISSING, "word\\1001.doc"},
                     {"excel|1001.xls", OPEN_FILE_MISSING, "excel\\1001.xls"},
                     {"word|answer.zzqx", OPEN_FILE_FAILED, "word\\answer.zzqx"}};
  for (const Case& c : cases) {
    std::optional<std::string> shown = OpenOperationFile(c.argument);
    ASSERT_TRUE(shown) << c.argument;
    EXPECT_EQ(*shown, AnsiText(c.message) + Operation(c.path)) << c.argument;
  }
}

TEST_F(OpenQuestionFile, ARefusedArgumentOpensNothingAndSaysNothing) {
  EXPECT_EQ(OpenOperationFile("..|..|conf|global.ini"), std::nullopt);
}

}  // namespace
