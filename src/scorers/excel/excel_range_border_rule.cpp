// The range border rule: the bottom and right edges of one range have the expected colour, weight and
// line style.
#include "base/texts.h"
#include "scorers/excel/excel_rules.h"
#include "scorers/excel/excel_run.h"
#include "scorers/excel/excel_values.h"

// Compares the bottom and the right edge of the range with up to three expected values: colour,
// weight and line style. A property whose key is absent is not compared and cannot fail, and the
// points are one award that needs each compared property to hold on both edges.
void ScoreRangeBorder(ExcelRun& run) {
  const std::string label = AnsiText(EXCEL_BORDER_LABEL);
  std::string color = run.Text("border", "color");
  int width = run.Int("border", "width");
  int lineStyle = run.Int("border", "line_style");
  bool colourOn = !color.empty();
  bool weightOn = width != SCORE_ABSENT;
  bool styleOn = lineStyle != SCORE_ABSENT;
  bool allHeld = true;
  std::string range = run.Text("border", "start") + ":" + run.Text("border", "end");
  std::string firstDifference;
  // Each difference is reported once, at the first edge that shows it.
  auto fail = [&](bool& on, const char* messageKey, const std::string& edge, const char* reads,
                  const std::string& actual, const std::string& expected) {
    // The flag is taken by reference, so clearing it makes the loop skip this property at the
    // right edge once the bottom edge has failed. That limits the feedback to one item per
    // property.
    on = false;
    allHeld = false;
    if (firstDifference.empty())
      firstDifference = edge + " edge " + reads + " \"" + actual + "\", expected \"" + expected + "\"";
    run.AddItem(label, messageKey);
  };

  // Taken before the first item can be added, so that Explain at the end covers the whole rule as
  // one check.
  ExcelRun::Mark before = run.Before();
  auto borders = run.sheet.Range(run.Text("border", "start"), run.Text("border", "end"))->Borders();
  for (int edge : {EXCEL_EDGE_BOTTOM, EXCEL_EDGE_RIGHT}) {
    auto border = borders->Item(edge);
    std::string name = edge == EXCEL_EDGE_BOTTOM ? "bottom" : "right";
    if (colourOn && ColorText(border->Color()) != color) fail(colourOn, "color", name, "Border.Color", ColorText(border->Color()), color);
    if (weightOn && border->Weight() != width)
      fail(weightOn, "width", name, "Border.Weight", std::to_string(border->Weight()), std::to_string(width));
    if (styleOn && border->LineStyle() != lineStyle)
      fail(styleOn, "line_style", name, "Border.LineStyle", std::to_string(border->LineStyle()), std::to_string(lineStyle));
  }
  // An absent [score] border key is worth 1 point here, not the usual 0 of AddPoints.
  if (allHeld) run.AddPoints("border", 1);
  std::string expected = "color " + (color.empty() ? std::string("(any)") : color) + ", width " +
                         (width == SCORE_ABSENT ? "(any)" : std::to_string(width)) + ", line_style " +
                         (lineStyle == SCORE_ABSENT ? "(any)" : std::to_string(lineStyle));
  run.Explain(before, {"[border] bottom and right edges", allHeld ? expected : firstDifference, expected,
                       "bottom and right edges of " + range},
              allHeld);
}
