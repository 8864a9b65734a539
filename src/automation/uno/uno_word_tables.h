#pragma once
// The tables of a Word document in the office: their cells by row, and the lines along Word's six table
// borders, which the office keeps as the borders of the cells.
#include <com/sun/star/table/BorderLine2.hpp>
#include <com/sun/star/text/XTextTable.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "automation/uno/office_instance.h"

namespace uno_word {

using TextTable = office::uno::Reference<office::text::XTextTable>;
using BorderLine = office::table::BorderLine2;

// A table's cell names grouped by row, from the office's names ("B3": column B, row 3).
std::vector<std::vector<rtl::OUString>> CellRows(const TextTable& table);

// The lines along Word's table borders, read from the cells as they are asked for. The line between two
// cells is the cell's own, or else the facing line of its neighbour.
class TableLines {
 public:
  explicit TableLines(TextTable table);
  // The lines along Word's border `index`: 1 top, 2 left, 3 bottom, 4 right, 5 inside horizontal, 6 inside
  // vertical; one for each cell along it.
  std::vector<BorderLine> Border(int index);

 private:
  BorderLine OwnLine(size_t row, size_t column, const char* side);
  BorderLine LineBetween(size_t row, size_t column, const char* side, size_t nextRow, size_t nextColumn,
                         const char* facing);

  TextTable table_;
  std::vector<std::vector<rtl::OUString>> rows_;
  std::map<std::tuple<size_t, size_t, std::string>, BorderLine> read_;
};

// A table of the document; its border lines are read once, when first asked for, and shared by every copy.
struct Table {
  TextTable office;
  std::shared_ptr<std::optional<TableLines>> lines = std::make_shared<std::optional<TableLines>>();
  std::vector<BorderLine> Lines(int border) const;
};

}  // namespace uno_word
