// examscore scoring many answers with a real LibreOffice: the sample bank as CSV, a folder with a broken and
// a missing document, parallel offices, and a batch that goes on when one office is killed under it.
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

#include <gtest/gtest.h>

#include "support/office_processes.h"
#include "support/program_run.h"
#include "support/temp_folder.h"

namespace {

const std::string kSource = EXAMHOST_SOURCE_DIR;
const std::string kWebRoot = kSource + "/site/server/nginx/html";
const std::string kAnswers = kSource + "/tests/data/office/";
const std::string kExamscore = EXAMHOST_BINARY_DIR "/src/programs/examscore/examscore";

// Runs examscore with its offices' temporary files in `temp` (HOME too, for the Windows question).
ProgramRun Examscore(const TempFolder& temp, const std::string& arguments) {
  // The change of folder lets arguments be relative to the source tree, and the file column then
  // shows them as they were given. Standard error is merged into the output, so an unexpected
  // message breaks the comparisons below.
  return RunCommand("cd '" + kSource + "' && TMPDIR='" + temp.Native() + "' HOME='" + temp.Native() + "' " +
                    kExamscore + " " + arguments + " 2>&1");
}

void ExpectNoOfficeLeft(const TempFolder& temp) {
  // An office is recognised by the profile address on its command line, which lies in this test's
  // own temporary folder, so offices of other tests or of the user are not counted.
  EXPECT_TRUE(ProcessesMentioning("UserInstallation=file://" + temp.Native()).empty());
}

TEST(ExamscoreBatch, ScoresTheSampleBankAsCsv) {
  TempFolder temp;
  ProgramRun run = Examscore(temp, "bank site/server/nginx/html --csv -j 2");
  // Lost marks do not change the exit status: it is 0 although the answers get 0 of 14, 6 of 17
  // and 0 of 10.
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "file,type,result,maximum,achieved,rs,msg,error\n"
            "site/server/nginx/html/operation/101/word/1001.doc,word,0,14,0,2,没有插入表格<br>第1段字号设置不正确<br>"
            "第1段字体设置不正确<br>第1段字体颜色设置不正确<br>第1段段落间距设置不正确<br>第1段段落间距设置不正确<br>"
            "第1段首行缩进设置不正确<br>第1段加粗设置不正确<br>,\n"
            "site/server/nginx/html/operation/102/excel/2001.xls,excel,0,17,6,2,标题行没有合并单元格<br>"
            "标题对齐方式不正确<br>标题字体不正确<br>标题字号不正确<br>标题加粗设置不正确<br>边框线型不正确<br>"
            "没有插入正确的图表<br>,\n"
            "site/server/nginx/html/score/windows/3001.ini,windows,0,10,0,2,C:\\考生文件夹\\windows\\报表不存在<br>"
            "C:\\考生文件夹\\windows\\报表\\一月.txt不存在<br>没有检测到C:\\考生文件夹\\windows\\草稿.txt移动操作<br>"
            "没有在桌面上检测到C:\\考生文件夹\\windows\\报表的快捷方式<br>没有检测到旧账删除操作<br>,\n");
  ExpectNoOfficeLeft(temp);
}

TEST(ExamscoreBatch, FolderWithBrokenAndMissingDocumentsGoesOn) {
  TempFolder temp, answers;
  std::filesystem::copy_file(kAnswers + "word-right.doc", answers.Native() + "/a-right.doc");
  answers.Write("b-broken.doc", "hello world\n");
  std::filesystem::copy_file(kAnswers + "word-partly.doc", answers.Native() + "/c-partly.doc");
  // The folder argument stands for its three documents, which come out in name order, followed by
  // the missing file named after it. With two jobs running, the output still has to keep this
  // order.
  ProgramRun run = Examscore(temp, "word " + answers.Native() + " " + answers.Native() + "/gone.doc " + kWebRoot +
                                       "/score/word/1001.ini --json -j 2");
  // Status 3 is for a mixed batch, where some documents were scored and others failed; the run at
  // the end, with nothing scored, gives 1.
  EXPECT_EQ(run.status, 3) << run.out;
  const std::string prefix = "{\"file\": \"" + answers.Native();
  std::vector<std::string> lines;
  // Cuts the output at each line feed; text after the last one would be dropped.
  for (size_t at = 0, end; (end = run.out.find('\n', at)) != std::string::npos; at = end + 1)
    lines.push_back(run.out.substr(at, end - at));
  ASSERT_EQ(lines.size(), 4u) << run.out;
  EXPECT_EQ(lines[0], prefix + "/a-right.doc\", \"type\": \"word\", \"result\": 0, \"maximum\": 14, \"achieved\": 14, "
                               "\"rs\": \"1\", \"msg\": \"\"}");
  // Searching backwards from position 0 tests for a prefix, so the wording of the error after it
  // is left open. A document that cannot be read keeps result 0 but has a maximum of 0, unlike the
  // missing one below with its result of -2 and no error field.
  EXPECT_EQ(lines[1].rfind(prefix + "/b-broken.doc\", \"type\": \"word\", \"result\": 0, \"maximum\": 0, \"achieved\": 0, "
                                    "\"rs\": \"2\", \"msg\": \"该题评分出错，未能完成评分<br>\", \"error\": ",
                           0),
            0u)
      << lines[1];
  EXPECT_NE(lines[2].find("/c-partly.doc\", \"type\": \"word\", \"result\": 0, \"maximum\": 14, \"achieved\": 10"),
            std::string::npos);
  EXPECT_EQ(lines[3], prefix + "/gone.doc\", \"type\": \"word\", \"result\": -2, \"maximum\": 0, \"achieved\": 0, "
                               "\"rs\": \"2\", \"msg\": \"未找到相应文件<br>\"}");
  ExpectNoOfficeLeft(temp);

  // Only a missing document: exit status 1.
  run = Examscore(temp, "word " + answers.Native() + "/gone.doc " + kWebRoot + "/score/word/1001.ini --csv");
  EXPECT_EQ(run.status, 1) << run.out;
}

// The batch runs in another thread while this one looks for its office and kills it. The documents
// are scored one after another here, so the loss has to stay with the first, and the other two
// need a fresh office.
TEST(ExamscoreBatch, AKilledOfficeCostsOnlyItsOwnDocument) {
  TempFolder temp;
  std::string documents = kAnswers + "word-wrong.doc " + kAnswers + "word-partly.doc " + kAnswers + "word-right.doc";
  auto batch = std::async(std::launch::async, [&] {
    return Examscore(temp, "word " + documents + " " + kWebRoot + "/score/word/1001.ini --csv");
  });
  // Kill the first office as soon as it shows up.
  const std::string office = "UserInstallation=file://" + temp.Native();
  // Looks every 10 ms, for about 10 s at most, so a batch that never starts an office cannot hang
  // the loop.
  for (int i = 0; i < 1000; ++i) {
    std::vector<int> pids = ProcessesMentioning(office);
    if (!pids.empty()) {
      // One office can show up as several processes, so all those found are killed together. The
      // loop then ends, which leaves the office started in its place alone.
      for (int pid : pids) kill(pid, SIGKILL);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ProgramRun run = batch.get();
  std::vector<std::string> rows;
  for (size_t at = 0, end; (end = run.out.find('\n', at)) != std::string::npos; at = end + 1)
    rows.push_back(run.out.substr(at, end - at));
  // The CSV heading and one row for each of the three documents, the killed one included.
  ASSERT_EQ(rows.size(), 4u) << run.out;
  EXPECT_EQ(rows[1].find(",word,0,14,4,2,"), std::string::npos) << "the first document was not scored: " << rows[1];
  // These rows show the full scores of 10 of 14 and 14 of 14, so the documents after the kill lost
  // nothing. The last has rs 1 and an empty message, as full marks give.
  EXPECT_NE(rows[2].find(",word,0,14,10,2,"), std::string::npos) << rows[2];
  EXPECT_NE(rows[3].find(",word,0,14,14,1,,"), std::string::npos) << rows[3];
  ExpectNoOfficeLeft(temp);
}

}  // namespace
