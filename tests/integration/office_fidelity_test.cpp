// Values Word and Excel show in their own way, read by the LibreOffice sessions from real documents
// (tests/data/office/make_samples.py): pictures in the text, Word's stored line spacing, vertically merged
// rows, a page saved under a .doc name, Excel's General numbers and Chinese dates whatever the locale the
// program runs in, chart series names, centre across selection, and the sheet a workbook opens on.
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "automation/uno/uno_excel_session.h"
#include "automation/uno/uno_word_session.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "support/program_run.h"

namespace {

const std::string kAnswers = EXAMHOST_SOURCE_DIR "/tests/data/office/";

std::string Utf8(const std::string& ansi) { return AnsiToUtf8(ansi); }

std::string Texts(WordParagraphs& paragraphs) {
  std::string texts;
  for (int i = 1; i <= paragraphs.Count(); ++i) texts += Utf8(paragraphs.Item(i)->Range()->Text());
  for (char& c : texts) c = c == '\r' ? '|' : c == '\a' ? '#' : c;
  return texts;
}

TEST(OfficeFidelity, WordCountsPicturesAndDropCapsAndRefusesRowsOfVerticallyMergedTables) {
  std::unique_ptr<WordSession> word = StartUnoWord();
  ASSERT_TRUE(word);
  word->Documents()->Add(InsidePath(kAnswers + "word-fidelity.doc"));
  auto selection = word->Selection();
  selection->WholeStory();
  auto paragraphs = selection->Paragraphs();
  // A picture is one character: a paragraph of a picture alone is not empty, and text after a picture
  // does not open its paragraph.
  // A drop cap's letter is a paragraph of its own.
  EXPECT_EQ(Texts(*paragraphs), "图片段落|/|/图后文字|行距1.08倍|首|字下沉|合并|#甲|#|#乙|#|#|");
  EXPECT_EQ(paragraphs->Item(3)->Range()->InlineShapes()->Count(), 1);
  char spacing[32];
  std::snprintf(spacing, sizeof spacing, "%06f", static_cast<double>(paragraphs->Item(4)->LineSpacing()));
  EXPECT_STREQ(spacing, "12.950000");  // stored as 259/240 lines

  auto table = selection->Tables()->Item(1);
  EXPECT_EQ(table->Rows()->Count(), 2);
  EXPECT_THROW(table->Rows()->Item(1), AutomationError);

  word->Documents()->Add(InsidePath(kAnswers + "word-html.doc"));
  auto page = word->Selection();
  page->WholeStory();
  EXPECT_EQ(Texts(*page->Paragraphs()), "网页保存的文档|第二段|");
}

// What the fidelity workbook shows: displayed texts of the number, error and date cells, then the series
// names.
std::string WorkbookReading() {
  std::unique_ptr<ExcelSession> excel = StartUnoExcel();
  if (!excel) return "no office";
  auto book = excel->Workbooks()->Open(InsidePath(kAnswers + "excel-fidelity.xls"));
  auto cells = book->ActiveSheet()->Cells();
  std::string reading;
  for (auto [row, column] : {std::pair{1, 2}, {3, 2}, {3, 3}, {3, 4}, {4, 1}, {4, 2}, {4, 3}})
    reading += Utf8(cells->Item(row, column)->Text()) + " ";
  auto chart = book->ActiveChart();
  if (!chart) return reading + "no chart";
  return reading + Utf8(chart->SeriesCollection(1)->Name()) + " " + Utf8(chart->SeriesCollection(2)->Name());
}

class ScopedLocale {
 public:
  explicit ScopedLocale(const char* locale) {
    for (const char* name : {"LANG", "LC_ALL"}) {
      const char* old = std::getenv(name);
      saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
      setenv(name, locale, 1);
    }
  }
  ~ScopedLocale() {
    for (const auto& [name, value] : saved_) value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  }

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST(OfficeFidelity, ExcelShowsGeneralNumbersAndChineseDatesInAnyLocale) {
  const std::string expected = "2023 33.33333333 1.23457E+11 #DIV/0! 2023/5/1 2023年5月1日 0.333333333 2023 系列2";
  for (const char* locale : {"C", "zh_CN.UTF-8", "en_US.UTF-8"}) {
    ScopedLocale scoped(locale);
    EXPECT_EQ(WorkbookReading(), expected) << locale;
  }
}

// A title centred across A1:C1 by Excel's centre across selection, which the office imports as a merged
// area, beside a real merged and centred A2:C2 and a centred A3: alignment and merge state of each.
std::string CentreAcrossReading(const char* file) {
  std::unique_ptr<ExcelSession> excel = StartUnoExcel();
  if (!excel) return "no office";
  auto sheet = excel->Workbooks()->Open(InsidePath(kAnswers + file))->ActiveSheet();
  std::string reading;
  for (auto [first, last] : {std::pair{"A1", "A1"}, {"C1", "C1"}, {"A1", "C1"}, {"A2", "C2"}, {"A3", "A3"}}) {
    auto range = sheet->Range(first, last);
    reading += std::to_string(range->HorizontalAlignment()) + "/" + std::to_string(range->MergeCells()) + " ";
  }
  return reading;
}

TEST(OfficeFidelity, ExcelCentreAcrossSelectionIsNotAMergeInAnyLocale) {
  for (const char* file : {"excel-centre-across.xls", "excel-centre-across.xlsx"})
    for (const char* locale : {"C", "zh_CN.UTF-8"}) {
      ScopedLocale scoped(locale);
      EXPECT_EQ(CentreAcrossReading(file), "7/0 7/0 7/0 -4108/-1 -4108/0 ") << file << " " << locale;
    }
}

// A workbook opens on the sheet it was saved with active, the second of three here: its text and its
// chart (none) are the active sheet's.
TEST(OfficeFidelity, ExcelOpensAWorkbookOnTheSheetItWasSavedWithActive) {
  std::unique_ptr<ExcelSession> excel = StartUnoExcel();
  ASSERT_TRUE(excel);
  for (const char* file : {"excel-second-sheet.xls", "excel-second-sheet.xlsx"}) {
    auto book = excel->Workbooks()->Open(InsidePath(kAnswers + file));
    EXPECT_EQ(Utf8(book->ActiveSheet()->Cells()->Item(1, 1)->Text()), "乙") << file;
    EXPECT_EQ(book->ActiveChart(), nullptr) << file;
  }
}

// The sample bank's right answers score alike, and in full, whatever the locale examscore runs in.
TEST(OfficeFidelity, ScoringIsTheSameInEveryLocale) {
  const std::string site = EXAMHOST_SOURCE_DIR "/site/server/nginx/html";
  for (const char* type : {"word", "excel"}) {
    std::string document = kAnswers + type + (std::string(type) == "word" ? "-right.doc" : "-right.xls");
    std::string criteria = site + "/score/" + type + (std::string(type) == "word" ? "/1001.ini" : "/2001.ini");
    std::string first;
    for (const char* locale : {"C", "zh_CN.UTF-8"}) {
      ProgramRun run = RunCommand(std::string("LANG=") + locale + " LC_ALL=" + locale + " " EXAMHOST_BINARY_DIR
                                  "/src/programs/examscore/examscore " + type + " " + document + " " + criteria +
                                  " --json 2>/dev/null");
      EXPECT_EQ(run.status, 0) << type << " " << locale;
      EXPECT_NE(run.out.find("\"rs\": \"1\""), std::string::npos) << run.out;
      if (first.empty()) first = run.out;
      EXPECT_EQ(run.out, first) << type << " " << locale;
    }
  }
}

}  // namespace
