#pragma once
// The Excel operations the scorers use, shaped like Excel's object model and expanded from its member
// lists (excel_members.h, where the values are described): the application object (ExcelSession) gives
// the workbook collection, a workbook its active sheet and active chart, a sheet its used range, cells and
// ranges, a range its counts, cells, values, font, interior and borders.
//
// Every failing call raises AutomationError: an address Excel rejects (row or column below 1 or beyond
// the sheet, a cell address that is not one), a series index the chart does not have, a workbook that
// cannot be opened, a call after Quit, an office process that died or hung.
//
// Ownership: every object is owned by the caller (std::unique_ptr) and may refer to the application it
// came from, so all of them are destroyed before the ExcelSession. Destroying the ExcelSession closes any
// workbook still open without saving and ends the Excel instance, whether Quit was called or not, so every
// path of a scorer, errors included, ends it. Nothing is ever written to the workbook's file.
#include <memory>
#include <string>

#include "automation/automation_error.h"
#include "automation/excel_members.h"
#include "automation/office_members.h"

// Index of one edge in Range.Borders.
inline constexpr int EXCEL_EDGE_LEFT = 7;
inline constexpr int EXCEL_EDGE_TOP = 8;
inline constexpr int EXCEL_EDGE_BOTTOM = 9;
inline constexpr int EXCEL_EDGE_RIGHT = 10;

// What a numeric read of a multi-cell range reports when its cells disagree. No Excel constant has it.
inline constexpr int EXCEL_MIXED = 9999999;

EXCEL_OBJECTS(OFFICE_FORWARD)
EXCEL_OBJECTS(OFFICE_INTERFACE)

// The Excel application object of one scorer call, returned by an ExcelStarter (automation/office_starters.h).
class ExcelSession : public ExcelApplication {
 public:
  // Makes opening the first workbook quicker, when there is time before it; AutomationError when Excel
  // fails meanwhile (the session may still serve).
  virtual void Prepare() {}
};
