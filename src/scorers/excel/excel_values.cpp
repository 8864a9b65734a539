/*
 * Converts numbers and texts reported by Excel into comparable values and names cells for lookups
 * and feedback. ColorText relies on Truncate to get its integer; CellAddress relies on
 * ColumnLetter to refuse columns it cannot express, while CellName spells out any positive column.
 */
#include "scorers/excel/excel_values.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "base/mbcs.h"
#include "base/texts.h"
#include "automation/excel_session.h"

int Truncate(double value) {
  // NaN goes first because it fails both comparisons below, and the bounds precede the cast
  // because converting an out-of-range double to int is undefined.
  if (std::isnan(value)) return 0;
  if (value <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  if (value >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

std::string ColorText(double color) {
  char text[16];
  std::snprintf(text, sizeof text, "%06x", static_cast<unsigned>(Truncate(color)));
  return text;
}

std::string WidthText(double width) {
  char text[64];
  std::snprintf(text, sizeof text, "%f", width);
  return text;
}

std::string CellText(ExcelRange& cell) { return std::string(TrimBlanks(cell.Text())); }

char ColumnLetter(int column) {
  if (column < 1 || column > 26) throw AutomationError("table column " + std::to_string(column) + " beyond Z");
  return static_cast<char>('A' + column - 1);
}

std::string CellAddress(int row, int column) { return ColumnLetter(column) + std::to_string(row); }

std::string CellName(int row, int column) {
  if (column < 1) return "R" + std::to_string(row) + "C" + std::to_string(column);
  std::string letters;
  // Letters form from the right with no zero digit, hence the - 1: 28 gives B, leaves 1, gives A,
  // so "AB".
  for (int rest = column; rest > 0; rest = (rest - 1) / 26) letters.insert(letters.begin(), static_cast<char>('A' + (rest - 1) % 26));
  return letters + std::to_string(row);
}

std::string RowName(int row) {
  return AnsiText(EXCEL_ROW_BEFORE) + std::to_string(row) + AnsiText(EXCEL_ROW_AFTER);
}
