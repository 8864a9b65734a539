#include "authoring/criteria_keys.h"

#include <algorithm>
#include <cctype>

namespace {

using enum KeyForm;

constexpr std::string_view kOff = "no check";
constexpr std::string_view kNothing = "adds nothing";

// The attributes a Word table cell is compared on, in the order they are checked.
constexpr WordCellAttribute kWordCellAttributes[] = {
    {"alignment", IntegerText}, {"bold", IntegerText}, {"color", Colour},          {"height", Decimal},
    {"italic", IntegerText},    {"name", Text},        {"size", Decimal},          {"text", Text},
    {"texture", IntegerText},   {"texture_bgp", IntegerText}, {"texture_fgp", IntegerText}, {"width", Decimal},
};

std::vector<CriteriaKey> WordKeys() {
  std::vector<CriteriaKey> keys = {
      {"score", "all_score", Integer, "10", ""},
      {"msg", "path", Text, "no message texts", ""},
      {"table", "column", Integer, kOff, ""},
      {"table", "row", Integer, kOff, ""},
      {"table", "b_color", Integer, kOff, ""},
      {"table", "b_width", Integer, kOff, ""},
      {"table", "score_column", Number, "0", ""},
      {"table", "score_row", Number, "0", ""},
      {"table", "score_color", Number, "0", ""},
      {"table", "score_width", Number, "0", ""},
      {"row", "check", List, "no row rules", ""},
      {"row", "<n>_score", Number, "0", ""},
      {"column", "check", List, "no column rules", ""},
      {"column", "<n>_score", Number, "0", ""},
      {"cell", "check", List, "no cell rules", ""},
      {"paragraph", "title", Integer, "1", ""},
      {"paragraph", "num", Integer, "20", ""},
      {"paragraph", "p<n>", Text, "no criteria paragraph", ""},
      {"paragraph", "score_num", Number, "no paragraph-count rule", ""},
  };
  keys.insert(keys.end(), {
      {"row", "<n>_<attribute>", CellValue, kOff, "<attribute>"},
      {"column", "<n>_<attribute>", CellValue, kOff, "<attribute>"},
      {"rc<n>-<n>", "<attribute>", CellValue, kOff, "<attribute>"},
      {"rc<n>-<n>", "score_<attribute>", Number, "0", ""},
  });
  struct ParagraphRule {
    std::string_view key;
    KeyForm form;
    std::string_view message;
    std::string_view score;
  };
  const ParagraphRule rules[] = {
      {"size", Decimal, "size", "score_size"},
      {"kerning", Decimal, "kerning", "score_kerning"},
      {"spacing", Decimal, "spacing", "score_spacing"},
      {"fontname", Text, "font", "score_fontname"},
      {"emboss", Integer, "emboss", "score_emboss"},
      {"color", Colour, "color", "score_color"},
      {"leftindent", Decimal, "leftindent", "score_leftindent"},
      {"rightindent", Decimal, "rightindent", "score_rightindent"},
      {"alignment", Integer, "align", "score_alignment"},
      {"spaceafter", Decimal, "space", "score_spaceafter"},
      {"spacebefore", Decimal, "space", ""},
      {"linespace", Decimal, "space", "score_linespace"},
      {"firstlineindent", Decimal, "indent", "score_firstlineindent"},
      {"wcount", Integer, "", "score_wcount"},
      {"scaling", Integer, "scaling", "score_scaling"},
      {"underline", Integer, "underline", "score_underline"},
      {"texture", Integer, "texture", "score_texture"},
      {"texture_bgp", Integer, "texture_bgp", "score_texture_bgp"},
      {"texture_fgp", Integer, "texture_fgp", "score_texture_fgp"},
      {"bold", Integer, "bold", "score_bold"},
      {"italic", Integer, "italic", "score_italic"},
      {"token", Text, "", ""},
      {"tokennumber", Integer, "", "score_tokennumber"},
      {"picture", Integer, "picture", ""},
      {"itemindex", Integer, "picture", "score_itenindex"},
      {"pwidth", Decimal, "picture", ""},
      {"pheight", Decimal, "picture", "score_pheight"},
      {"pbrightless", Decimal, "picture", ""},
  };
  for (const ParagraphRule& rule : rules) {
    keys.push_back({"p<n>", rule.key, rule.form, kOff, rule.message});
    if (!rule.score.empty()) keys.push_back({"p<n>", rule.score, Number, "0", ""});
  }
  return keys;
}

std::vector<CriteriaKey> ExcelKeys() {
  std::vector<CriteriaKey> keys = {
      {"score", "all_score", Integer, "-999999", ""},
      {"msg", "path", Text, "no message texts", ""},
      {"items", "title", Integer, "family off", ""},
      {"items", "insert", Integer, "family off", ""},
      {"items", "content", Integer, "family off", ""},
      {"items", "border", Integer, "family off", ""},
      {"items", "chart", Integer, "family off", ""},
      {"gloal", "row", Integer, kOff, ""},
      {"gloal", "col", Integer, kOff, ""},
      {"title", "row_num", Integer, "error", ""},
      {"title", "col_num", Integer, "error", ""},
      {"title", "merge_num", Integer, "-999999", ""},
      {"title", "merge", Integer, kOff, "cell_merge"},
      {"title", "content", Text, "empty title expected", "title"},
      {"title", "align", Integer, kOff, "align"},
      {"title", "v_align", Integer, kOff, "v_align"},
      {"title", "font", Text, kOff, "font"},
      {"title", "color", Colour, kOff, "color"},
      {"title", "size", Integer, kOff, "size"},
      {"title", "bold", Integer, kOff, "bold"},
      {"title", "italic", Integer, kOff, "italic"},
      {"title", "underline", Integer, kOff, "underline"},
      {"insert", "row_num", Integer, "error", ""},
      {"insert", "col_num", Integer, "error", ""},
      {"insert", "msg", Text, "插入行", ""},
      {"insert", "content", Text, kOff, "content"},
      {"insert", "merge_num", Integer, "-999999", ""},
      {"insert", "merge", Integer, "insert_merge given unchecked", "cell_merge"},
      {"insert", "align", Integer, kOff, "align"},
      {"insert", "font", Text, kOff, "font"},
      {"insert", "size", Integer, kOff, "size"},
      {"insert", "color", Colour, kOff, "color"},
      {"insert", "italic", Integer, kOff, "italic"},
      {"insert", "bold", Integer, kOff, "bold"},
      {"content", "start", Integer, "error", ""},
      {"content", "end", Integer, "error", ""},
      {"content", "col_start", Integer, "error", ""},
      {"content", "col_end", Integer, "error", ""},
      {"content", "<cell>", Text, "empty cell expected", "content"},
      {"content", "color", Colour, kOff, "color"},
      {"content", "bold", IntegerText, kOff, "bold"},
      {"content", "font", Text, kOff, "font"},
      {"content", "size", IntegerText, kOff, "size"},
      {"content", "align", IntegerText, kOff, "align"},
      {"content", "italic", IntegerText, kOff, "italic"},
      {"content", "exception", List, "no exception cells", ""},
      {"content", "<cell>_color", Colour, kOff, ""},
      {"content", "<cell>_bold", IntegerText, kOff, ""},
      {"content", "<cell>_font", Text, kOff, ""},
      {"content", "<cell>_size", IntegerText, kOff, ""},
      {"content", "<cell>_align", IntegerText, kOff, ""},
      {"content", "<cell>_italic", IntegerText, kOff, ""},
      {"content", "exception_name", Text, "no effect", ""},
      {"content", "border_color", Colour, "content_border never given", "color"},
      {"content", "width", Integer, "content_border never given", "width"},
      {"content", "line_style", Integer, "content_border never given", "line_style"},
      {"content", "<letter>_width", Decimal, kOff, "width"},
      {"content", "exception_row", List, "no shading checks", ""},
      {"content", "row_<n>_colorindex", IntegerText, kOff, ""},
      {"content", "row_<n>_pattern", IntegerText, kOff, ""},
      {"delete", "row", Integer, kOff, ""},
      {"delete", "content", Text, "empty", ""},
      {"border", "start", Address, "error", ""},
      {"border", "end", Address, "error", ""},
      {"border", "color", Colour, kOff, "color"},
      {"border", "width", Integer, kOff, "width"},
      {"border", "line_style", Integer, kOff, "line_style"},
      {"chart", "type", Integer, "-1099999 (never matches)", "type"},
      {"chart", "series_num", Integer, "series not compared", ""},
      {"chart", "series_<n>", Text, "empty", "chart"},
      {"chart", "series_formula_<n>", Text, "empty", "content"},
      {"chart", "series_start", Text, "no effect", ""},
      {"chart", "series_end", Text, "no effect", ""},
      {"chart", "data_label", Integer, "1", "data_label"},
      {"chart", "has_legend", Integer, "-999999 (never matches)", "legend"},
      {"chart", "data_table", Integer, "1", "data_table"},
      {"chart", "title", Text, "empty", "title"},
  };
  const std::pair<std::string_view, std::string_view> points[] = {
      {"gloal_row", "0"}, {"gloal_col", "0"}, {"title_merge", "0"}, {"title_content", "0"},
      {"title_align", "0"}, {"title_v_align", "0"}, {"title_font", "0"}, {"title_color", "0"},
      {"title_size", "0"}, {"title_bold", "0"}, {"title_italic", "0"}, {"title_underline", "0"},
      {"title", "0"}, {"insert_content", "0"}, {"insert_merge", "0"}, {"insert_align", "0"},
      {"insert_font", "0"}, {"insert_size", "0"}, {"insert_color", "0"}, {"insert_italic", "0"},
      {"insert_bold", "0"}, {"insert", "1"}, {"content_delete", "0"}, {"content_exception", "0"},
      {"content_exception_row", "0"}, {"content_format", "0"}, {"content_format_exception", "0"},
      {"content_content", "0"}, {"content_border", "0"}, {"content_width", "0"}, {"border", "1"},
      {"chart_data_label", "1"}, {"chart_content", "1"}, {"chart_has_legend", "1"},
      {"chart_data_table", "1"}, {"chart_title", "1"},
  };
  for (const auto& [key, absent] : points) keys.push_back({"score", key, Points, absent, ""});
  return keys;
}

std::vector<CriteriaKey> WindowsKeys() {
  return {
      {"score", "all_score", Integer, "-999998 (never full marks)", ""},
      {"msg", "path", Text, "no message texts", ""},
      {"todo", "item", List, "nothing checked", ""},
      {"if_exist", "num", Integer, "no items", ""},
      {"if_exist", "item_<n>", List, "empty list (holds)", "exist"},
      {"move", "num", Integer, "no items", ""},
      {"move", "src_<n>", Text, "empty", ""},
      {"move", "target_<n>", Text, "empty", ""},
      {"shortcut", "num", Integer, "no items", ""},
      {"shortcut", "shortcut_<n>", Text, "empty", ""},
      {"shortcut", "target_<n>", Text, "empty", ""},
      {"delete", "num", Integer, "no items", ""},
      {"delete", "item_<n>", Text, "empty", ""},
      {"attr", "items", List, "no attributes", ""},
      {"attr", "hide", List, "no paths", "hide"},
      {"attr", "system", List, "no paths", "system"},
      {"attr", "readonly", List, "no paths", "readonly"},
      {"attr", "archive", List, "no paths", "archive"},
      {"content", "num", Integer, "no items", ""},
      {"content", "fn<n>", Text, "empty", "content"},
      {"content", "content<n>", Text, "empty", ""},
      {"score", "if_exist_item_<n>", Points, "1", ""},
      {"score", "move_src_<n>", Points, "1", ""},
      {"score", "move", Points, kNothing, ""},
      {"score", "shortcut_<n>", Points, "1", ""},
      {"score", "shortcut", Points, kNothing, ""},
      {"score", "delete_item_<n>", Points, "1", ""},
      {"score", "attr_hide", Points, "1", ""},
      {"score", "attr_system", Points, "1", ""},
      {"score", "attr_readonly", Points, "1", ""},
      {"score", "attr_archive", Points, "1", ""},
      {"score", "attr", Points, kNothing, ""},
      {"score", "content_fn<n>", Points, "1", ""},
  };
}

char Fold(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

size_t Distance(std::string_view a, std::string_view b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (Fold(a[i - 1]) != Fold(b[j - 1]))});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// The name with its digit runs written as <n>, so "1_blod" is compared with "<n>_bold".
std::string WithNumberPlaceholders(std::string_view name) {
  std::string out;
  for (size_t i = 0; i < name.size();) {
    if (!IsDigit(name[i])) {
      out += name[i++];
      continue;
    }
    while (i < name.size() && IsDigit(name[i])) ++i;
    out += "<n>";
  }
  return out;
}

std::string Nearest(std::string_view name, const std::vector<std::string_view>& candidates) {
  std::string shaped = WithNumberPlaceholders(name);
  std::string best;
  size_t bestDistance = std::max<size_t>(2, name.size() / 3) + 1;
  for (std::string_view candidate : candidates) {
    size_t distance = std::min(Distance(name, candidate), Distance(shaped, candidate));
    if (distance < bestDistance) {
      bestDistance = distance;
      best = candidate;
    }
  }
  return best;
}

// The attribute name at the start of `text` that leaves the rest of the text to match (the longest, so
// texture_bgp is not read as texture).
const WordCellAttribute* MatchAttribute(std::string_view text) {
  const WordCellAttribute* best = nullptr;
  for (const WordCellAttribute& attribute : kWordCellAttributes) {
    bool prefix = text.size() >= attribute.name.size() &&
                  std::equal(attribute.name.begin(), attribute.name.end(), text.begin(),
                             [](char a, char b) { return Fold(a) == Fold(b); });
    if (prefix && (!best || attribute.name.size() > best->name.size())) best = &attribute;
  }
  return best;
}

}  // namespace

std::span<const WordCellAttribute> WordCellAttributes() { return kWordCellAttributes; }

const std::vector<CriteriaKey>& CriteriaKeys(std::string_view type) {
  static const std::vector<CriteriaKey> word = WordKeys(), excel = ExcelKeys(), windows = WindowsKeys(), none;
  if (type == "word") return word;
  if (type == "excel") return excel;
  if (type == "windows") return windows;
  return none;
}

bool NameMatches(std::string_view pattern, std::string_view name) {
  size_t at = 0;
  for (size_t p = 0; p < pattern.size();) {
    auto placeholder = [&](std::string_view text) { return pattern.substr(p, text.size()) == text; };
    auto digits = [&] {
      size_t start = at;
      while (at < name.size() && IsDigit(name[at])) ++at;
      return at > start;
    };
    if (placeholder("<n>")) {
      if (!digits()) return false;
      p += 3;
    } else if (placeholder("<cell>")) {
      if (at >= name.size() || !IsLetter(name[at++]) || !digits()) return false;
      p += 6;
    } else if (placeholder("<attribute>")) {
      const WordCellAttribute* attribute = MatchAttribute(name.substr(at));
      if (!attribute) return false;
      at += attribute->name.size();
      p += 11;
    } else if (placeholder("<letter>")) {
      if (at >= name.size() || !IsLetter(name[at++])) return false;
      p += 8;
    } else {
      if (at >= name.size() || Fold(name[at]) != Fold(pattern[p])) return false;
      ++at;
      ++p;
    }
  }
  return at == name.size();
}

const CriteriaKey* FindCriteriaKey(std::string_view type, std::string_view section, std::string_view key) {
  // A literal name wins over a pattern ([content] width is not the column width <letter>_width).
  const CriteriaKey* patterned = nullptr;
  for (const CriteriaKey& entry : CriteriaKeys(type)) {
    if (!NameMatches(entry.section, section) || !NameMatches(entry.key, key)) continue;
    if (entry.key.find('<') == std::string_view::npos) return &entry;
    if (!patterned) patterned = &entry;
  }
  return patterned;
}

bool IsKnownSection(std::string_view type, std::string_view section) {
  const auto& keys = CriteriaKeys(type);
  return std::any_of(keys.begin(), keys.end(), [&](const CriteriaKey& k) { return NameMatches(k.section, section); });
}

std::string NearestSection(std::string_view type, std::string_view section) {
  std::vector<std::string_view> sections;
  for (const CriteriaKey& entry : CriteriaKeys(type)) sections.push_back(entry.section);
  return Nearest(section, sections);
}

std::string NearestKey(std::string_view type, std::string_view section, std::string_view key) {
  std::vector<std::string_view> keys;
  for (const CriteriaKey& entry : CriteriaKeys(type))
    if (NameMatches(entry.section, section)) keys.push_back(entry.key);
  return Nearest(key, keys);
}

std::string_view FormName(KeyForm form) {
  switch (form) {
    case Integer: return "integer";
    case Points: return "points (integer)";
    case Number: return "points (number as text)";
    case Text: return "text";
    case Decimal: return "measure \"%f\"";
    case Colour: return "colour \"%06x\"";
    case IntegerText: return "integer as text";
    case List: return "comma list";
    case CellValue: return "by attribute";
    default: return "cell address";
  }
}
