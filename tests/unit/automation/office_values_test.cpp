/*
 * Pins the conversions from LibreOffice's values to the numbers and texts that Word and Excel
 * report, one function at a time. Each test compares literal inputs with literal results, and the
 * tests share no state and need no order. Lengths come in hundredths of a millimetre; where they
 * turn into fractional points, the results are compared as printed text, so a difference too small
 * for six decimals doesn't count.
 */
#include "automation/office_values.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

std::string Printf(const char* format, double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

}  // namespace

// The office rounds Word's twips to hundredths of a millimetre; the scorers print points with "%f".
TEST(OfficeValues, LengthsGoBackThroughWholeTwips) {
  // Worked for the first case: 741 * 1440 / 2540 = 420.09 twips, rounded to 420, and 420 / 20 = 21
  // points.
  struct Case {
    int hundredthMm;
    const char* points;
  } cases[] = {
      {741, "21.000000"},  // 420 twips, which a plain conversion reads as 21.004724
      {499, "14.150000"},  // 0.5 cm entered in Word is 283 twips
      {635, "18.000000"},  {-353, "-10.000000"}, {0, "0.000000"},
  };
  for (const Case& c : cases) EXPECT_EQ(Printf("%f", HundredthMmToPoints(c.hundredthMm)), c.points) << c.hundredthMm;
}

TEST(OfficeValues, ColoursAreBgrWithWordsAutomaticColour) {
  // Red and blue swap places, so 0x123456 becomes 0x563412; -1, the automatic colour, has a value
  // of its own.
  EXPECT_EQ(WordColor(0xFF0000), 255);
  EXPECT_EQ(WordColor(0x0000FF), 16711680);
  EXPECT_EQ(WordColor(0x123456), 0x563412);
  EXPECT_EQ(WordColor(-1), -16777216);
  EXPECT_EQ(WordColorIndex(-1), 0);
  EXPECT_EQ(WordColorIndex(0xFF0000), 6);
  EXPECT_EQ(WordColorIndex(0xC0C0C0), 16);
  EXPECT_EQ(WordColorIndex(0x123456), WD_UNDEFINED);
}

TEST(OfficeValues, WordEnumerations) {
  EXPECT_EQ(WordAlignment(0, 0), 0);
  EXPECT_EQ(WordAlignment(3, 0), 1);  // centre
  EXPECT_EQ(WordAlignment(1, 0), 2);  // right
  EXPECT_EQ(WordAlignment(2, 0), 3);  // justified
  EXPECT_EQ(WordAlignment(2, 2), 4);  // justified last line too: distributed
  EXPECT_EQ(WordUnderline(0, false), 0);
  EXPECT_EQ(WordUnderline(1, false), 1);
  EXPECT_EQ(WordUnderline(1, true), 2);
  EXPECT_EQ(WordUnderline(2, false), 3);
  EXPECT_EQ(WordUnderline(10, false), 11);
  EXPECT_EQ(WordUnderline(12, false), 6);  // bold single: thick
  EXPECT_EQ(WordUnderline(99, false), 0);
}

TEST(OfficeValues, WordLineSpacingAndBorderWidth) {
  // With type 0 the value is a percentage of a 12 point line: 150 gives 18. For 107 and 108, 259 /
  // 240 is 1.079, which cuts to 107 and rounds to 108, so both stand for 259 twips, 12.95 points.
  EXPECT_EQ(Printf("%06f", WordLineSpacing(0, 100)), "12.000000");
  EXPECT_EQ(Printf("%06f", WordLineSpacing(0, 150)), "18.000000");
  EXPECT_EQ(Printf("%06f", WordLineSpacing(0, 200)), "24.000000");
  EXPECT_EQ(Printf("%06f", WordLineSpacing(0, 107)), "12.950000");  // 259/240 lines cut to percent
  EXPECT_EQ(Printf("%06f", WordLineSpacing(0, 108)), "12.950000");  // and rounded
  EXPECT_EQ(Printf("%06f", WordLineSpacing(0, 115)), "13.800000");
  EXPECT_EQ(Printf("%06f", WordLineSpacing(3, 635)), "18.000000");  // exactly 18 pt
  EXPECT_EQ(Printf("%06f", WordLineSpacing(1, 706)), "20.000000");  // at least 20 pt
  EXPECT_EQ(WordLineWidth(0), 0);
  // Widths come out in eighths of a point: 18 hundredths of a millimetre are 0.51 points, which
  // gives 4.
  EXPECT_EQ(WordLineWidth(18), 4);   // 0.5 pt
  EXPECT_EQ(WordLineWidth(26), 6);   // 0.75 pt
  EXPECT_EQ(WordLineWidth(53), 12);  // 1.5 pt
  EXPECT_EQ(WordLineWidth(212), 48);
  // Zero is the neutral 0.5, and 20 percent adds a tenth: 0.5 + 20 / 200.
  EXPECT_EQ(Printf("%f", WordBrightness(20)), "0.600000");
  EXPECT_EQ(Printf("%f", WordBrightness(0)), "0.500000");
}

TEST(OfficeValues, ExcelAlignmentsAndUnderline) {
  EXPECT_EQ(ExcelHorizontalAlignment(0, false), 1);
  EXPECT_EQ(ExcelHorizontalAlignment(1, false), -4131);
  EXPECT_EQ(ExcelHorizontalAlignment(2, false), -4108);
  EXPECT_EQ(ExcelHorizontalAlignment(3, false), -4152);
  EXPECT_EQ(ExcelHorizontalAlignment(0, true), -4117);
  EXPECT_EQ(ExcelVerticalAlignment(0, false), -4107);
  EXPECT_EQ(ExcelVerticalAlignment(1, false), -4160);
  EXPECT_EQ(ExcelVerticalAlignment(2, false), -4108);
  EXPECT_EQ(ExcelUnderline(0), -4142);
  EXPECT_EQ(ExcelUnderline(1), 2);
  EXPECT_EQ(ExcelUnderline(2), -4119);
}

TEST(OfficeValues, ExcelGeneralFormatShowsElevenCharacters) {
  // The limit counts the decimal point but not the minus sign: -33333.33333 has eleven characters
  // after its sign. 99999999999.6 would round up to twelve digits and so turns into 1E+11.
  struct Case {
    double number;
    const char* text;
  } cases[] = {
      {0, "0"},           {163, "163"},           {-12.5, "-12.5"},          {1.0 / 3, "0.333333333"},
      {2.0 / 3, "0.666666667"}, {-100000.0 / 3, "-33333.33333"}, {1234567890.5, "1234567891"},
      {12345678901, "12345678901"}, {123456789012, "1.23457E+11"}, {99999999999.6, "1E+11"},
      {0.1 + 0.2, "0.3"},  {0.000123456789, "0.000123457"}, {0.00001, "0.00001"},
      {0.0000123456789, "1.23457E-05"}, {1.5e-10, "1.5E-10"}, {2e100, "2E+100"},
  };
  for (const Case& c : cases) EXPECT_EQ(ExcelGeneralText(c.number), c.text) << c.number;
}

TEST(OfficeValues, ExcelBuiltinShortDateAsChineseExcelShowsIt) {
  EXPECT_EQ(ExcelBuiltinDateText("YYYY-M-D", 45047), "2023/5/1");
  EXPECT_EQ(ExcelBuiltinDateText("yyyy-m-d", 36585.75), "2000/2/29");
  // This time is less than a second before midnight, so rounding carries it into the next day at
  // 0:00.
  EXPECT_EQ(ExcelBuiltinDateText("YYYY-M-D H:MM", 45047.99999), "2023/5/2 0:00");
  EXPECT_EQ(ExcelBuiltinDateText("YYYY-M-D H:MM", 45047.5), "2023/5/1 12:00");
  EXPECT_EQ(ExcelBuiltinDateText("YYYY/MM/DD", 45047), std::nullopt);
}

TEST(OfficeValues, ExcelPaletteFillsAndBorders) {
  EXPECT_EQ(ExcelColorIndex(-1), -4142);
  EXPECT_EQ(ExcelColorIndex(0xFFFF00), 6);   // yellow: slot 6, not its twin 27
  EXPECT_EQ(ExcelColorIndex(0xC0C0C0), 15);
  EXPECT_EQ(ExcelColorIndex(0x333333), 56);
  EXPECT_EQ(ExcelColorIndex(0xFEFF01), 6);   // nearest
  EXPECT_EQ(ExcelPattern(-1), -4142);
  EXPECT_EQ(ExcelPattern(0xFFFF00), 1);
  // The weight follows the width: 2 is hairline, 26 thin, 62 medium and 88 thick. An absent line
  // still has weight 2, and its line style -4142 is what marks it.
  struct Case {
    int style, width, lineStyle, weight;
  } cases[] = {
      {0x7FFF, 0, -4142, 2}, {0, 0, -4142, 2},  {0, 26, 1, 2},     {0, 62, 1, -4138},
      {0, 88, 1, 4},         {0, 2, 1, 1},       {1, 26, -4118, 2}, {14, 26, -4115, 2},
      {15, 88, -4119, 4},    {16, 62, 4, -4138}, {17, 26, 5, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExcelLineStyle(c.style, c.width), c.lineStyle) << c.style << " " << c.width;
    EXPECT_EQ(ExcelWeight(c.style, c.width), c.weight) << c.style << " " << c.width;
  }
  // Widths snap to whole pixels of 0.75 points: 2275 is 64.49 points or 85.98 pixels, so 86 pixels
  // and 64.5 points.
  EXPECT_EQ(Printf("%f", ExcelColumnWidth(2275)), "64.500000");  // 86 px
  EXPECT_EQ(Printf("%f", ExcelColumnWidth(1693)), "48.000000");  // 64 px
}

TEST(OfficeValues, LegacyChartTypes) {
  EXPECT_EQ(ExcelChartType({"com.sun.star.chart2.ColumnChartType"}), 3);
  EXPECT_EQ(ExcelChartType({"com.sun.star.chart2.ColumnChartType", true}), 2);
  EXPECT_EQ(ExcelChartType({"com.sun.star.chart2.ColumnChartType", false, true}), -4100);
  EXPECT_EQ(ExcelChartType({"com.sun.star.chart2.LineChartType"}), 4);
  EXPECT_EQ(ExcelChartType({"com.sun.star.chart2.PieChartType"}), 5);
  EXPECT_EQ(ExcelChartType({"com.sun.star.chart2.PieChartType", false, false, true}), -4120);
  EXPECT_EQ(ExcelChartType({"com.sun.star.chart2.ScatterChartType"}), -4169);
  EXPECT_EQ(ExcelChartType({"com.sun.star.chart2.LineChartType", false, false, false, true}), -4111);
}

TEST(OfficeValues, SeriesFormulaInExcelsForm) {
  // Cell references come out absolute even when given as B3. In the next case the sheet name
  // repeated after the colon is dropped, and an empty range leaves an empty argument between two
  // commas.
  EXPECT_EQ(ExcelSeriesFormula("$成绩.B3", "$成绩.$A$4:$A$7", "$成绩.$B$4:$B$7", 1),
            "=SERIES(成绩!$B$3,成绩!$A$4:$A$7,成绩!$B$4:$B$7,1)");
  EXPECT_EQ(ExcelSeriesFormula("$'Sales Data'.$B$1", "$'Sales Data'.$A$2:$'Sales Data'.$A$5", "", 2),
            "=SERIES('Sales Data'!$B$1,'Sales Data'!$A$2:$A$5,,2)");
  EXPECT_EQ(ExcelRangeReference("$'Bob''s'.$A$1"), "'Bob''s'!$A$1");
  // A sheet named like a cell address, or with a number, needs quotes. Several ranges, separated
  // by semicolons, become a comma list in parentheses.
  EXPECT_EQ(ExcelRangeReference("$A1.$A$1"), "'A1'!$A$1");
  EXPECT_EQ(ExcelRangeReference("$2024.$A$1"), "'2024'!$A$1");
  EXPECT_EQ(ExcelRangeReference("$Sheet1.$B$2;$Sheet1.$B$5:$B$7"), "(Sheet1!$B$2,Sheet1!$B$5:$B$7)");
}
