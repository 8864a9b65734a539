/*
 * Holds the Word scorer's checks as three constant tables, for paragraph rules, cell attributes
 * and table measures, and builds the list of criteria keys. ApplyParagraphRules walks the
 * paragraph table from top to bottom, while cell attributes and table measures carry a function
 * that reads their value from the Word objects passed in. The Find functions look up a single
 * entry by name and throw when there is none. A new paragraph rule or table measure enters the key
 * list by itself, but the other keys are written out in Keys and need an edit there.
 */
#include "scorers/word/word_rule_table.h"

#include <stdexcept>

#include "base/texts.h"
#include "scorers/word/word_criteria.h"

namespace {

using enum KeyForm;
using Check = ParagraphCheck;
using V = ParagraphValues;

// The order of the rows is the order in which points and feedback items arise. A Text row needs
// its text member and an Integer row its integer member, since SectionRules reads through that
// pointer without testing it; integer rows therefore pass nullptr in the text position first. The
// length, token and picture rules name their keys and score keys themselves, so a change to
// wcount, score_tokennumber or score_itenindex here must be made in those rules too.
constexpr ParagraphRule kParagraphRules[] = {
    {"size", Decimal, Check::Text, "Font.Size", "size", "score_size", &V::size},
    {"kerning", Decimal, Check::Text, "Font.Kerning", "kerning", "score_kerning", &V::kerning},
    {"spacing", Decimal, Check::Text, "Font.Spacing", "spacing", "score_spacing", &V::spacing},
    {"fontname", Text, Check::Text, "Font.Name", "font", "score_fontname", &V::fontName},
    {"emboss", Integer, Check::Integer, "Font.Emboss", "emboss", "score_emboss", nullptr, &V::emboss},
    {"color", Colour, Check::Text, "Font.Color", "color", "score_color", &V::color},
    {"leftindent", Decimal, Check::Text, "Paragraph.LeftIndent", "leftindent", "score_leftindent", &V::leftIndent},
    {"rightindent", Decimal, Check::Text, "Paragraph.RightIndent", "rightindent", "score_rightindent", &V::rightIndent},
    {"alignment", Integer, Check::Integer, "Paragraph.Alignment", "align", "score_alignment", nullptr, &V::alignment},
    {"spaceafter", Decimal, Check::Spaces, "Paragraph.SpaceAfter and SpaceBefore", "space", "score_spaceafter", &V::spaceAfter},
    {"spacebefore", Decimal, Check::Part, "Paragraph.SpaceBefore", "space", "", &V::spaceBefore},
    {"linespace", Decimal, Check::Text, "Paragraph.LineSpacing", "space", "score_linespace", &V::lineSpacing},
    {"firstlineindent", Decimal, Check::Text, "Paragraph.FirstLineIndent", "indent", "score_firstlineindent",
     &V::firstLineIndent, nullptr, WORD_FIRST_LINE},
    {"wcount", Integer, Check::Length, "the text's length in bytes", "", "score_wcount"},
    {"scaling", Integer, Check::Integer, "Font.Scaling", "scaling", "score_scaling", nullptr, &V::scaling},
    {"underline", Integer, Check::Integer, "Font.Underline", "underline", "score_underline", nullptr, &V::underline},
    {"texture", Integer, Check::Integer, "Font.Shading.Texture", "texture", "score_texture", nullptr, &V::texture},
    {"texture_bgp", Integer, Check::Integer, "Font.Shading.BackgroundPatternColorIndex", "texture_bgp",
     "score_texture_bgp", nullptr, &V::backgroundPattern},
    {"texture_fgp", Integer, Check::Integer, "Font.Shading.ForegroundPatternColorIndex", "texture_fgp",
     "score_texture_fgp", nullptr, &V::foregroundPattern},
    {"bold", Integer, Check::Integer, "Font.Bold", "bold", "score_bold", nullptr, &V::bold},
    {"italic", Integer, Check::Integer, "Range.Italic", "italic", "score_italic", nullptr, &V::italic},
    {"token", Text, Check::Part, "the text", "", ""},
    {"tokennumber", Integer, Check::Token, "occurrences of token in the text", "", "score_tokennumber"},
    {"picture", Integer, Check::Picture, "InlineShapes", "picture", ""},
    {"itemindex", Integer, Check::Part, "InlineShapes.Count", "picture", "score_itenindex"},
    {"pwidth", Decimal, Check::Part, "InlineShape.Width", "picture", ""},
    {"pheight", Decimal, Check::Part, "InlineShape.Height", "picture", "score_pheight"},
    {"pbrightless", Decimal, Check::Part, "InlineShape.PictureFormat.Brightness", "picture", ""},
};

std::string Measure(float value) { return Format("%f", static_cast<double>(value)); }

// Each function returns text, also for the integer attributes: a bold value of 1 reads "1" here,
// while ParagraphValues keeps bold as an int. Measurements have six decimals, and the "%6f" of
// size gives the same text as "%f", such as "12.000000", because the width of 6 is already
// exceeded.
constexpr WordCellAttribute kCellAttributes[] = {
    {"alignment", IntegerText, "Cell.Range.ParagraphFormat.Alignment",
     [](WordCellObjects& c) { return Format("%d", c.range.ParagraphFormat()->Alignment()); }},
    {"bold", IntegerText, "Cell.Range.Font.Bold", [](WordCellObjects& c) { return Format("%d", c.font.Bold()); }},
    {"color", Colour, "Cell.Range.Font.Color", [](WordCellObjects& c) { return Format("%06x", c.font.Color()); }},
    {"height", Decimal, "Cell.Height", [](WordCellObjects& c) { return Measure(c.cell.Height()); }},
    {"italic", IntegerText, "Cell.Range.Font.Italic", [](WordCellObjects& c) { return Format("%d", c.font.Italic()); }},
    {"name", Text, "Cell.Range.Font.Name", [](WordCellObjects& c) { return c.font.Name(); }},
    {"size", Decimal, "Cell.Range.Font.Size",
     [](WordCellObjects& c) { return Format("%6f", static_cast<double>(c.font.Size())); }},
    {"text", Text, "Cell.Range.Text without its end-of-cell marks",
     [](WordCellObjects& c) {
       std::string text = c.range.Text();
       // Only the marks at both ends are cut; one between other characters stays. For "\aAb\a"
       // first is 1 and the last other character is at 2, so the length is 2 - 1 + 1 = 2 and the
       // result "Ab".
       size_t first = text.find_first_not_of('\a');
       // A text that is empty or holds nothing but marks has no such position, and substr would
       // throw std::out_of_range if it were given npos.
       if (first == std::string::npos) return std::string();
       return text.substr(first, text.find_last_not_of('\a') - first + 1);
     }},
    {"texture", IntegerText, "Cell.Shading.Texture", [](WordCellObjects& c) { return Format("%d", c.shading.Texture()); }},
    {"texture_bgp", IntegerText, "Cell.Shading.BackgroundPatternColorIndex",
     [](WordCellObjects& c) { return Format("%d", c.shading.BackgroundPatternColorIndex()); }},
    {"texture_fgp", IntegerText, "Cell.Shading.ForegroundPatternColorIndex",
     [](WordCellObjects& c) { return Format("%d", c.shading.ForegroundPatternColorIndex()); }},
    {"width", Decimal, "Cell.Width", [](WordCellObjects& c) { return Measure(c.cell.Width()); }},
};

// The score key is stored rather than formed from the key, because the two do not always
// correspond: b_color goes with score_color and b_width with score_width.
constexpr WordTableMeasure kTableMeasures[] = {
    {"column", "score_column", "Table.Columns.Count", [](WordTableObjects& t) { return t.table.Columns()->Count(); }},
    {"row", "score_row", "Table.Rows.Count", [](WordTableObjects& t) { return t.rows.Count(); }},
    {"b_color", "score_color", "Table.Borders(1).ColorIndex", [](WordTableObjects& t) { return t.border.ColorIndex(); }},
    {"b_width", "score_width", "Table.Borders(1).LineWidth", [](WordTableObjects& t) { return t.border.LineWidth(); }},
};

// The entry of `name` in one of the tables; the scorers ask only for names the tables hold.
template <typename Entry, size_t N>
const Entry& Find(const Entry (&table)[N], std::string_view Entry::*name, std::string_view wanted) {
  // The result refers to the table entry itself, so callers may keep it, or the views in it, for
  // as long as the program runs.
  for (const Entry& entry : table)
    if (entry.*name == wanted) return entry;
  // A key renamed in a table but not in the rule that asks for it compiles and ends here at run
  // time, for example when ApplyLengthRule looks up wcount.
  throw std::logic_error("the Word rule table has no " + std::string(wanted));
}

std::vector<CriteriaKey> Keys() {
  // The defaults are descriptive texts and do not drive the scoring. The "10" here repeats the
  // fallback in ScoreWord, and the "1" and "20" of title and num further down repeat those in
  // RunParagraphRules, so a changed fallback must be changed in both places.
  std::vector<CriteriaKey> keys = {
      {"score", "all_score", Integer, "10", "", ""},
      {"msg", "path", Text, "no message texts", "", ""},
  };
  for (const WordTableMeasure& measure : kTableMeasures)
    keys.push_back({"table", measure.key, Integer, KEY_OFF, "", measure.reads});
  // A second pass over the same table puts the four score keys after the four measure keys instead
  // of pairing them.
  for (const WordTableMeasure& measure : kTableMeasures) keys.push_back({"table", measure.score, Number, "0", "", ""});
  keys.insert(keys.end(), {
      {"row", "check", List, "no row rules", "", ""},
      {"row", "<n>_score", Number, "0", "", ""},
      {"column", "check", List, "no column rules", "", ""},
      {"column", "<n>_score", Number, "0", "", ""},
      {"cell", "check", List, "no cell rules", "", ""},
      {"paragraph", "title", Integer, "1", "", ""},
      {"paragraph", "num", Integer, "20", "", "the number of text paragraphs after the first"},
      {"paragraph", "p<n>", Text, "no criteria paragraph", "", "the paragraph's opening text"},
      {"paragraph", "score_num", Number, "no paragraph-count rule", "", ""},
      {"row", "<n>_<attribute>", CellValue, KEY_OFF, "<attribute>", "the attribute of every cell of the row"},
      {"column", "<n>_<attribute>", CellValue, KEY_OFF, "<attribute>", "the attribute of every cell of the column"},
      {"rc<n>-<n>", "<attribute>", CellValue, KEY_OFF, "<attribute>", "the attribute of the cell"},
      {"rc<n>-<n>", "score_<attribute>", Number, "0", "", ""},
  });
  // Here a score key directly follows its rule: size is followed by score_size. Part rows are
  // listed as well, although ApplyParagraphRules skips them, because other rules read their keys.
  // A row with an empty score, such as token or pwidth, adds one key only.
  for (const ParagraphRule& rule : kParagraphRules) {
    keys.push_back({"p<n>", rule.key, rule.form, KEY_OFF, rule.message, rule.reads});
    if (!rule.score.empty()) keys.push_back({"p<n>", rule.score, Number, "0", "", ""});
  }
  return keys;
}

}  // namespace

const ParagraphRule& FindParagraphRule(std::string_view key) { return Find(kParagraphRules, &ParagraphRule::key, key); }
const WordCellAttribute& FindCellAttribute(std::string_view name) {
  return Find(kCellAttributes, &WordCellAttribute::name, name);
}
const WordTableMeasure& FindTableMeasure(std::string_view key) { return Find(kTableMeasures, &WordTableMeasure::key, key); }

// The span points at the constant table, so it stays valid and costs no copy.
std::span<const ParagraphRule> WordParagraphRules() { return kParagraphRules; }

std::span<const WordCellAttribute> WordCellAttributes() { return kCellAttributes; }
std::span<const WordTableMeasure> WordTableMeasures() { return kTableMeasures; }

const std::vector<CriteriaKey>& WordCriteriaKeys() {
  // The list is built on the first call and kept until the program ends; later calls return the
  // same vector, and the language makes a concurrent first call wait for it.
  static const std::vector<CriteriaKey> keys = Keys();
  return keys;
}
