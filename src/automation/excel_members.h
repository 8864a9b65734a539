#pragma once
// Excel's object model as the scorers use it: every object and member, with the dispatch identifier Excel
// answers to and the value Excel reports for a cell nobody formatted (for a chart: a new column chart).
// How the lists are written and expanded: office_members.h. The objects below the application, children
// before their parents, and all of them:
#define EXCEL_CHILD_OBJECTS(OBJECT)                                                                   \
  OBJECT(ExcelFont) OBJECT(ExcelInterior) OBJECT(ExcelBorder) OBJECT(ExcelBorders) OBJECT(ExcelRange) \
  OBJECT(ExcelWorksheet) OBJECT(ExcelSeries) OBJECT(ExcelChartTitle) OBJECT(ExcelChart)               \
  OBJECT(ExcelWorkbook) OBJECT(ExcelWorkbooks)
#define EXCEL_OBJECTS(OBJECT) EXCEL_CHILD_OBJECTS(OBJECT) OBJECT(ExcelApplication)

// Colours are Excel's colour numbers (red in the low byte); sizes and widths points, as doubles that the
// caller truncates toward zero; alignments, underline, interior, border and chart type Excel's integer
// constants. A multi-cell range whose cells disagree on a value (Excel answers Null) reports EXCEL_MIXED
// for numbers and an empty text for texts.

#define ExcelFont_MEMBERS(O, GET, CHILD, ITEM, CALL, ID) \
  GET(O, Name, Text, 0x6E, "Arial")                      \
  GET(O, Color, Double, 0x63, 0)                         \
  GET(O, Size, Double, 0x68, 10)                         \
  GET(O, Bold, Bool, 0x60, 0)                            \
  GET(O, Italic, Bool, 0x65, 0)                          \
  GET(O, Underline, Int, 0x6A, -4142)

#define ExcelInterior_MEMBERS(O, GET, CHILD, ITEM, CALL, ID) \
  GET(O, ColorIndex, Int, 0x61, -4142)                       \
  GET(O, Pattern, Int, 0x5F, -4142)

// One edge of a range: for a multi-cell range, the line along that side of the whole range.
#define ExcelBorder_MEMBERS(O, GET, CHILD, ITEM, CALL, ID) \
  GET(O, LineStyle, Int, 0x77, -4142)                      \
  GET(O, Weight, Int, 0x78, 2)                             \
  GET(O, Color, Double, 0x63, 0)

// Item takes one of EXCEL_EDGE_*.
#define ExcelBorders_MEMBERS(O, GET, CHILD, ITEM, CALL, ID) \
  ITEM(O, ExcelBorder, 0xAA)

// A rectangular range of cells; also the Rows and Columns views of one, and the sheet's Cells. Count is
// the cells of a range, the rows of a Rows view, the columns of a Columns view; Item(row, column) one cell,
// counted from 1 at the range's top-left cell; MergeCells -1 when any cell lies in a merged area.
#define ExcelRange_MEMBERS(O, GET, CHILD, ITEM, CALL, ID)                 \
  CHILD(O, Rows, ExcelRange, 0x102)                                       \
  CHILD(O, Columns, ExcelRange, 0xF1)                                     \
  GET(O, Count, Int, 0x76, 1)                                             \
  CALL(O, Item, std::unique_ptr<ExcelRange>, (int row, int column), 0xAA) \
  GET(O, MergeCells, Bool, 0xD0, 0)                                       \
  GET(O, Text, Text, 0x8A, "")                                            \
  GET(O, HorizontalAlignment, Int, 0x88, 1)                               \
  GET(O, VerticalAlignment, Int, 0x89, -4107)                             \
  GET(O, Width, Double, 0x7A, 48)                                         \
  CHILD(O, Font, ExcelFont, 0x92)                                         \
  CHILD(O, Interior, ExcelInterior, 0x81)                                 \
  CHILD(O, Borders, ExcelBorders, 0x1B3)

// Range(first, last): the range between two cell addresses such as "A5" and "F5".
#define ExcelWorksheet_MEMBERS(O, GET, CHILD, ITEM, CALL, ID) \
  CHILD(O, UsedRange, ExcelRange, 0x19C)                      \
  CHILD(O, Cells, ExcelRange, 0xEE)                           \
  CALL(O, Range, std::unique_ptr<ExcelRange>, (const std::string& first, const std::string& last), 0xC5)

#define ExcelSeries_MEMBERS(O, GET, CHILD, ITEM, CALL, ID) \
  GET(O, Name, Text, 0x6E, "")                             \
  GET(O, Formula, Text, 0x105, "")                         \
  GET(O, HasDataLabels, Flag, 0x4E, 0)

#define ExcelChartTitle_MEMBERS(O, GET, CHILD, ITEM, CALL, ID) \
  GET(O, Caption, Text, 0x8B, "")

// Type is the legacy chart type (xlColumn 3, xlBar 2, xlLine 4, xlPie 5, ...); SeriesCollection(index)
// counts from 1.
#define ExcelChart_MEMBERS(O, GET, CHILD, ITEM, CALL, ID)                    \
  GET(O, Type, Int, 0x6C, 3)                                                 \
  CALL(O, SeriesCollection, std::unique_ptr<ExcelSeries>, (int index), 0x44) \
  GET(O, HasLegend, Flag, 0x35, 1)                                           \
  GET(O, HasDataTable, Flag, 0x574, 0)                                       \
  GET(O, HasTitle, Flag, 0x36, 0)                                            \
  CHILD(O, ChartTitle, ExcelChartTitle, 0x51)

// ActiveChart is nullptr when the workbook has no active chart. Close(filename) closes the workbook
// without saving it; `filename` is the path it was opened from.
#define ExcelWorkbook_MEMBERS(O, GET, CHILD, ITEM, CALL, ID)  \
  CHILD(O, ActiveSheet, ExcelWorksheet, 0x133)                \
  CALL(O, ActiveChart, std::unique_ptr<ExcelChart>, (), 0xB7) \
  CALL(O, Close, void, (const std::string& filename), 0x115)

// Open(path) opens the workbook at `path` (a Windows-form path) without updating its links, other options
// as Excel's defaults; Close() closes every open workbook without saving.
#define ExcelWorkbooks_MEMBERS(O, GET, CHILD, ITEM, CALL, ID)                     \
  CALL(O, Open, std::unique_ptr<ExcelWorkbook>, (const std::string& path), 0x783) \
  CALL(O, Close, void, (), 0x115)

// Quit ends Excel; later calls on its objects raise AutomationError. Before a workbook is opened the session
// sets AutomationSecurity and DisplayAlerts (office_safety.h).
#define ExcelApplication_MEMBERS(O, GET, CHILD, ITEM, CALL, ID) \
  CHILD(O, Workbooks, ExcelWorkbooks, 0x23C)                    \
  CALL(O, Quit, void, (), 0x12E)                                \
  ID(O, AutomationSecurity, 0x795)                              \
  ID(O, DisplayAlerts, 0x157)
