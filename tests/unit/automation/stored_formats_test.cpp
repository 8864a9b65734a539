#include "automation/stored_formats.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <optional>
#include <string>

namespace {

using A = StoredAlignment;

// Builds an .xls Workbook stream record by record.
class Biff {
 public:
  Biff& Record(uint16_t type, std::initializer_list<uint16_t> words) {
    offsets_.push_back(bytes_.size());
    Word(type).Word(static_cast<uint16_t>(words.size() * 2));
    for (uint16_t w : words) Word(w);
    return *this;
  }
  Biff& Bof(uint16_t version = 0x0600) { return Record(0x0809, {version, 0x0010, 0, 0, 0, 0, 0, 0}); }
  Biff& Eof() { return Record(0x000A, {}); }
  // WINDOW1 of a workbook window showing sheet `active`.
  Biff& Window(uint16_t active) { return Record(0x003D, {0, 0, 16384, 8192, 0x38, active, 0, 1, 600}); }
  // An XF record of 20 bytes whose alignment byte is `horizontal`, vertically bottom.
  Biff& Xf(uint16_t horizontal) { return Record(0x00E0, {0, 0, 0xFFF5, static_cast<uint16_t>(0x20 | horizontal), 0, 0, 0, 0, 0, 0}); }
  // BOUNDSHEET: the offset of the sheet's BOF is patched in by SheetStarts.
  Biff& BoundSheet() {
    sheets_.push_back(bytes_.size() + 4);
    return Record(0x0085, {0, 0, 0, 0x0001, 0x0041});
  }
  Biff& SheetStartsHere() {
    size_t at = sheets_[started_++];
    for (int i = 0; i < 4; ++i) bytes_[at + static_cast<size_t>(i)] = static_cast<char>(bytes_.size() >> (8 * i));
    return Bof();
  }
  const std::string& Bytes() const { return bytes_; }

 private:
  Biff& Word(uint16_t w) {
    bytes_ += static_cast<char>(w & 0xFF);
    bytes_ += static_cast<char>(w >> 8);
    return *this;
  }
  std::string bytes_;
  std::vector<size_t> offsets_, sheets_;
  size_t started_ = 0;
};

constexpr uint16_t kXfCentreAcross = 16, kXfCentre = 17;

struct CellCase {
  int row, column;
  A alignment;
};

// Both sample workbooks have two sheets, the second active; the first holds the cases, a merged A2:C2 and
// no merge at B1.
void ExpectFirstSheet(const std::optional<StoredWorkbook>& book, std::initializer_list<CellCase> cases) {
  ASSERT_TRUE(book);
  ASSERT_EQ(book->sheets.size(), 2u);
  const StoredSheet& first = book->sheets[0];
  for (const CellCase& c : cases)
    EXPECT_EQ(book->Horizontal(first, c.row, c.column), c.alignment) << c.row << "," << c.column;
  EXPECT_TRUE(book->InMergedArea(first, 1, 2));
  EXPECT_FALSE(book->InMergedArea(first, 0, 1));
  EXPECT_EQ(book->Horizontal(book->sheets[1], 0, 0), A::kCentre);
  EXPECT_EQ(book->activeSheet, 1u);
}

std::string TwoSheetWorkbook() {
  Biff b;
  b.Bof();
  for (int i = 0; i < 16; ++i) b.Xf(0);  // 15 is the default cell format
  b.Window(1).Window(0).Xf(6).Xf(2).BoundSheet().BoundSheet().Eof();  // the first window counts
  b.SheetStartsHere()
      .Record(0x007D, {3, 4, 2000, kXfCentre, 0, 0})                                  // COLINFO D:E
      .Record(0x0208, {5, 0, 0, 255, 0, 0, 0x0180, kXfCentreAcross})                  // ROW 6 formatted
      .Record(0x0208, {6, 0, 0, 255, 0, 0, 0x0100, kXfCentreAcross})                  // ROW 7, not
      .Record(0x00FD, {0, 0, kXfCentreAcross, 0, 0})                                  // LABELSST A1
      .Record(0x00BE, {0, 1, kXfCentreAcross, kXfCentreAcross, 2})                    // MULBLANK B1:C1
      .Record(0x0203, {1, 0, kXfCentre, 0, 0, 0, 0})                                  // NUMBER A2
      .Record(0x00BD, {1, 1, kXfCentre, 0, 0, kXfCentreAcross, 0, 0, 2})             // MULRK B2:C2
      .Record(0x00E5, {1, 1, 1, 0, 2})                                                // MERGEDCELLS A2:C2
      .Bof().Record(0x0201, {9, 9, kXfCentreAcross}).Eof()                            // an embedded chart
      .Eof();
  b.SheetStartsHere().Record(0x0201, {0, 0, kXfCentre}).Eof();
  return b.Bytes();
}

}  // namespace

TEST(StoredFormats, BiffCellsTakeTheirOwnThenTheirRowsThenTheirColumnsFormat) {
  ExpectFirstSheet(ReadBiffFormats(TwoSheetWorkbook()), {
      {0, 0, A::kCentreAcross}, {0, 2, A::kCentreAcross}, {1, 0, A::kCentre}, {1, 2, A::kCentreAcross},
      {5, 3, A::kCentreAcross},  // the row's format before the column's
      {6, 3, A::kCentre},        // a row without its own format: the column's
      {6, 7, A::kGeneral},       // nothing: the default format
      {9, 9, A::kGeneral},       // a record of the embedded chart is no cell of the sheet
  });
}

TEST(StoredFormats, BiffReadsNothingItCannotTrust) {
  std::string book = TwoSheetWorkbook();
  std::string encrypted = book;
  encrypted.insert(20, std::string("\x2F\x00\x00\x00", 4));  // FILEPASS after the first BOF
  struct Case {
    const char* what;
    std::string stream;
  } cases[] = {
      {"empty", ""},
      {"an older version", Biff().Bof(0x0500).Xf(6).Eof().Bytes()},
      {"encrypted", encrypted},
      {"a record running past the end", book.substr(0, book.size() - 5)},
      {"not a workbook", "\x01\x02\x03\x04\x05\x06"},
  };
  for (const Case& c : cases) EXPECT_FALSE(ReadBiffFormats(c.stream)) << c.what;
}

namespace {

const char kStyles[] =
    R"(<?xml version="1.0"?><styleSheet><cellStyleXfs count="1"><xf numFmtId="0"><alignment horizontal="right"/></xf>)"
    R"(</cellStyleXfs><cellXfs count="3"><xf numFmtId="0"/><xf numFmtId="0"><alignment horizontal="centerContinuous"/>)"
    R"(</xf><x:xf numFmtId="0"><x:alignment vertical="top" horizontal='center'/></x:xf></cellXfs>)"
    R"(<dxfs><dxf><alignment horizontal="left"/></dxf></dxfs></styleSheet>)";

const char kSheet[] =
    R"(<worksheet><cols><col min="4" max="5" style="2"/></cols><sheetData>)"
    R"(<row r="1"><c r="A1" s="1" t="s"><v>0</v></c><c s="1"/><c r="C1" s="1" note="a > b"/></row>)"
    R"(<!-- <c r="Z9" s="1"/> --><row r="2"><c r="A2" s="2"/><c r="B2" s="2"/><c r="C2" s="2"/></row>)"
    R"(<row r="6" s="1" customFormat="1"/><row r="7" s="1"/></sheetData>)"
    R"(<mergeCells count="1"><mergeCell ref="A2:C2"/></mergeCells></worksheet>)";

std::map<std::string, std::string> Package() {
  return {{"xl/workbook.xml", R"(<workbook><bookViews><workbookView activeTab="1"/><workbookView activeTab="0"/>)"
                              R"(</bookViews><sheets><sheet name="A" sheetId="1" r:id="rId3"/>)"
                              R"(<sheet name="B" sheetId="2" r:id="rId1"/></sheets></workbook>)"},
          {"xl/_rels/workbook.xml.rels",
           R"(<Relationships><Relationship Id="rId1" Target="worksheets/sheet2.xml"/>)"
           R"(<Relationship Id="rId3" Target="/xl/worksheets/sheet1.xml"/></Relationships>)"},
          {"xl/styles.xml", kStyles},
          {"xl/worksheets/sheet1.xml", kSheet},
          {"xl/worksheets/sheet2.xml", R"(<worksheet><sheetData><row r="1"><c r="A1" s="2"/></row></sheetData></worksheet>)"}};
}

std::optional<StoredWorkbook> ReadPackage(const std::map<std::string, std::string>& parts) {
  return ReadXlsxFormats([&](const std::string& name) -> std::optional<std::string> {
    auto part = parts.find(name);
    if (part == parts.end()) return std::nullopt;
    return part->second;
  });
}

}  // namespace

TEST(StoredFormats, XlsxSheetsFollowTheWorkbookAndTheirCellsTheCellFormats) {
  ExpectFirstSheet(ReadPackage(Package()), {
      {0, 0, A::kCentreAcross}, {0, 1, A::kCentreAcross},  // a cell without a reference follows the last
      {0, 2, A::kCentreAcross}, {1, 1, A::kCentre},
      {5, 3, A::kCentreAcross},  // the row's format (customFormat) before the column's
      {6, 3, A::kCentre},        // a row's s without customFormat is no format
      {6, 0, A::kGeneral},       {8, 25, A::kGeneral},  // a commented-out cell is no cell
  });
}

TEST(StoredFormats, AWorkbookWithoutAWindowOrActiveTabOpensWithItsFirstSheet) {
  EXPECT_EQ(ReadBiffFormats(Biff().Bof().Xf(0).Eof().Bytes())->activeSheet, 0u);
  auto parts = Package();
  parts["xl/workbook.xml"] = R"(<workbook><bookViews><workbookView/></bookViews><sheets/></workbook>)";
  EXPECT_EQ(ReadPackage(parts)->activeSheet, 0u);
}

TEST(StoredFormats, XlsxWithoutAPartItNeedsReadsNothing) {
  for (const char* missing : {"xl/workbook.xml", "xl/styles.xml", "xl/worksheets/sheet2.xml"}) {
    auto parts = Package();
    parts.erase(missing);
    EXPECT_FALSE(ReadPackage(parts)) << missing;
  }
}
