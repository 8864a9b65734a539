/*
 * Translates the property values LibreOffice stores into the numbers and texts that Word and Excel
 * report for the same thing. The functions keep no state, so they may be called in any order and
 * need nothing but their arguments and the constant tables. Lengths arrive in hundredths of a
 * millimetre and mostly pass through whole twips; colours arrive as 0xRRGGBB, a negative one
 * meaning that none is set. Chart ranges are cut into single ranges, each split into sheet and
 * cells and put together again in Excel's notation, and the series formula is built from the
 * results.
 */
#include "automation/office_values.h"

#include <array>
#include <cctype>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The office's enumeration values (com.sun.star.style.ParagraphAdjust, awt.FontUnderline,
// style.LineSpacingMode, table.CellHoriJustify, table.CellVertJustify2, table.BorderLineStyle).
enum ParaAdjust { ADJUST_LEFT = 0, ADJUST_RIGHT = 1, ADJUST_BLOCK = 2, ADJUST_CENTER = 3, ADJUST_STRETCH = 4 };
enum LineSpacingMode { SPACING_PROP = 0, SPACING_MINIMUM = 1, SPACING_LEADING = 2, SPACING_FIX = 3 };
// LINE_NONE needs a value of its own because 0 is a solid line: a border of style 0 is drawn as
// soon as it has a width.
enum BorderStyle {
  LINE_SOLID = 0, LINE_DOTTED = 1, LINE_DASHED = 2, LINE_DOUBLE = 3, LINE_FINE_DASHED = 14,
  LINE_DOUBLE_THIN = 15, LINE_DASH_DOT = 16, LINE_DASH_DOT_DOT = 17, LINE_NONE = 0x7FFF
};

// The rgb here is 0xRRGGBB, not Word's own blue-first order: index 2, blue, is 0x0000FF. A lookup
// must therefore compare it before any swap by BgrColor.
struct IndexedColor {
  int index;
  int32_t rgb;
};

// Word's WdColorIndex colours.
constexpr std::array<IndexedColor, 16> kWordIndexedColors{{
    {1, 0x000000}, {2, 0x0000FF}, {3, 0x00FFFF}, {4, 0x00FF00}, {5, 0xFF00FF}, {6, 0xFF0000},
    {7, 0xFFFF00}, {8, 0xFFFFFF}, {9, 0x000080}, {10, 0x008080}, {11, 0x008000}, {12, 0x800080},
    {13, 0x800000}, {14, 0x808000}, {15, 0x808080}, {16, 0xC0C0C0},
}};

// Excel's default palette, ColorIndex 1 to 56, as 0xRRGGBB.
constexpr std::array<int32_t, 56> kExcelPalette{
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800000, 0x008000,
    0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080, 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF,
    0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, 0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000,
    0x008080, 0x0000FF, 0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696, 0x003366, 0x339966,
    0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};

// Excel's one value for "none", shared below by underline, colour index, pattern and line style.
constexpr int XL_NONE = -4142;

// The squared distance between two colours, channel by channel. The root is left out since results
// are only compared with each other; the largest, 3 * 255 * 255, fits an int.
int ColorDistance(int32_t a, int32_t b) {
  int dr = ((a >> 16) & 0xFF) - ((b >> 16) & 0xFF);
  int dg = ((a >> 8) & 0xFF) - ((b >> 8) & 0xFF);
  int db = (a & 0xFF) - (b & 0xFF);
  return dr * dr + dg * dg + db * db;
}

int Twips(int hundredthMm) { return HundredthMmToTwips(hundredthMm); }

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A name such as "AB12" would read as a cell address, so Excel quotes it.
bool LooksLikeCell(std::string_view name) {
  size_t i = 0;
  while (i < name.size() && IsAsciiLetter(name[i])) ++i;
  // One to three letters must be followed by at least one digit: "AB12" passes, "AB" and "Sheet1"
  // do not. The sheet's real limits are not checked, so "ZZZ9" counts as a cell too.
  if (i == 0 || i > 3 || i == name.size()) return false;
  for (size_t j = i; j < name.size(); ++j)
    if (!IsDigit(name[j])) return false;
  return true;
}

// Gives the name as it stands before "!" in a reference, quoted only when needed: Sheet1 stays
// bare, while My Sheet becomes 'My Sheet' and It's becomes 'It''s'.
std::string ExcelSheetName(std::string_view sheet) {
  bool quote = sheet.empty() || IsDigit(sheet[0]) || sheet[0] == '.' || LooksLikeCell(sheet);
  for (char c : sheet) {
    auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x80 up belong to non-ASCII characters and do not force quotes, so a Chinese name
    // can stay bare.
    if (byte < 0x80 && !IsAsciiLetter(c) && !IsDigit(c) && c != '_' && c != '.') quote = true;
  }
  if (!quote) return std::string(sheet);
  std::string quoted = "'";
  for (char c : sheet) {
    quoted += c;
    if (c == '\'') quoted += '\'';
  }
  return quoted + "'";
}

// "B3" or "$B$3" -> "$B$3"; a whole column or row keeps its one part.
std::string AbsoluteCell(std::string_view cell) {
  // Letters and digits are gathered separately and all else, "$" included, is dropped, so relative
  // and absolute input give the same result: "b3" becomes "$B$3", "A" becomes "$A".
  std::string letters, digits;
  for (char c : cell) {
    if (IsAsciiLetter(c)) letters += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (IsDigit(c)) digits += c;
  }
  std::string result;
  if (!letters.empty()) result += "$" + letters;
  if (!digits.empty()) result += "$" + digits;
  return result;
}

// Splits "$Sheet.$A$1" into the sheet (unquoted, '' undone) and the cell part.
void SplitSheet(std::string_view part, std::string& sheet, std::string_view& cell) {
  // `sheet` must come in empty, because a quoted name is appended to it, and it stays empty when
  // the part names no sheet. `cell` is a view into the caller's text and must not outlive it.
  if (!part.empty() && part[0] == '$') part.remove_prefix(1);
  if (!part.empty() && part[0] == '\'') {
    size_t i = 1;
    for (; i < part.size(); ++i) {
      if (part[i] != '\'') {
        sheet += part[i];
      } else if (i + 1 < part.size() && part[i + 1] == '\'') {
        sheet += '\'';
        ++i;
      } else {
        break;
      }
    }
    // After a closed name, i stands on the closing quote, so i + 1 drops it too. With no closing
    // quote i equals the size, and the minimum keeps the cut within the text.
    part.remove_prefix(std::min(part.size(), i + 1));
    if (!part.empty() && part[0] == '.') part.remove_prefix(1);
    cell = part;
    return;
  }
  // The last dot separates the sheet from the cell, since a bare sheet name may hold dots itself:
  // "a.b.$A$1" gives sheet "a.b" and cell "$A$1".
  size_t dot = part.rfind('.');
  if (dot == std::string_view::npos) {
    cell = part;
    return;
  }
  sheet = std::string(part.substr(0, dot));
  cell = part.substr(dot + 1);
}

// Turns "$Sheet1.$A$1:$Sheet1.$B$2" into "Sheet1!$A$1:$B$2".
std::string OneRange(std::string_view range) {
  // The end of a range may repeat the sheet ("$S.$A$1:$S.$B$2"); Excel names it once.
  size_t colon = std::string_view::npos;
  bool quoted = false;
  for (size_t i = 0; i < range.size(); ++i) {
    // A doubled quote inside a name flips the state twice and so leaves it unchanged; a colon
    // within a quoted name is not taken for the range's.
    if (range[i] == '\'') quoted = !quoted;
    if (range[i] == ':' && !quoted) colon = i;
  }
  std::string sheet;
  std::string_view cell;
  SplitSheet(range.substr(0, colon), sheet, cell);
  std::string result;
  if (!sheet.empty()) result.append(ExcelSheetName(sheet)).append("!");
  result.append(AbsoluteCell(cell));
  if (colon != std::string_view::npos) {
    std::string endSheet;
    std::string_view endCell;
    SplitSheet(range.substr(colon + 1), endSheet, endCell);
    result.append(":").append(AbsoluteCell(endCell));
  }
  return result;
}

}  // namespace

// An inch is 2540 hundredths of a millimetre and 1440 twips: 35 gives 19.84, rounded to 20 twips,
// which is 1 point.
int HundredthMmToTwips(int hundredthMm) {
  return static_cast<int>(std::lround(hundredthMm * 1440.0 / 2540.0));
}

// Going through whole twips brings back the round size: 423 is 239.8 twips, taken as 240, so
// exactly 12 points.
float HundredthMmToPoints(int hundredthMm) { return static_cast<float>(Twips(hundredthMm)) / 20.0f; }

// Swaps red and blue, as Office keeps red in the lowest byte: 0xFF8000 becomes 0x0080FF.
int32_t BgrColor(int32_t rgb) {
  return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

int32_t WordColor(int32_t rgb) { return rgb < 0 ? WD_COLOR_AUTOMATIC : BgrColor(rgb & 0xFFFFFF); }

// Only an exact match has an index, unlike ExcelColorIndex, which takes the nearest colour. Any
// other colour reads as undefined, and no colour as 0, automatic.
int WordColorIndex(int32_t rgb) {
  if (rgb < 0) return 0;
  for (const IndexedColor& color : kWordIndexedColors)
    if (color.rgb == (rgb & 0xFFFFFF)) return color.index;
  return WD_UNDEFINED;
}

int WordAlignment(int paraAdjust, int lastLineAdjust) {
  switch (paraAdjust) {
    case ADJUST_RIGHT: return 2;
    case ADJUST_CENTER: return 1;
    // Justified text whose last line is stretched as well is what Word calls distributed, 4;
    // otherwise it is plain justified, 3.
    case ADJUST_BLOCK:
    case ADJUST_STRETCH: return lastLineAdjust == ADJUST_BLOCK ? 4 : 3;
    default: return 0;
  }
}

int WordUnderline(int fontUnderline, bool wordsOnly) {
  // awt.FontUnderline: 0 none, 1 single, 2 double, 3 dotted, 5 dash, 6 long dash, 7 dash-dot,
  // 8 dash-dot-dot, 9 small wave, 10 wave, 11 double wave, 12-18 the bold (heavy) forms of 1, 3, 5-8, 10.
  static constexpr std::array<int, 19> kWord{0, 1, 3, 4, 1, 7, 39, 9, 10, 11, 11, 43, 6, 20, 23, 55, 25, 26, 27};
  if (fontUnderline < 0 || fontUnderline >= static_cast<int>(kWord.size())) return 0;
  // Word has a words-only form of the single underline alone, so for the other kinds the flag is
  // ignored and the table decides.
  if (fontUnderline == 1 && wordsOnly) return 2;
  return kWord[fontUnderline];
}

namespace {

// Word stores a multiple line spacing in 240ths of a line (1.08 lines: 259) and the office keeps whole
// percent cut from it (.doc: 107) or rounded (.docx: 108). Back to 240ths: a percent that is a whole
// number of 240ths is exact; otherwise the hundredth of a line that Word rounds down to a stored value
// giving this percent, the one above before the one at it (107 and 108 both come from 1.08 lines).
int StoredMultiple(int percent) {
  if (percent % 5 == 0) return percent * 12 / 5;
  // For 107 the hundredth above gives 108 * 2.4 = 259.2, which Word rounds down to 259, so that is
  // the answer. For 108 it gives 261.6, which would be rounded up, so the percent itself is used:
  // 259.2, again 259.
  double above = (percent + 1) * 2.4;
  if (above - std::floor(above) < 0.5) return static_cast<int>(std::floor(above));
  return static_cast<int>(std::lround(percent * 2.4));
}

}  // namespace

// A proportional height is a percent and a 240th of a 12-point line is one twip, so 150 percent
// gives 360 / 20 = 18 points. In the other modes the height is a length.
float WordLineSpacing(int lineSpacingMode, int height) {
  if (lineSpacingMode == SPACING_PROP) return static_cast<float>(StoredMultiple(height)) / 20.0f;
  return HundredthMmToPoints(height);
}

int WordLineWidth(int widthHundredthMm) {
  if (widthHundredthMm <= 0) return 0;
  static constexpr std::array<int, 9> kEighths{2, 4, 6, 8, 12, 18, 24, 36, 48};
  double eighths = Twips(widthHundredthMm) / 2.5;  // 1/8 pt = 2.5 twips
  int best = kEighths[0];
  // Takes the nearest width Word offers. The strict comparison keeps the narrower one on a tie: 44
  // is 25 twips or 10 eighths, midway between 8 and 12, and gives 8.
  for (int width : kEighths)
    if (std::abs(width - eighths) < std::abs(best - eighths)) best = width;
  return best;
}

// Maps -100 to 100 percent onto Word's 0 to 1, with an unchanged picture at 0.5.
float WordBrightness(int luminancePercent) { return 0.5f + static_cast<float>(luminancePercent) / 200.0f; }

int ExcelHorizontalAlignment(int horiJustify, bool distributed) {
  if (distributed) return -4117;
  switch (horiJustify) {
    case 1: return -4131;  // left
    case 2: return EXCEL_ALIGN_CENTER;
    case 3: return -4152;  // right
    case 4: return -4130;  // justify
    case 5: return 5;      // fill
    default: return 1;     // general
  }
}

int ExcelVerticalAlignment(int vertJustify, bool distributed) {
  if (distributed) return -4117;
  switch (vertJustify) {
    case 1: return -4160;  // top
    case 2: return -4108;  // centre
    case 4: return -4130;  // justify
    default: return -4107;  // bottom, Excel's default
  }
}

int ExcelUnderline(int fontUnderline) {
  switch (fontUnderline) {
    case 0: return XL_NONE;
    case 2: return -4119;  // double
    default: return 2;     // single
  }
}

int ExcelColorIndex(int32_t rgb) {
  if (rgb < 0) return XL_NONE;
  int best = 0;
  // The strict comparison keeps the first of equally near entries. Colours that the palette holds
  // twice therefore get their lower index: blue is 5, never 32.
  for (int i = 0; i < static_cast<int>(kExcelPalette.size()); ++i)
    if (ColorDistance(kExcelPalette[i], rgb) < ColorDistance(kExcelPalette[best], rgb)) best = i;
  return best + 1;
}

int ExcelPattern(int32_t rgb) { return rgb < 0 ? XL_NONE : 1; }

int ExcelLineStyle(int borderLineStyle, int widthHundredthMm) {
  if (borderLineStyle == LINE_NONE || widthHundredthMm <= 0) return XL_NONE;
  switch (borderLineStyle) {
    case LINE_DOTTED: return -4118;
    case LINE_DASHED:
    case LINE_FINE_DASHED: return -4115;
    case LINE_DOUBLE:
    case LINE_DOUBLE_THIN: return -4119;
    case LINE_DASH_DOT: return 4;
    case LINE_DASH_DOT_DOT: return 5;
    default: return 1;
  }
}

int ExcelWeight(int borderLineStyle, int widthHundredthMm) {
  // Excel's widths in twips: hair 1, thin 15, medium 35, thick 50. No line reads as thin.
  if (borderLineStyle == LINE_NONE || widthHundredthMm <= 0) return 2;
  int twips = Twips(widthHundredthMm);
  // The limits lie about midway between Excel's widths, so a width changed a little by conversion
  // still finds its weight: 35 is 20 twips and reads as thin, 88 is 50 twips and reads as thick.
  if (twips <= 7) return 1;
  if (twips <= 25) return 2;
  if (twips <= 42) return -4138;
  return 4;
}

// The width in points, after rounding to whole pixels at 96 per inch, each 0.75 point: 2258 is
// 85.3 pixels, taken as 85, so 63.75.
double ExcelColumnWidth(int widthHundredthMm) {
  return std::round(widthHundredthMm * 96.0 / 2540.0) * 0.75;
}

int ExcelChartType(const ChartShape& shape) {
  if (shape.mixed) return -4111;
  std::string_view type = shape.chartType;
  // Reduces a full service name to its last part, so "com.sun.star.chart2.PieChartType" is
  // compared as "PieChartType".
  if (size_t dot = type.rfind('.'); dot != std::string_view::npos) type.remove_prefix(dot + 1);
  if (type == "ColumnChartType") {
    if (shape.horizontal) return shape.threeD ? -4099 : 2;
    return shape.threeD ? -4100 : 3;
  }
  if (type == "LineChartType") return shape.threeD ? -4101 : 4;
  if (type == "AreaChartType") return shape.threeD ? -4098 : 1;
  // The ring is tested first, so a three-dimensional ring still reads as a doughnut.
  if (type == "PieChartType") return shape.ring ? -4120 : (shape.threeD ? -4102 : 5);
  if (type == "ScatterChartType") return -4169;
  if (type == "NetChartType" || type == "FilledNetChartType") return -4151;
  if (type == "BubbleChartType") return 15;
  if (type == "CandleStickChartType") return 88;
  return 3;
}

std::string ExcelRangeReference(std::string_view officeRange) {
  std::vector<std::string> ranges;
  std::string current;
  bool quoted = false;
  for (char c : officeRange) {
    if (c == '\'') quoted = !quoted;
    if (!quoted && (c == ';' || c == ' ')) {
      if (!current.empty()) ranges.push_back(OneRange(current));
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) ranges.push_back(OneRange(current));
  // Several ranges need parentheses, since their commas would otherwise separate arguments of
  // SERIES: "$S.$A$1;$S.$A$3" gives "(S!$A$1,S!$A$3)".
  if (ranges.size() == 1) return ranges[0];
  std::string joined;
  for (const std::string& range : ranges) joined += (joined.empty() ? "" : ",") + range;
  return ranges.empty() ? std::string() : "(" + joined + ")";
}

std::string ExcelSeriesFormula(std::string_view name, std::string_view categories, std::string_view values,
                               int plotOrder) {
  // A part the series lacks leaves its argument empty but keeps the comma, as in
  // "=SERIES(,S!$A$2:$A$5,S!$B$2:$B$5,1)".
  return "=SERIES(" + ExcelRangeReference(name) + "," + ExcelRangeReference(categories) + "," +
         ExcelRangeReference(values) + "," + std::to_string(plotOrder) + ")";
}

namespace {

// The format must hold one conversion with a "*" precision, which takes `digits`, followed by the
// double.
std::string Printed(const char* format, int digits, double number) {
  char text[64];
  std::snprintf(text, sizeof text, format, digits, number);
  return text;
}

std::string WithoutTrailingZeros(std::string digits) {
  // Without a point the zeros are part of the number, so "100" must stay whole. With one, the
  // point also stops the loop: "3.000" becomes "3." and then "3".
  if (digits.find('.') == std::string::npos) return digits;
  while (digits.back() == '0') digits.pop_back();
  if (digits.back() == '.') digits.pop_back();
  return digits;
}

std::string Scientific(double magnitude) {
  std::string text = Printed("%.*E", 5, magnitude);  // d.ddddd E±xx
  size_t e = text.find('E');
  std::string exponent = text.substr(e + 2);
  while (exponent.size() > 2 && exponent.front() == '0') exponent.erase(0, 1);
  return WithoutTrailingZeros(text.substr(0, e)) + "E" + text[e + 1] + exponent;
}

}  // namespace

std::string ExcelGeneralText(double number) {
  if (number == 0 || !std::isfinite(number)) return "0";
  // One step up, so that a half rounds away from zero as Excel rounds it (printf rounds it to even).
  double magnitude = std::nextafter(std::fabs(number), INFINITY);
  std::string sign = number < 0 ? "-" : "";
  // The power of ten of the leading digit, from which the room for decimals follows: a point and
  // ten digits fit the 11 characters. 1234567.891234 has exponent 6 and 7 integer digits, leaving
  // 3 decimals: 1234567.891.
  int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
  if (exponent >= 11) return sign + Scientific(magnitude);
  int integerDigits = exponent >= 0 ? exponent + 1 : 1;
  std::string fixed = WithoutTrailingZeros(Printed("%.*f", std::max(10 - integerDigits, 0), magnitude));
  // Rounding can add a digit the exponent did not show: 99999999999.7 prints as 100000000000, 12
  // characters, and so becomes 1E+11.
  if (fixed.size() > 11 && fixed.find('.') == std::string::npos) return sign + Scientific(magnitude);
  // A small number that the fixed form shows less exactly than the scientific one.
  bool lossy = std::strtod(fixed.c_str(), nullptr) != std::strtod(Printed("%.*G", 6, magnitude).c_str(), nullptr);
  // 0.00002 is exact in fixed form and stays so, while 0.00001234567 would lose digits and becomes
  // 1.23457E-05.
  if (exponent <= -5 && lossy) return sign + Scientific(magnitude);
  return sign + fixed;
}

std::optional<std::string> ExcelBuiltinDateText(std::string_view officeFormat, double serial) {
  std::string format;
  for (char c : officeFormat) format += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  bool withTime = format == "YYYY-M-D H:MM";
  // Only these two formats are handled, in either letter case; for any other the caller gets no
  // text.
  if (format != "YYYY-M-D" && !withTime) return std::nullopt;
  // Whole minutes, rounded as Excel rounds a time it shows without seconds.
  long long minutes = std::llround(serial * 1440.0);
  // With a time shown, the day comes from the rounded minutes, so that the carry reaches the date:
  // 1.9999 is 2880 minutes, day 2 at 0:00. A date alone drops the fraction and stays on day 1.
  long long days = withTime ? minutes / 1440 : static_cast<long long>(std::floor(serial));
  // Civil date from a day count (days since 1970-01-01), by whole 400-year eras.
  long long z = days - 25569 + 719468;
  // Serial 25569 is 1970-01-01, so z counts days from 1 March of year 0. The shift for a negative
  // z makes the division round down, which keeps dayOfEra from 0 to 146096.
  long long era = (z >= 0 ? z : z - 146096) / 146097;
  long long dayOfEra = z - era * 146097;
  long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Years start in March here, putting the leap day last, and every five months from March take
  // 153 days. For serial 45292 dayOfYear is 306, so mp is 10 and day 1: January.
  long long mp = (5 * dayOfYear + 2) / 153;
  long long day = dayOfYear - (153 * mp + 2) / 5 + 1;
  long long month = mp < 10 ? mp + 3 : mp - 9;
  // January and February close the March-based year, so they belong to the next civil one: 45292
  // has yearOfEra 23 in era 5, giving 2023 + 1 = 2024.
  long long year = yearOfEra + era * 400 + (month <= 2);
  std::string text = std::to_string(year) + "/" + std::to_string(month) + "/" + std::to_string(day);
  if (withTime) {
    long long ofDay = minutes % 1440;
    char time[16];
    std::snprintf(time, sizeof time, " %lld:%02lld", ofDay / 60, ofDay % 60);
    text += time;
  }
  return text;
}
