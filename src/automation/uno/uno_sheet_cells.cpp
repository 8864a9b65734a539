/*
 * Answers questions about one sheet's cells from two sources: the office's live sheet and what the
 * workbook file stores. Text and Format both go through Inside, whose first call runs ReadUsedArea
 * and fills the cached values and format groups; a cell outside that area is fetched by itself.
 * HorizontalAlignment and Merged take the office's answer first and consult the stored sheet only
 * to refine it. Text picks between Excel's rendering of a number and the office's by the cell's
 * number format, which is looked up once per key.
 */
#include "automation/uno/uno_sheet_cells.h"

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/sheet/FormulaResult.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XSheetCellCursor.hpp>
#include <com/sun/star/sheet/XSheetCellRange.hpp>
#include <com/sun/star/sheet/XSheetCellRanges.hpp>
#include <com/sun/star/sheet/XUniqueCellFormatRangesSupplier.hpp>
#include <com/sun/star/sheet/XUsedAreaCursor.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/uno/RuntimeException.hpp>
#include <com/sun/star/util/XNumberFormatTypes.hpp>
#include <com/sun/star/util/XNumberFormats.hpp>
#include <algorithm>

#include "automation/excel_session.h"
#include "automation/office_values.h"
#include "automation/uno/uno_text.h"

namespace uno_excel {

using office::uno::Reference;
using office::uno::Sequence;
using office::uno::UNO_QUERY_THROW;

namespace {

// Larger areas are read cell by cell.
constexpr long long kMostCells = 1 << 18;

bool IsMerged(const Sheet& sheet, int row, int column) {
  // The office takes column before row, the reverse of the parameters here: row 4, column 2 is
  // asked for as (2, 4, 2, 4).
  Reference<office::sheet::XSheetCellRange> cell(sheet->getCellRangeByPosition(column, row, column, row),
                                                 UNO_QUERY_THROW);
  Reference<office::sheet::XSheetCellCursor> cursor = sheet->createCursorByRange(cell);
  // The cursor starts on the single cell and takes in the merged area around it, so more than one
  // row or column means the cell is merged.
  cursor->collapseToMergedArea();
  Area area = AreaOf(Reference<office::sheet::XCellRangeAddressable>(cursor, UNO_QUERY_THROW));
  return area.Rows() > 1 || area.Columns() > 1;
}

}  // namespace

Area AreaOf(const Reference<office::sheet::XCellRangeAddressable>& range) {
  office::table::CellRangeAddress address = range->getRangeAddress();
  return {address.StartRow, address.StartColumn, address.EndRow, address.EndColumn};
}

Area UsedArea(const Sheet& sheet) {
  Reference<office::sheet::XSheetCellCursor> cursor = sheet->createCursor();
  Reference<office::sheet::XUsedAreaCursor> used(cursor, UNO_QUERY_THROW);
  // The first move places the cursor at the start and the second, with true, extends the selection
  // from there to the end. Passing false twice would leave only the last cell selected.
  used->gotoStartOfUsedArea(false);
  used->gotoEndOfUsedArea(true);
  return AreaOf(Reference<office::sheet::XCellRangeAddressable>(cursor, UNO_QUERY_THROW));
}

SheetCells::SheetCells(Sheet sheet, Reference<office::util::XNumberFormatsSupplier> formats,
                       std::shared_ptr<WorkbookFile> file)
    : sheet_(std::move(sheet)), numberFormats_(std::move(formats)), file_(std::move(file)) {}

int SheetCells::HorizontalAlignment(int row, int column) {
  const PropertyValues& cell = Format(row, column);
  int alignment = ExcelHorizontalAlignment(AsInt(cell[kCellProperties["HoriJustify"]]),
                                           AsInt(cell[kCellProperties["HoriJustifyMethod"]]) == 1);
  // Only a centred cell can turn out to be centred across the selection, so the file is not
  // consulted for other alignments. Without a stored sheet the office's answer stands.
  if (alignment != EXCEL_ALIGN_CENTER) return alignment;
  const StoredSheet* stored = Stored();
  bool across = stored && file_->Book().Horizontal(*stored, row, column) == StoredAlignment::kCentreAcross;
  return across ? EXCEL_ALIGN_CENTER_ACROSS : alignment;
}

bool SheetCells::Merged(int row, int column) {
  if (!IsMerged(sheet_, row, column)) return false;
  const StoredSheet* stored = Stored();
  return !stored || file_->Book().InMergedArea(*stored, row, column);
}

const PropertyValues& SheetCells::Format(int row, int column) {
  if (Inside(row, column)) return groups_[group_[Index(row, column)]];
  // A map keeps its elements in place, so a reference handed out earlier stays valid while further
  // cells are added.
  auto [cell, added] = others_.try_emplace({row, column});
  if (added) cell->second = Properties(sheet_->getCellByPosition(column, row), kCellProperties);
  return cell->second;
}

std::string SheetCells::Text(int row, int column) {
  // The values can be missing although the formats were cached, so both conditions are tested.
  // Positions are relative to the area: if it starts at row 2, column 1, cell (4, 3) is
  // values_[2][2].
  bool read = Inside(row, column) && values_.hasElements();
  office::uno::Any value = read ? values_[row - area_.top][column - area_.left] : Value(row, column);
  rtl::OUString text;
  if (value >>= text) return OUStringToAnsi(text);
  double number = 0;
  // An empty value fails both extractions and falls through to the office's own string, as does a
  // number whose format is neither General nor a built-in date.
  if (value >>= number) {
    const NumberFormat& format = NumberFormatOf(As<sal_Int32>(Format(row, column)[kCellProperties["NumberFormat"]]));
    if (format.general) return ExcelGeneralText(number);
    if (auto date = ExcelBuiltinDateText(format.code, number)) return *date;
  }
  Reference<office::text::XText> cell(sheet_->getCellByPosition(column, row), UNO_QUERY_THROW);
  return OUStringToAnsi(cell->getString());
}

bool SheetCells::Inside(int row, int column) {
  // Loading here means area_ must not be relied on before Inside has been called. While area_ is
  // {0, 0, -1, -1}, the test fails for every cell.
  if (!read_) ReadUsedArea();
  return row >= area_.top && row <= area_.bottom && column >= area_.left && column <= area_.right;
}

size_t SheetCells::Index(int row, int column) const {
  // Row by row, for cells within area_ only: with top 2, left 1 and five columns, cell (4, 3)
  // gives 2 * 5 + 2 = 12.
  return static_cast<size_t>(row - area_.top) * static_cast<size_t>(area_.Columns()) +
         static_cast<size_t>(column - area_.left);
}

Reference<office::table::XCellRange> SheetCells::Block(const Area& area) const {
  return sheet_->getCellRangeByPosition(area.left, area.top, area.right, area.bottom);
}

// A cell's value as the data array gives it: a number, a text, or nothing for an empty cell and for a
// formula that ends in an error (whose text the office then gives).
office::uno::Any SheetCells::Value(int row, int column) const {
  Reference<office::table::XCell> cell = sheet_->getCellByPosition(column, row);
  office::table::CellContentType type = cell->getType();
  if (type == office::table::CellContentType_EMPTY) return {};
  if (type == office::table::CellContentType_FORMULA) {
    if (cell->getError() != 0) return {};
    if (IntProperty(Reference<office::beans::XPropertySet>(cell, UNO_QUERY_THROW), "FormulaResultType2") !=
        office::sheet::FormulaResult::VALUE)
      return office::uno::Any(Reference<office::text::XText>(cell, UNO_QUERY_THROW)->getString());
  }
  if (type == office::table::CellContentType_TEXT)
    return office::uno::Any(Reference<office::text::XText>(cell, UNO_QUERY_THROW)->getString());
  // Numeric formula results arrive here too, along with plain numbers.
  return office::uno::Any(cell->getValue());
}

void SheetCells::ReadUsedArea() {
  // Set before the work so that the area is tried only once; an early return leaves area_ empty,
  // and cells are then read singly.
  read_ = true;
  Area used = UsedArea(sheet_);
  Area area{std::max(used.top - 1, 0), std::max(used.left - 1, 0), std::min(used.bottom + 1, kSheetRows - 1),
            std::min(used.right + 1, kSheetColumns - 1)};
  // The limit is 262144 cells, margin included: 65536 rows by 4 columns is still read at once, by
  // 5 is not. The product is widened so that it cannot overflow an int.
  if (static_cast<long long>(area.Rows()) * area.Columns() > kMostCells) return;
  Reference<office::table::XCellRange> block = Block(area);
  try {
    values_ = Reference<office::sheet::XCellRangeData>(block, UNO_QUERY_THROW)->getDataArray();
  } catch (const office::uno::RuntimeException&) {
    values_ = {};  // the office gives no data array for an area holding an error value: values cell by cell
  }
  Reference<office::sheet::XUniqueCellFormatRangesSupplier> unique(block, UNO_QUERY_THROW);
  Reference<office::container::XIndexAccess> groups(unique->getUniqueCellFormatRanges(), UNO_QUERY_THROW);
  // -1 marks a cell that no format group has claimed yet.
  std::vector<int> cellGroups(static_cast<size_t>(area.Rows()) * static_cast<size_t>(area.Columns()), -1);
  // Index computes from area_, so this must be set before the loop fills cellGroups.
  area_ = area;
  for (sal_Int32 g = 0; g < groups->getCount(); ++g) {
    Reference<office::sheet::XSheetCellRanges> ranges(groups->getByIndex(g), UNO_QUERY_THROW);
    groups_.push_back(Properties(ranges, kCellProperties));
    const Sequence<office::table::CellRangeAddress> addresses = ranges->getRangeAddresses();
    // Ranges are clipped to the area, which keeps Index within cellGroups. The number g matches
    // the position in groups_ because one entry is pushed per pass.
    for (const auto& a : addresses)
      for (int r = std::max(a.StartRow, area.top); r <= std::min(a.EndRow, area.bottom); ++r)
        for (int c = std::max(a.StartColumn, area.left); c <= std::min(a.EndColumn, area.right); ++c)
          cellGroups[Index(r, c)] = static_cast<int>(g);
  }
  if (std::find(cellGroups.begin(), cellGroups.end(), -1) != cellGroups.end() ||
      (values_.hasElements() && values_.getLength() != area.Rows())) {
    area_ = {0, 0, -1, -1};  // the office left cells out: read every cell on its own
    return;
  }
  group_ = std::move(cellGroups);
}

const SheetCells::NumberFormat& SheetCells::NumberFormatOf(sal_Int32 key) {
  auto [known, added] = numberFormatsByKey_.try_emplace(key);
  if (added) {
    Reference<office::util::XNumberFormats> formats = numberFormats_->getNumberFormats();
    Reference<office::beans::XPropertySet> format = formats->getByKey(key);
    auto locale = Property<office::lang::Locale>(format, "Locale");
    Reference<office::util::XNumberFormatTypes> types(formats, UNO_QUERY_THROW);
    // General is judged against the standard format of the format's own locale, so the General of
    // any language counts.
    known->second = {types->getStandardIndex(locale) == key,
                     OUStringToUtf8(Property<rtl::OUString>(format, "FormatString"))};
  }
  return known->second;
}

const StoredSheet* SheetCells::Stored() {
  // The sheet's position in the document is asked for once and then used to find its counterpart
  // in the file.
  if (!sheetIndex_)
    sheetIndex_ = Reference<office::sheet::XCellRangeAddressable>(sheet_, UNO_QUERY_THROW)->getRangeAddress().Sheet;
  return file_->Sheet(*sheetIndex_);
}

}  // namespace uno_excel
