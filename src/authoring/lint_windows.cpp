// The Windows checks: families listed without their section (or the reverse), numbered items without
// their keys, attributes that are none, and the points the file can give.
#include <algorithm>
#include <set>

#include "authoring/lint_run.h"
#include "base/ini_file.h"
#include "base/split_set.h"
#include "base/split_string.h"
#include "scorers/windows/windows_rule_table.h"

namespace {

class WindowsLint {
 public:
  explicit WindowsLint(LintRun& run) : run_(run) {}

  void Check() {
    std::span<const std::string_view> families = WindowsFamilies();
    std::set<std::string> todo = SplitSet(run_.criteria.Text("todo", "item"), ',');
    std::string familyList;
    for (std::string_view family : families) familyList += (familyList.empty() ? "" : ", ") + std::string(family);
    for (const std::string& name : todo) {
      if (std::find(families.begin(), families.end(), name) == families.end())
        run_.AddAt("todo", "item", Quoted(name) + " is not a check family (" + familyList + ")");
    }
    AttainablePoints points;
    for (std::string_view name : families) {
      std::string family(name);
      bool runs = todo.contains(family);
      if (runs && !run_.criteria.Find(family))
        run_.AddAt("todo", "item", family + " is listed but section [" + family + "] is missing");
      if (!runs && run_.criteria.Find(family))
        run_.AddAt(family, "", "section is never read: " + family + " is not in [todo] item");
    }
    // Families that are not listed add no points, even when their sections are filled in.
    if (todo.contains("if_exist")) NumberedItems("if_exist", {"item_"}, "if_exist_item_", points);
    if (todo.contains("move")) {
      NumberedItems("move", {"src_", "target_"}, "move_src_", points);
      // A flat bonus on top of the item points, 0 when absent. With num = 2, no move_src_ scores
      // and move = 3, the family gives 1 + 1 + 3 = 5.
      points.Add(run_.criteria.IntOr("score", "move", 0));
    }
    if (todo.contains("shortcut")) {
      NumberedItems("shortcut", {"shortcut_", "target_"}, "shortcut_", points);
      points.Add(run_.criteria.IntOr("score", "shortcut", 0));
    }
    if (todo.contains("delete")) NumberedItems("delete", {"item_"}, "delete_item_", points);
    if (todo.contains("attr")) Attributes(points);
    if (todo.contains("content")) NumberedItems("content", {"fn", "content"}, "content_fn", points);
    run_.CheckTotal(points, INI_ABSENT);
  }

  // Items 1..num of a family: each needs its keys; each earns its points (1 when absent).
  void NumberedItems(const char* section, std::initializer_list<const char*> keys, const char* pointsPrefix,
                     AttainablePoints& points) {
    int num = run_.criteria.IntOr(section, "num", 0);
    // Stays silent when the section itself is missing, because Check has already reported that.
    if (num <= 0 && run_.criteria.Find(section)) run_.AddAt(section, "num", "no items: num is missing or not above 0");
    // The cap keeps a mistyped, huge num from flooding the findings.
    for (int i = 1; i <= std::min(num, 1000); ++i) {
      std::string index = std::to_string(i);
      for (const char* key : keys) {
        if (run_.criteria.Text(section, key + index).empty())
          run_.AddAt(section, "num", "num is " + std::to_string(num) + " but " + key + index + " is missing");
      }
      // An item counts its points even when one of its keys is missing; the finding above covers
      // the gap.
      points.Add(run_.criteria.IntOr("score", pointsPrefix + index, 1));
    }
  }

  void Attributes(AttainablePoints& points) {
    bool any = false;
    for (const std::string& name : SplitSet(run_.criteria.Text("attr", "items"), ',')) {
      if (!FindWindowsAttribute(name)) {
        std::string names;
        for (const WindowsAttribute& attribute : WindowsAttributes())
          names += (names.empty() ? "" : ", ") + std::string(attribute.name);
        run_.AddAt("attr", "items", Quoted(name) + " is not an attribute (" + names + "): only the existence of its "
                                                   "paths is checked");
        continue;
      }
      std::string paths = run_.criteria.Text("attr", name);
      if (paths.empty()) run_.AddAt("attr", "items", name + " is listed but [attr] " + name + " is missing");
      size_t count = SplitString(paths, ',').size();
      // The score is earned per path: a score of 2 with three comma-separated paths gives 6.
      points.Add(static_cast<double>(run_.criteria.IntOr("score", "attr_" + name, 1)) * static_cast<double>(count));
      any = true;
    }
    // Unlike the move and shortcut bonuses, this one needs at least one known attribute in the
    // list.
    if (any) points.Add(run_.criteria.IntOr("score", "attr", 0));
  }

 private:
  LintRun& run_;
};

}  // namespace

void LintWindows(LintRun& run) { WindowsLint(run).Check(); }
