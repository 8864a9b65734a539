/*
 * Gives names to the numbers that identify Excel members in late-bound calls. A number has meaning
 * only together with the object it is sent to, so unrelated members may share one. The same
 * numbers stand as literals in the lists of excel_members.h, and neither place is derived from the
 * other, so a change here has to be repeated there.
 */
#pragma once
// The dispatch identifiers of the Excel members the sessions use: the numbers Excel itself answers to.
#include <windows.h>
#include <oaidl.h>

namespace excel_dispid {
constexpr DISPID kApplicationWorkbooks = 0x23C;
constexpr DISPID kApplicationQuit = 0x12E;
constexpr DISPID kWorkbooksOpen = 0x783;
// Serves a single workbook and the whole collection alike; the object called decides what is
// closed.
constexpr DISPID kClose = 0x115;
constexpr DISPID kWorkbookActiveSheet = 0x133;
constexpr DISPID kWorkbookActiveChart = 0xB7;
constexpr DISPID kSheetUsedRange = 0x19C;
constexpr DISPID kSheetCells = 0xEE;
constexpr DISPID kSheetRange = 0xC5;
constexpr DISPID kRangeRows = 0x102;
constexpr DISPID kRangeColumns = 0xF1;
constexpr DISPID kRangeCount = 0x76;
constexpr DISPID kItem = 0xAA;
constexpr DISPID kRangeMergeCells = 0xD0;
constexpr DISPID kRangeText = 0x8A;
constexpr DISPID kRangeHorizontalAlignment = 0x88;
constexpr DISPID kRangeVerticalAlignment = 0x89;
constexpr DISPID kRangeWidth = 0x7A;
constexpr DISPID kRangeFont = 0x92;
constexpr DISPID kRangeInterior = 0x81;
constexpr DISPID kRangeBorders = 0x1B3;
constexpr DISPID kFontName = 0x6E;
constexpr DISPID kColor = 0x63;
constexpr DISPID kFontSize = 0x68;
constexpr DISPID kFontBold = 0x60;
constexpr DISPID kFontItalic = 0x65;
constexpr DISPID kFontUnderline = 0x6A;
constexpr DISPID kInteriorColorIndex = 0x61;
constexpr DISPID kInteriorPattern = 0x5F;
constexpr DISPID kBorderLineStyle = 0x77;
constexpr DISPID kBorderWeight = 0x78;
constexpr DISPID kChartType = 0x6C;
constexpr DISPID kChartSeriesCollection = 0x44;
constexpr DISPID kChartHasLegend = 0x35;
constexpr DISPID kChartHasDataTable = 0x574;
constexpr DISPID kChartHasTitle = 0x36;
constexpr DISPID kChartTitle = 0x51;
// Equal to kFontName without a clash, since a series and a font are different objects.
constexpr DISPID kSeriesName = 0x6E;
constexpr DISPID kSeriesFormula = 0x105;
constexpr DISPID kSeriesHasDataLabels = 0x4E;
constexpr DISPID kChartTitleCaption = 0x8B;
}  // namespace excel_dispid
