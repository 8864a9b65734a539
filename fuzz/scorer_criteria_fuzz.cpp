// Feeds arbitrary criteria files to the three scorers (first byte: which one). The Word and Excel scorers
// score a fixed document of the in-memory Office; the Windows scorer looks at a few files in a private
// home folder ("C:"). Any criteria file must be read without crashing, overrunning or leaking the session.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "automation/model/excel_model_session.h"
#include "automation/model/word_model.h"
#include "scorers/scorer_entry.h"
#include "support/temp_home.h"

namespace {

const std::string kWebRoot = "C:\\www\\";
const std::string kDocument = "C:\\www\\operation\\12\\word\\1001.doc";
const std::string kWorkbook = "C:\\www\\operation\\12\\excel\\1001.xls";

void BuildDocument(WordDocumentModel& document) {
  document.AddParagraph("Title").font.Bold = 1;
  WordParagraphModel& body = document.AddParagraph("\xD5\xFD\xCE\xC4 body text, body text");  // 正文
  body.Alignment = 3;
  body.FirstLineIndent = 21;
  body.pictures.push_back({{100, 80}, {0.5f}});
  WordTableModel& table = document.AddTable(2, 3);
  const char* texts[2][3] = {{"a", "b", "c"}, {"d", "e", "f"}};
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 3; ++j) table.Cell(i, j).paragraph.text = texts[i - 1][j - 1];
  document.AddParagraph("End");
}

void BuildWorkbook(ExcelWorkbookModel& book) {
  ExcelSheetModel& sheet = book.sheet;
  sheet.Cell("A1").text = "Title";
  sheet.Merge("A1", "C1");
  for (int row = 2; row <= 4; ++row)
    for (int column = 1; column <= 3; ++column) sheet.Cell(row, column).text = std::to_string(row * column);
  sheet.Grid("A2", "C4", ExcelBorderValues{1, 2, 0});
  sheet.SetColumnWidth(2, 60);
  ExcelChartModel chart;
  chart.series = {{"S1", "=SERIES(Sheet1!$B$2,Sheet1!$A$3:$A$4,Sheet1!$B$3:$B$4,1)", 1}};
  book.activeChart = chart;
}

struct Question {
  TempHome home;
  WordModel word;
  std::shared_ptr<ExcelModelOffice> excel = std::make_shared<ExcelModelOffice>();

  Question() {
    const TempFolder& folder = home.Folder();
    folder.Write("www/score/info/m.ini", "[msg]\nexist=e\nhide=h\ncontent=c\nsize=s\nfont=f\ntitle=t\n");
    folder.Write("www/operation/12/word/1001.doc", "document");
    folder.Write("www/operation/12/excel/1001.xls", "workbook");
    folder.Write("WORK/a.txt", "text");
    folder.Write("WORK/b/c.doc", "document");
    BuildDocument(word.File(kDocument));
    BuildDocument(word.File("C:\\WORK\\b\\c.doc"));
    BuildWorkbook(excel->workbooks[kWorkbook]);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Question question;
  if (size == 0) return 0;
  const char* types[] = {"word", "excel", "windows"};
  std::string type = types[data[0] % 3];
  std::string criteria = "[msg]\npath=m.ini\n" + std::string(reinterpret_cast<const char*>(data) + 1, size - 1);
  question.home.Folder().Write("www/score/" + type + "/1001.ini", criteria);
  std::string criteriaPath = kWebRoot + "score\\" + type + "\\1001.ini";
  ScorerContext context{kWebRoot, question.word.Starter(), ModelExcelStarter(question.excel)};
  int maximum = 0, achieved = 0;
  std::string feedback;
  try {
    if (type == "word") ScoreWord(context, kDocument, criteriaPath, maximum, achieved, feedback);
    if (type == "excel") ScoreExcel(context, kWorkbook, criteriaPath, maximum, achieved, feedback);
    if (type == "windows") ScoreWindows(context, criteriaPath, maximum, achieved, feedback);
  } catch (const std::exception&) {
    // An automation error is the caller's to report; the session must still have ended.
  }
  if (question.word.Running() != 0 || question.excel->running != 0) __builtin_trap();
  question.excel->log.clear();
  return 0;
}
