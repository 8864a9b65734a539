/*
 * Looks up a cell's stored alignment by taking the first format found for the cell, then its row,
 * then its column, then the workbook default, and tests cells against merged areas with all four
 * edges included.
 */
#include "automation/stored_formats.h"

#include <algorithm>

StoredAlignment StoredWorkbook::Horizontal(const StoredSheet& sheet, int row, int column) const {
  uint32_t format = defaultFormat;
  if (auto cell = sheet.cells.find({row, column}); cell != sheet.cells.end()) {
    format = cell->second;
  } else if (auto rowFormat = sheet.rows.find(row); rowFormat != sheet.rows.end()) {
    format = rowFormat->second;
  } else {
    auto columns = std::find_if(sheet.columns.begin(), sheet.columns.end(),
                                [&](const StoredSheet::Columns& c) { return column >= c.first && column <= c.last; });
    if (columns != sheet.columns.end()) format = columns->format;
  }
  // The index comes from the file, so one beyond the list reads as general.
  return format < formats.size() ? formats[format] : StoredAlignment::kGeneral;
}

bool StoredWorkbook::InMergedArea(const StoredSheet& sheet, int row, int column) const {
  return std::any_of(sheet.merged.begin(), sheet.merged.end(), [&](const StoredArea& a) {
    return row >= a.top && row <= a.bottom && column >= a.left && column <= a.right;
  });
}
