/*
 * Describes the sample questions and answers as in-memory Word and Excel documents and lists the
 * examscore runs that score them. Each model function creates one document per path, fills it
 * through a shared builder whose flags tell the answers apart, and serialises the whole set with
 * ModelFile. The question paths are shared constants, but the answer file names are spelled out
 * both in SampleBankRuns and in the model functions, and the two must agree for a run to find its
 * documents.
 */
#include "support/sample_bank_models.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "automation/model/model_file.h"
#include "base/texts.h"
#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

const std::string kWordCriteria = "site/server/nginx/html/score/word/1001.ini";
const std::string kExcelCriteria = "site/server/nginx/html/score/excel/2001.ini";
const std::string kWordQuestion = "site/server/nginx/html/operation/101/word/1001.doc";
const std::string kExcelQuestion = "site/server/nginx/html/operation/102/excel/2001.xls";
const std::string kAnswers = "tests/data/office/";

// The path examscore hands Office for a document given relative to the folder it runs in.
std::string OfficePath(const std::string& sourceFolder, const std::string& relative) {
  // The result is the key a document is stored under, so it is made absolute and freed of dot
  // segments: "/src/." with "tests/a.doc" becomes "/src/tests/a.doc" before InsidePath converts
  // it.
  return InsidePath((fs::absolute(fs::path(sourceFolder) / relative)).lexically_normal().string());
}

// ------------------------------------------------------------------------------------------------ Word

constexpr int kWordBold = -1;
constexpr int kWordRed = 0x0000ff;  // 0x00BBGGRR
constexpr int kWordBlack = 0;
constexpr int kWordBlue = 0xff0000;
// As a 32-bit pattern this is 0xff000000: only the top byte is set, which keeps automatic distinct
// from explicit black, 0.
constexpr int kWordAutomatic = -16777216;
// An index into Word's colour list, not a BGR value like the colours above, where black is 0.
constexpr int kWordBorderBlack = 1;  // wdBlack
// 5 / 2.54 × 72 gives 141.73 points, held here as 141.75.
constexpr float kTableColumnWidth = 141.75f;  // 5 cm

// WordAnswerDocument picks these by position, and kBody[1] is the paragraph the candidate formats,
// so the order matters.
const char* const kBody[] = {"会计基础知识", "会计是以货币为主要计量单位，反映和监督一个单位经济活动的一种经济管理工作。",
                             "会计的基本职能包括会计核算和会计监督两个方面。", "以下为某企业月末货币资金余额："};
const char* const kTable[3][3] = {{"项目", "金额", "备注"}, {"现金", "1000", "库存"}, {"银行存款", "5000", "活期"}};

// Every paragraph and cell is 12-point 宋体 in automatic colour unless the answer formats it.
void PlainFont(WordFontModel& font) {
  font.Name = AnsiText("宋体");
  font.Size = 12;
  font.Color = kWordAutomatic;
}

// WordAnswerDocument finishes with the returned reference before it adds the next paragraph, so
// nothing here relies on it outliving a later addition.
WordParagraphModel& PlainParagraph(WordDocumentModel& document, const char* text) {
  WordParagraphModel& paragraph = document.AddParagraph(AnsiText(text));
  PlainFont(paragraph.font);
  return paragraph;
}

void WordQuestion(WordDocumentModel& document) {
  for (const char* text : kBody) PlainParagraph(document, text);
}

// What the candidate made of the question: paragraph 2 in 14-point bold `font` and `color`, its line
// spacing, a 28-point first-line indent, 6 points before and after; optionally the 3 × 3 table with a
// 0.5-point black border, its header row bold or not.
struct WordAnswer {
  const char* font;
  int color;
  // In points, as Word reports it: 18 is one and a half lines and 12 is single spacing.
  float lineSpacing;
  bool table;
  bool boldHeader;
};

void WordAnswerDocument(WordDocumentModel& document, const WordAnswer& answer) {
  PlainParagraph(document, kBody[0]);
  WordParagraphModel& second = PlainParagraph(document, kBody[1]);
  // These settings replace the plain font that PlainParagraph has just applied, so they have to
  // come after it.
  second.font.Name = AnsiText(answer.font);
  second.font.Size = 14;
  second.font.Bold = kWordBold;
  second.font.Color = answer.color;
  second.LineSpacing = answer.lineSpacing;
  second.FirstLineIndent = 28;
  second.SpaceBefore = 6;
  second.SpaceAfter = 6;
  PlainParagraph(document, kBody[2]);
  PlainParagraph(document, kBody[3]);
  // Without a table the boldHeader flag has no effect.
  if (!answer.table) return;
  WordTableModel& table = document.AddTable(3, 3);
  table.border.ColorIndex = kWordBorderBlack;
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) {
      WordCellModel& cell = table.Cell(i, j);
      // Cells count from 1 and kTable from 0, so cell (2, 1) takes kTable[1][0], 现金.
      cell.paragraph.text = AnsiText(kTable[i - 1][j - 1]);
      PlainFont(cell.paragraph.font);
      if (i == 1 && answer.boldHeader) cell.paragraph.font.Bold = kWordBold;
      cell.Width = kTableColumnWidth;
    }
  }
}

// ----------------------------------------------------------------------------------------------- Excel

constexpr int kExcelBold = -1;
constexpr int kExcelCenter = -4108;
constexpr int kExcelYellow = 6;  // colour index
constexpr int kExcelSolid = 1;
// 2.5 / 2.54 × 72 gives about 70.87 points.
constexpr double kExcelColumnWidth = 70.85;  // 2.5 cm

const char* const kSheet = "成绩";
const char* const kHeader[] = {"姓名", "会计", "税法", "总分"};
struct Grades {
  const char* name;
  int accounting;
  int tax;
};
const Grades kGrades[] = {{"张三", 85, 78}, {"李四", 92, 88}, {"王五", 76, 69}, {"赵六", 64, 90}};

// Takes text already passed through AnsiText, unlike PlainParagraph, so numbers can be handed over
// as plain digits.
ExcelCellModel& SongCell(ExcelSheetModel& sheet, int row, int column, const std::string& text) {
  ExcelCellModel& cell = sheet.Cell(row, column);
  cell.text = text;
  cell.font.Name = AnsiText("宋体");
  cell.font.Size = 11;
  return cell;
}

// The grade table of sheet 成绩 and what the candidate did to it: the title merged over A1:D1, centred, in
// 16-point bold 黑体; thin black borders around every cell of A2:D6; the header row filled yellow; a
// column chart of the accounting grades titled 会计成绩, with or without its legend.
struct ExcelAnswer {
  bool title;
  bool borders;
  bool fill;
  bool chart;
  bool legend;
};

// With every flag false this yields the unchanged question. Column widths, the title's text, the
// bold header row and the grades are the same in every workbook; the flags add only the
// candidate's work.
void FillWorkbook(ExcelWorkbookModel& book, const ExcelAnswer& answer) {
  ExcelSheetModel& sheet = book.sheet;
  for (int column = 1; column <= 4; ++column) sheet.SetColumnWidth(column, kExcelColumnWidth);
  ExcelCellModel& title = SongCell(sheet, 1, 1, AnsiText("学生成绩表"));
  if (answer.title) {
    sheet.Merge("A1", "D1");
    title.font.Name = AnsiText("黑体");
    title.font.Size = 16;
    title.font.Bold = kExcelBold;
    title.horizontalAlignment = kExcelCenter;
    title.verticalAlignment = kExcelCenter;
  }
  for (int column = 1; column <= 4; ++column) {
    ExcelCellModel& head = SongCell(sheet, 2, column, AnsiText(kHeader[column - 1]));
    head.font.Bold = kExcelBold;
    if (answer.fill) {
      head.interior.ColorIndex = kExcelYellow;
      head.interior.Pattern = kExcelSolid;
    }
  }
  // Row 1 holds the title and row 2 the header, so the four grades fill rows 3 to 6. The border
  // range and the chart's formula spell out row 6 and must follow if a grade is added.
  int row = 3;
  for (const Grades& grades : kGrades) {
    SongCell(sheet, row, 1, AnsiText(grades.name));
    SongCell(sheet, row, 2, std::to_string(grades.accounting));
    SongCell(sheet, row, 3, std::to_string(grades.tax));
    // The total is stored as a finished number, not as a formula: 85 + 78 gives "163" for the
    // first row.
    SongCell(sheet, row, 4, std::to_string(grades.accounting + grades.tax));
    ++row;
  }
  if (answer.borders) sheet.Grid("A2", "D6", ExcelBorderValues{1, 2, 0});  // xlContinuous, xlThin, black
  // The workbook's activeChart is then left unset, and the legend flag has no effect.
  if (!answer.chart) return;
  ExcelChartModel& chart = book.activeChart.emplace();
  std::string sheetName = AnsiText(kSheet);
  // The formula's parts are the series name (heading B2), the categories (names A3:A6), the values
  // (accounting grades B3:B6) and the plot order, 1.
  chart.series.push_back({AnsiText("会计"),
                          "=SERIES(" + sheetName + "!$B$2," + sheetName + "!$A$3:$A$6," + sheetName + "!$B$3:$B$6,1)",
                          0});
  chart.HasLegend = answer.legend;
  chart.HasTitle = 1;
  chart.title.Caption = AnsiText("会计成绩");
}

}  // namespace

// Built on the first call and kept until the program ends, so references to it stay valid. It
// copies the path strings above, so it must not be called while another file's globals are still
// being initialised.
const std::vector<SampleBankRun>& SampleBankRuns() {
  static const std::vector<SampleBankRun> runs = {
      {"word",
       {kWordQuestion, kAnswers + "word-right.doc", kAnswers + "word-partly.doc", kAnswers + "word-wrong.doc"},
       kWordCriteria,
       kAnswers + "sample-bank-word.json"},
      {"excel",
       {kExcelQuestion, kAnswers + "excel-right.xls", kAnswers + "excel-partly.xls", kAnswers + "excel-wrong.xls"},
       kExcelCriteria,
       kAnswers + "sample-bank-excel.json"},
  };
  return runs;
}

std::string SampleBankArguments(const SampleBankRun& run) {
  std::string arguments = run.type;
  // Paths are joined by single spaces without quoting, so none of them may contain a space.
  for (const std::string& document : run.documents) arguments += " " + document;
  return arguments + " " + run.criteria + " --json --explain";
}

std::string SampleBankScores(const SampleBankRun& run, const std::string& sourceFolder) {
  // Binary mode keeps the line endings as committed. A file that cannot be opened yields an empty
  // string.
  std::ifstream in(fs::path(sourceFolder) / run.scores, std::ios::binary);
  std::ostringstream scores;
  scores << in.rdbuf();
  return scores.str();
}

std::string SampleBankWordModel(const std::string& sourceFolder) {
  WordModel word;
  // The explicit reference return type matters: a deduced one would return a copy, and the
  // builders' changes would be lost.
  auto document = [&](const std::string& relative) -> WordDocumentModel& {
    return word.File(OfficePath(sourceFolder, relative));
  };
  WordQuestion(document(kWordQuestion));
  WordAnswerDocument(document(kAnswers + "word-right.doc"), {"黑体", kWordRed, 18, true, true});
  // Keeps the line spacing and the table of the right answer but differs in font, colour and
  // header row; the wrong answer below differs in every field.
  WordAnswerDocument(document(kAnswers + "word-partly.doc"), {"宋体", kWordBlack, 18, true, false});
  WordAnswerDocument(document(kAnswers + "word-wrong.doc"), {"楷体", kWordBlue, 12, false, false});
  return ModelFile::SaveWord(word);
}

std::string SampleBankExcelModel(const std::string& sourceFolder) {
  ExcelModelOffice excel;
  auto workbook = [&](const std::string& relative) -> ExcelWorkbookModel& {
    return excel.workbooks[OfficePath(sourceFolder, relative)];
  };
  FillWorkbook(workbook(kExcelQuestion), {false, false, false, false, false});
  FillWorkbook(workbook(kAnswers + "excel-right.xls"), {true, true, true, true, true});
  // The flags run title, borders, fill, chart, legend: this answer lacks the borders and the
  // legend, and the wrong one has nothing but borders.
  FillWorkbook(workbook(kAnswers + "excel-partly.xls"), {true, false, true, true, false});
  FillWorkbook(workbook(kAnswers + "excel-wrong.xls"), {false, true, false, false, false});
  return ModelFile::SaveExcel(excel);
}
