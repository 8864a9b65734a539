/*
 * Holds the fixed tables behind Windows scoring: family names, attribute names with their bits,
 * and a description of the criteria keys. The scorer takes its running order and attribute lookups
 * from here, while the key descriptions restate in words what the scorer reads and what it does
 * when a key is absent. Both sides therefore have to change together.
 */
#include "scorers/windows/windows_rule_table.h"

#include "platform/file_attributes.h"

namespace {

using enum KeyForm;

constexpr std::string_view kFamilies[] = {"if_exist", "move", "shortcut", "delete", "attr", "content"};

// Each name serves several times: as the key in [attr] that lists paths, as the message key, and
// after attr_ as the score key.
constexpr WindowsAttribute kAttributes[] = {{"hide", ATTRIBUTE_HIDDEN},
                                            {"system", ATTRIBUTE_SYSTEM},
                                            {"readonly", ATTRIBUTE_READONLY},
                                            {"archive", ATTRIBUTE_ARCHIVE}};

constexpr std::string_view kNoItems = "no items";
// For bonus keys, which count only above 0; ordinary item scores say "1" instead, the value an
// absent one takes.
constexpr std::string_view kNothing = "adds nothing";

std::vector<CriteriaKey> Keys() {
  std::vector<CriteriaKey> keys = {
      {"score", "all_score", Integer, "-999998 (never full marks)", "", ""},
      {"msg", "path", Text, "no message texts", "", ""},
      {"todo", "item", List, "nothing checked", "", ""},
      {"if_exist", "num", Integer, kNoItems, "", ""},
      {"if_exist", "item_<n>", List, "empty list (holds)", "exist", "whether each path exists"},
      {"move", "num", Integer, kNoItems, "", ""},
      {"move", "src_<n>", Text, "empty", "", "whether the path is gone"},
      {"move", "target_<n>", Text, "empty", "", "whether the path exists"},
      {"shortcut", "num", Integer, kNoItems, "", ""},
      {"shortcut", "shortcut_<n>", Text, "empty", "", "the shortcut's target path"},
      {"shortcut", "target_<n>", Text, "empty", "", "whether the shortcut file exists"},
      {"delete", "num", Integer, kNoItems, "", ""},
      {"delete", "item_<n>", Text, "empty", "", "the names of the Recycle Bin's items"},
      {"attr", "items", List, "no attributes", "", ""},
  };
  // Taken from the table, so a new attribute gets its path key here by itself; its attr_ score key
  // is written out by hand below.
  for (const WindowsAttribute& attribute : kAttributes)
    keys.push_back({"attr", attribute.name, List, "no paths", attribute.name, "each path's attributes"});
  keys.insert(keys.end(), {
      {"content", "num", Integer, kNoItems, "", ""},
      {"content", "fn<n>", Text, "empty", "content", "the file's text (a .doc file read through Word)"},
      {"content", "content<n>", Text, "empty", "", "the file's text without blanks at its ends"},
      {"score", "if_exist_item_<n>", Points, "1", "", ""},
      {"score", "move_src_<n>", Points, "1", "", ""},
      {"score", "move", Points, kNothing, "", ""},
      {"score", "shortcut_<n>", Points, "1", "", ""},
      {"score", "shortcut", Points, kNothing, "", ""},
      {"score", "delete_item_<n>", Points, "1", "", ""},
      {"score", "attr_hide", Points, "1", "", ""},
      {"score", "attr_system", Points, "1", "", ""},
      {"score", "attr_readonly", Points, "1", "", ""},
      {"score", "attr_archive", Points, "1", "", ""},
      {"score", "attr", Points, kNothing, "", ""},
      {"score", "content_fn<n>", Points, "1", "", ""},
  });
  return keys;
}

}  // namespace

std::span<const std::string_view> WindowsFamilies() { return kFamilies; }
std::span<const WindowsAttribute> WindowsAttributes() { return kAttributes; }

// Matches the exact name and returns null for an unknown one, which callers must test. The pointer
// leads into static data and stays valid.
const WindowsAttribute* FindWindowsAttribute(std::string_view name) {
  for (const WindowsAttribute& attribute : kAttributes)
    if (attribute.name == name) return &attribute;
  return nullptr;
}

const std::vector<CriteriaKey>& WindowsCriteriaKeys() {
  // Built on the first call and shared afterwards, so the returned reference remains usable until
  // the program ends.
  static const std::vector<CriteriaKey> keys = Keys();
  return keys;
}
