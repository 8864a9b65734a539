/*
 * Scores a set of Windows file tasks by looking at the state the candidate left behind: paths,
 * shortcuts, the Recycle Bin, attribute bits and file texts. ScoreWindows builds one
 * WindowsScoring per call, reads the maximum and the list of wanted families, then runs those
 * families in table order. Each family reads its own criteria section and changes the shared
 * running total and feedback, which are handed to the caller only after the last family has run.
 * Paths are tested as they are at that moment, so nothing here alters the candidate's files.
 */
#include <algorithm>
#include <climits>
#include <string_view>

#include "base/ini_file.h"
#include "base/mbcs.h"
#include "base/texts.h"
#include "platform/desktop_folder.h"
#include "platform/file_attributes.h"
#include "platform/files.h"
#include "platform/recycle_bin.h"
#include "platform/shortcut.h"
#include "scorers/windows/document_text.h"
#include "scorers/windows/windows_rule_table.h"
#include "base/message_file.h"
#include "base/split_set.h"
#include "base/split_string.h"
#include "scorers/check_observer.h"
#include "scorers/scorer_entry.h"

namespace {

// Value sizes of the criteria keys (buffers of n bytes hold n - 1 characters).
constexpr size_t kListBuffer = 256;
constexpr size_t kPathListBuffer = 1040;
constexpr size_t kPathBuffer = 260;
constexpr size_t kContentBuffer = 1024;

constexpr std::string_view kDesktopPrefix = "DESKTOP";

bool HasDesktopPrefix(const std::string& path) { return path.starts_with(kDesktopPrefix); }

// Only the leading word is exchanged, so DESKTOP\a.txt becomes the desktop folder followed by
// \a.txt; the match is case-sensitive, and other paths come back unchanged.
std::string WithDesktop(const std::string& path) {
  return HasDesktopPrefix(path) ? GetDesktopFolder() + path.substr(kDesktopPrefix.size()) : path;
}

// One feedback item: its parts, then "<br>".
std::string Item(std::string_view first, const std::string& second = std::string(),
                 std::string_view third = std::string_view()) {
  std::string item = std::string(first) + second + std::string(third);
  item += FEEDBACK_ITEM_END;
  return item;
}

// One call of the scorer: the criteria and message-text files, the running total and the feedback.
class WindowsScoring {
 public:
  WindowsScoring(const ScorerContext& context, const std::string& criteriaPath)
      : context_(context), criteria_(criteriaPath), messages_(OpenMessageFile(criteria_, context.webRoot)) {}

  int Maximum() const { return Int("score", "all_score"); }
  std::set<std::string> Todo() const { return SplitSet(String("todo", "item", kListBuffer), ','); }
  long long Total() const { return total_; }
  const std::string& Feedback() const { return feedback_; }

  void IfExist();
  void Move();
  void Shortcut();
  void Delete();
  void Attr();
  void Content();

 private:
  std::string String(std::string_view section, const std::string& key, size_t size) const {
    std::string value;
    criteria_.ReadString(section, key, value, size);
    return value;
  }
  int Int(std::string_view section, const std::string& key) const {
    int value = INI_ABSENT;
    criteria_.ReadInt(section, key, value);
    return value;
  }
  // An absent item score counts as 1.
  int Points(const std::string& key) const {
    // The absent marker has to be told apart from a written 0, which stays 0 and has a meaning of
    // its own in Content.
    int value = Int("score", key);
    return value == INI_ABSENT ? 1 : value;
  }
  // A bonus counts only when it is greater than 0.
  void AddBonus(const std::string& key) { total_ += std::max(Int("score", key), 0); }
  int Count(std::string_view section, const char* key) const {
    return CappedCount(Int(section, key));
  }
  std::string Message(std::string_view key) const { return MessageText(messages_, key); }

  // For --explain: Before() marks the total and feedback before a check, Explain() reports the check.
  struct Mark {
    // Both values are positions to subtract from later: a total going from 3 to 5 is reported as 2
    // points, and the feedback from the old length onward belongs to the check. Take the mark
    // before the check adds points or text, or they drop out of the report.
    long long total;
    size_t feedback;
  };
  Mark Before() const { return {total_, feedback_.size()}; }
  void Explain(const Mark& before, const std::string& rule, const std::string& source, const std::string& actual,
               const std::string& expected, bool held) const {
    if (CheckObserverSet()) {
      ReportCheck({rule, source, actual, expected, held, static_cast<double>(total_ - before.total),
                   feedback_.substr(before.feedback)});
    }
  }

  // Held by reference, so the context has to outlive this object; Content takes the Word starter
  // from it.
  const ScorerContext& context_;
  // Must stay declared before messages_: members are initialised in declaration order, and the
  // message file is opened from the criteria.
  IniFile criteria_;
  IniFile messages_;
  long long total_ = 0;
  std::string feedback_;
};

// Points belong to the whole list of an item, not to each path. With two paths listed and one
// missing, the item adds nothing and gives one feedback item, for the missing path.
void WindowsScoring::IfExist() {
  for (int i = 1, n = Count("if_exist", "num"); i <= n; ++i) {
    std::string index = std::to_string(i);
    Mark before = Before();
    bool allFound = true;
    std::string missing;
    for (const std::string& listed : SplitString(String("if_exist", "item_" + index, kPathListBuffer), ',')) {
      std::string path = WithDesktop(listed);
      if (PathExists(path)) continue;
      allFound = false;
      missing += (missing.empty() ? "" : ", ") + path;
      feedback_ += Item(path, Message("exist"));
    }
    if (allFound) total_ += Points("if_exist_item_" + index);
    Explain(before, "[if_exist] item_" + index, "whether each path exists", allFound ? "every path found" : "missing: " + missing,
            "every path found", allFound);
  }
}

// A bonus comes on top of the item points, and a single failed item forfeits it.
void WindowsScoring::Move() {
  int n = Count("move", "num");
  bool allMoved = true;
  for (int i = 1; i <= n; ++i) {
    std::string index = std::to_string(i);
    std::string source = WithDesktop(String("move", "src_" + index, kPathBuffer));
    std::string target = WithDesktop(String("move", "target_" + index, kPathBuffer));
    Mark before = Before();
    // Both halves are needed: a copied file leaves its source in place, and a deleted one never
    // reaches the target.
    bool moved = !PathExists(source) && PathExists(target);
    if (moved) {
      total_ += Points("move_src_" + index);
    } else {
      allMoved = false;
      feedback_ += Item(AnsiText(WINDOWS_NOT_DETECTED), source, AnsiText(WINDOWS_MOVE_OPERATION));
    }
    Explain(before, "[move] src_" + index, source + " and " + target,
            std::string(PathExists(source) ? "source there" : "source gone") +
                (PathExists(target) ? ", target there" : ", target missing"),
            "source gone, target there", moved);
  }
  // With no items allMoved is still true, so n > 0 keeps an empty section from earning the bonus.
  if (n > 0 && allMoved) AddBonus("move");
}

// Two keys describe an item: target_<n> is where the shortcut file should lie, and shortcut_<n> is
// the path it should lead to. Only the first may start with the desktop prefix; the second is
// compared exactly as written, including case.
void WindowsScoring::Shortcut() {
  int n = Count("shortcut", "num");
  bool allFound = true;
  for (int i = 1; i <= n; ++i) {
    std::string index = std::to_string(i);
    std::string expected = String("shortcut", "shortcut_" + index, kPathBuffer);
    std::string listed = String("shortcut", "target_" + index, kPathBuffer);
    bool onDesktop = HasDesktopPrefix(listed);
    std::string link = WithDesktop(listed);
    std::string target;
    Mark before = Before();
    if (!PathExists(link)) {
      allFound = false;
      // The prefix in the criteria decides the wording: a shortcut wanted on the desktop is
      // reported as not being there, any other as not detected.
      feedback_ += Item(AnsiText(onDesktop ? WINDOWS_NOT_ON_DESKTOP : WINDOWS_NOT_DETECTED), expected,
                        AnsiText(WINDOWS_SHORTCUT));
    } else if (!ResolveShortcut(link, target)) {
      allFound = false;
      feedback_ += Item(expected, AnsiText(WINDOWS_SHORTCUT_FAILED));
    } else if (target == expected) {
      total_ += Points("shortcut_" + index);
    } else {
      allFound = false;
      feedback_ += Item(AnsiText(WINDOWS_NOT_DETECTED), expected, AnsiText(WINDOWS_SHORTCUT));
    }
    Explain(before, "[shortcut] target_" + index, "the target of " + link, PathExists(link) ? target : "no shortcut",
            expected, target == expected);
  }
  // Same guard as in Move: no items, no bonus.
  if (n > 0 && allFound) AddBonus("shortcut");
}

// Each item stands alone here, as in IfExist and Content; no bonus follows the loop.
void WindowsScoring::Delete() {
  for (int i = 1, n = Count("delete", "num"); i <= n; ++i) {
    std::string index = std::to_string(i);
    std::string name = String("delete", "item_" + index, kPathBuffer);
    Mark before = Before();
    bool deleted = IsInRecycleBin(name);
    if (deleted) {
      total_ += Points("delete_item_" + index);
    } else {
      // The last four bytes are meant to be an extension such as ".txt".
      std::string shown = name.size() < 4 ? std::string() : name.substr(0, name.size() - 4);
      // For example, report.txt is shown as report, while a name shorter than four bytes is shown
      // as empty text, which also keeps the subtraction from wrapping below zero.
      feedback_ += Item(AnsiText(WINDOWS_NOT_DETECTED), shown, AnsiText(WINDOWS_DELETE_OPERATION));
    }
    Explain(before, "[delete] item_" + index, "the Recycle Bin's items named " + name,
            deleted ? "in the Recycle Bin" : "not in the Recycle Bin", "in the Recycle Bin", deleted);
  }
}

// Points count per path, not per attribute: an attribute worth 2 with two paths that both carry it
// adds 4. The paths are used as written, without desktop replacement.
void WindowsScoring::Attr() {
  bool allCarry = true;
  for (const std::string& name : SplitSet(String("attr", "items", kListBuffer), ',')) {
    int points = Points("attr_" + name);
    const WindowsAttribute* attribute = FindWindowsAttribute(name);
    for (const std::string& path : SplitString(String("attr", name, kPathListBuffer), ',')) {
      Mark before = Before();
      bool exists = PathExists(path);
      // The lookup gives null for a name outside the attribute table, so the pointer is tested
      // before its bit is read.
      bool carries = exists && attribute && (GetFileAttributeBits(path) & attribute->bit);
      if (!exists) {
        // A missing path costs the bonus but adds no feedback item.
        allCarry = false;
      } else if (carries) {
        total_ += points;
      } else if (attribute) {
        allCarry = false;
        feedback_ += Item(path, Message(name));
      }
      Explain(before, "[attr] " + name + " " + path, "the attributes of " + path,
              !exists ? "missing" : carries ? name : "not " + name, name, carries);
    }
  }
  if (allCarry) AddBonus("attr");
}

void WindowsScoring::Content() {
  for (int i = 1, n = Count("content", "num"); i <= n; ++i) {
    std::string index = std::to_string(i);
    std::string path = String("content", "fn" + index, kPathBuffer);
    // A file that is not there is passed over: no points, no deduction, no feedback and no report.
    if (!PathExists(path)) continue;
    std::string expected = String("content", "content" + index, kContentBuffer);
    // Since an absent score reads as 1, only a written 0 selects the copy check below. There a
    // matching file adds 0 and a differing one takes 1 off the total.
    int points = Points("content_fn" + index);
    // Has to start empty for each item, because the paragraphs of a Word document are appended to
    // it.
    std::string text;
    ReadDocumentText(context_.startWord, path, text);
    Mark before = Before();
    bool same = TrimBlanks(expected) == TrimBlanks(text);
    if (same) {
      total_ += points;
    } else if (points == 0) {
      // A copy check: the file should have been copied unchanged.
      total_ -= 1;
      feedback_ += Item(path, Message("content"), AnsiText(WINDOWS_NOT_COPIED));
    } else {
      feedback_ += Item(path, Message("content"));
    }
    Explain(before, "[content] fn" + index, "the text of " + path, std::string(TrimBlanks(text)),
            std::string(TrimBlanks(expected)), same);
  }
}

}  // namespace

int ScoreWindows(const ScorerContext& context, const std::string& criteriaPath, int& maximum, int& achieved,
                 std::string& feedback) {
  // Checked before the scorer is built; on this exit maximum and achieved keep the caller's
  // values.
  if (!PathExists(criteriaPath)) {
    feedback += AnsiText(WINDOWS_FILES_MISSING);
    return -2;
  }
  WindowsScoring scoring(context, criteriaPath);
  maximum = scoring.Maximum();
  std::set<std::string> todo = scoring.Todo();
  // The families run in the table's fixed order, whatever the order of the list.
  using Family = void (WindowsScoring::*)();
  const std::pair<std::string_view, Family> families[] = {
      {"if_exist", &WindowsScoring::IfExist}, {"move", &WindowsScoring::Move},   {"shortcut", &WindowsScoring::Shortcut},
      {"delete", &WindowsScoring::Delete},    {"attr", &WindowsScoring::Attr},   {"content", &WindowsScoring::Content}};
  for (std::string_view name : WindowsFamilies()) {
    if (!todo.contains(std::string(name))) continue;
    for (const auto& [family, run] : families)
      if (family == name) (scoring.*run)();
  }
  // Copy checks can push the total below 0; achieved then keeps the caller's value, 0 by the
  // contract. Larger totals are capped at INT_MAX before the narrowing cast.
  if (scoring.Total() >= 0) achieved = static_cast<int>(std::min<long long>(scoring.Total(), INT_MAX));
  feedback += scoring.Feedback();
  return 0;
}
