/*
 * Sorts a text table's cells into rows and finds the border lines that run along a chosen edge or
 * between the cells. Table::Lines builds one TableLines on first use; its constructor fixes the
 * rows, Border walks them, and each side read from a cell is remembered. Later changes to the
 * table are therefore not seen by a TableLines that has already read it.
 */
#include "automation/uno/uno_word_tables.h"

#include <cstdlib>

#include "automation/uno/uno_properties.h"
#include "automation/uno/uno_text.h"

namespace uno_word {

std::vector<std::vector<rtl::OUString>> CellRows(const TextTable& table) {
  std::map<int, std::vector<rtl::OUString>> rows;
  const office::uno::Sequence<rtl::OUString> names = table->getCellNames();
  for (const rtl::OUString& name : names) {
    std::string text = OUStringToUtf8(name);
    size_t digits = text.find_first_of("0123456789");
    if (digits == std::string::npos) continue;
    // Parsing stops at the first character after the digits: "B3" goes to row 3, and "A1.2.1"
    // would go to row 1. The map's integer keys put row 10 after row 9, which sorting by text
    // would not.
    rows[std::atoi(text.c_str() + digits)].push_back(name);
  }
  std::vector<std::vector<rtl::OUString>> result;
  for (auto& [row, cells] : rows) result.push_back(std::move(cells));
  return result;
}

// rows_ must be built from the member table_, as the parameter has been moved from; this relies on
// table_ being declared before rows_.
TableLines::TableLines(TextTable table) : table_(std::move(table)), rows_(CellRows(table_)) {}

std::vector<BorderLine> TableLines::Border(int index) {
  std::vector<BorderLine> lines;
  for (size_t r = 0; r < rows_.size(); ++r) {
    bool lastRow = r + 1 == rows_.size();
    for (size_t c = 0; c < rows_[r].size(); ++c) {
      // The last column is judged row by row, so rows of different lengths each end at their own
      // right edge.
      bool lastColumn = c + 1 == rows_[r].size();
      if (index == 1 && r == 0) lines.push_back(OwnLine(r, c, "TopBorder"));
      if (index == 2 && c == 0) lines.push_back(OwnLine(r, c, "LeftBorder"));
      if (index == 3 && lastRow) lines.push_back(OwnLine(r, c, "BottomBorder"));
      if (index == 4 && lastColumn) lines.push_back(OwnLine(r, c, "RightBorder"));
      // Two rows of three cells give three lines for index 5 and four for index 6. An index
      // outside 1 to 6 gives an empty list.
      if (index == 5 && !lastRow) lines.push_back(LineBetween(r, c, "BottomBorder", r + 1, c, "TopBorder"));
      if (index == 6 && !lastColumn) lines.push_back(LineBetween(r, c, "RightBorder", r, c + 1, "LeftBorder"));
    }
  }
  return lines;
}

BorderLine TableLines::OwnLine(size_t row, size_t column, const char* side) {
  auto key = std::make_tuple(row, column, std::string(side));
  auto found = read_.find(key);
  if (found != read_.end()) return found->second;
  office::uno::Reference<office::beans::XPropertySet> cell(table_->getCellByName(rows_[row][column]),
                                                           office::uno::UNO_QUERY_THROW);
  return read_[key] = Property<BorderLine>(cell, side);
}

BorderLine TableLines::LineBetween(size_t row, size_t column, const char* side, size_t nextRow, size_t nextColumn,
                                   const char* facing) {
  BorderLine own = OwnLine(row, column, side);
  // A shorter next row has no facing cell, so the cell's own line is returned even at zero width.
  // The caller guarantees that nextRow exists.
  if (own.LineWidth > 0 || nextColumn >= rows_[nextRow].size()) return own;
  return OwnLine(nextRow, nextColumn, facing);
}

std::vector<BorderLine> Table::Lines(int border) const {
  // The optional is filled behind the shared pointer, so copies made before this call see the
  // lines too.
  if (!*lines) lines->emplace(office);
  return (*lines)->Border(border);
}

}  // namespace uno_word
