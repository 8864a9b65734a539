/*
 * Saves Word and Excel models as text, loads the text into an empty model and saves that again.
 * Equal texts show that loading loses nothing the text holds, but not that saving wrote
 * everything, so each test also reads single values from the copy.
 */
#include "automation/model/model_file.h"

#include <gtest/gtest.h>

#include "automation/excel_session.h"
#include "automation/word_session.h"

// What is read back is the model that was written: writing it again gives the same text, and the
// session answers from it as from the original.
TEST(ModelFile, WordDocumentsSurviveTheRoundTrip) {
  WordModel word;
  WordDocumentModel& document = word.File("C:\\a b\\1.doc");
  WordParagraphModel& title = document.AddParagraph("\xb1\xea\xcc\xe2 \r\n");
  // A third has no exact binary or decimal form, so it comes back equal only if the text keeps
  // enough digits.
  title.font.Size = 1.0f / 3;
  title.pictures.push_back({{12.5f, 7.25f}, {0.6f}});
  WordTableModel& table = document.AddTable(2, 3);
  // Leaves the second row with two cells, so the text has to keep each row's own cells and not
  // just a row and column count.
  table.rows[1].pop_back();
  table.Cell(1, 2).paragraph.text = "x";
  table.Cell(1, 2).Height = 20;
  word.File("C:\\2.doc").AddParagraph("");

  std::string text = ModelFile::SaveWord(word);
  WordModel copy;
  ModelFile::LoadWord(text, copy);
  EXPECT_EQ(ModelFile::SaveWord(copy), text);

  auto session = copy.Starter()();
  session->Documents()->Add("C:\\a b\\1.doc");
  auto selection = session->Selection();
  selection->WholeStory();
  EXPECT_EQ(selection->Paragraphs()->Item(1)->Range()->Text(), "\xb1\xea\xcc\xe2 \r\n\r");
  EXPECT_EQ(selection->Paragraphs()->Item(1)->Range()->Font()->Size(), 1.0f / 3);
  EXPECT_EQ(selection->Tables()->Item(1)->Rows()->Item(2)->Cells()->Count(), 2);
}

TEST(ModelFile, ExcelWorkbooksSurviveTheRoundTrip) {
  ExcelModelOffice office;
  ExcelWorkbookModel& book = office.workbooks["C:\\b.xls"];
  book.sheet.Cell("B3").text = "\xc3\xfb \xb3\xc6";
  book.sheet.Cell("C4").font.Size = 0.1;
  book.sheet.Merge("B3", "C3");
  book.sheet.Border("B3", EXCEL_EDGE_LEFT).LineStyle = 1;
  book.sheet.SetColumnWidth(2, 60.75);
  book.activeChart.emplace().series.push_back({"s", "=SERIES()", 1});
  // Indexing alone creates this workbook, with nothing in it.
  office.workbooks["C:\\empty.xls"];

  std::string text = ModelFile::SaveExcel(office);
  ExcelModelOffice copy;
  ModelFile::LoadExcel(text, copy);
  EXPECT_EQ(ModelFile::SaveExcel(copy), text);
  const ExcelSheetModel& sheet = copy.workbooks["C:\\b.xls"].sheet;
  EXPECT_TRUE(sheet.IsMerged(3, 3));
  EXPECT_EQ(sheet.LineAt(3, 2, EXCEL_EDGE_LEFT).LineStyle, 1);
  EXPECT_EQ(sheet.CellAt(4, 3).font.Size, 0.1);
}
