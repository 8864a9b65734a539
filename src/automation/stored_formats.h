#pragma once
// What a workbook file itself stores of its cells' horizontal alignment and merged areas, and which sheet
// it was saved with active, read from the file's own bytes. The office imports Excel's centre across
// selection as a centred merged area, the same as a real merge, so the LibreOffice backend asks the file
// for the alignment Excel reports; a workbook it loads without a window keeps no active sheet of an .xls
// file. Both readers take untrusted bytes: anything they cannot make sense of gives nothing, never a guess.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Excel's horizontal alignments as the .xls cell format (XF record) numbers them.
enum class StoredAlignment : uint8_t {
  kGeneral, kLeft, kCentre, kRight, kFill, kJustify, kCentreAcross, kDistributed
};

struct StoredArea {
  int top, left, bottom, right;  // counted from 0
};

// One sheet, in the order of the workbook's sheets (the office keeps that order).
struct StoredSheet {
  std::map<std::pair<int, int>, uint32_t> cells;  // (row, column) -> cell format, for cells the file lists
  std::map<int, uint32_t> rows;                   // the format of a row's other cells, where it has one
  struct Columns {
    int first, last;
    uint32_t format;
  };
  std::vector<Columns> columns;  // the format of a column's other cells
  std::vector<StoredArea> merged;
};

struct StoredWorkbook {
  std::vector<StoredAlignment> formats;  // the horizontal alignment of each cell format
  uint32_t defaultFormat = 0;            // the format of a cell nothing else formats
  std::vector<StoredSheet> sheets;
  size_t activeSheet = 0;                // the sheet the workbook window shows (may be beyond `sheets`)

  // The cell's own alignment, as Excel takes it: the cell's format, else its row's, else its column's.
  StoredAlignment Horizontal(const StoredSheet& sheet, int row, int column) const;
  bool InMergedArea(const StoredSheet& sheet, int row, int column) const;
};

// The Workbook stream of an .xls file (BIFF8). Nothing for another version or an encrypted workbook.
std::optional<StoredWorkbook> ReadBiffFormats(std::string_view workbookStream);

// A .xlsx package, read through `part`, which gives a part's bytes by its name in the package
// ("xl/workbook.xml") or nothing when the package has no such part.
using PackagePart = std::function<std::optional<std::string>(const std::string& name)>;
std::optional<StoredWorkbook> ReadXlsxFormats(const PackagePart& part);
