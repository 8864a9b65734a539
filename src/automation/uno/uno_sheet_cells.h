#pragma once
// The cells of one sheet as the Excel objects read them, cached: a call to the office costs about a tenth
// of a millisecond, so the used area (with a margin of one cell for the lines of neighbouring cells) is
// read in a few calls when first needed: the values of all its cells at once, and the formatting once for
// each group of cells that share one format. A cell outside it is read on its own.
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "automation/uno/property_list.h"
#include "automation/uno/uno_properties.h"
#include "automation/uno/uno_workbook_file.h"

namespace uno_excel {

using Sheet = office::uno::Reference<office::sheet::XSpreadsheet>;

// A .xls file opens in Excel with the limits of its format.
inline constexpr int kSheetRows = 65536;
inline constexpr int kSheetColumns = 256;

// A block of cells, counted from 0 as the office counts them.
struct Area {
  int top, left, bottom, right;
  int Rows() const { return bottom - top + 1; }
  int Columns() const { return right - left + 1; }
};

Area AreaOf(const office::uno::Reference<office::sheet::XCellRangeAddressable>& range);
// The sheet's used area, as the office's used-area cursor gives it.
Area UsedArea(const Sheet& sheet);

// The cell properties the Excel objects report, read in one call.
inline constexpr PropertyList kCellProperties{
    "BottomBorder2", "CellBackColor", "CharColor", "CharFontName", "CharHeight", "CharPosture", "CharUnderline",
    "CharWeight", "HoriJustify", "HoriJustifyMethod", "IsCellBackgroundTransparent", "LeftBorder2", "NumberFormat",
    "RightBorder2", "TopBorder2", "VertJustify", "VertJustifyMethod"};

class SheetCells {
 public:
  SheetCells(Sheet sheet, office::uno::Reference<office::util::XNumberFormatsSupplier> formats,
             std::shared_ptr<WorkbookFile> file);
  const Sheet& OfficeSheet() const { return sheet_; }

  // A cell the office shows centred is centred across the selection where the file says so.
  int HorizontalAlignment(int row, int column);
  // A cell the office shows merged is merged for Excel only inside a merged area the file lists.
  bool Merged(int row, int column);
  // The cell's kCellProperties.
  const PropertyValues& Format(int row, int column);
  // The displayed text: numbers in the General format as Excel shows them, others as the office formats
  // them.
  std::string Text(int row, int column);

 private:
  // What a number format shows: whether it is the General format of its language, and its code.
  struct NumberFormat {
    bool general = false;
    std::string code;
  };

  bool Inside(int row, int column);
  size_t Index(int row, int column) const;
  office::uno::Reference<office::table::XCellRange> Block(const Area& area) const;
  office::uno::Any Value(int row, int column) const;
  void ReadUsedArea();
  const NumberFormat& NumberFormatOf(sal_Int32 key);
  const StoredSheet* Stored();

  Sheet sheet_;
  office::uno::Reference<office::util::XNumberFormatsSupplier> numberFormats_;
  std::shared_ptr<WorkbookFile> file_;
  std::optional<int> sheetIndex_;
  bool read_ = false;
  Area area_{0, 0, -1, -1};  // the area read at once; empty when its cells are read one by one
  office::uno::Sequence<PropertyValues> values_;
  std::vector<PropertyValues> groups_;  // the formats of the area's groups of equally formatted cells
  std::vector<int> group_;              // each cell's group, row by row
  std::map<std::pair<int, int>, PropertyValues> others_;
  std::map<sal_Int32, NumberFormat> numberFormatsByKey_;
};

}  // namespace uno_excel
