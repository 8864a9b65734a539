/*
 * Drafts a criteria INI text from a model answer: it reads the document through Word or Excel
 * automation and writes the values found under the keys of the scorers' own rule tables. Each
 * entry point opens the file, lets the drafting functions fill a Draft section by section, and
 * returns the finished text. A Draft keeps the running total beside the text, so all_score matches
 * the points counted. Word's points keys stand in the rule sections, while Excel's are gathered
 * for [score], which is why ExcelDraft works with two Drafts and a separate list of keys.
 */
#include "authoring/criteria_draft.h"

#include <algorithm>
#include <map>
#include <vector>

#include "base/mbcs.h"
#include "automation/automation_error.h"
#include "automation/excel_session.h"
#include "scorers/excel/excel_values.h"
#include "scorers/word/word_paragraph_values.h"
#include "automation/word_session.h"
#include "scorers/excel/excel_rule_table.h"
#include "scorers/word/word_rule_table.h"
#include "scorers/word/word_table_rules.h"

namespace {

// An INI text built section by section; every points key written through Points() counts one point
// towards all_score, and so does Count() for a point no key names.
class Draft {
 public:
  void Section(const std::string& name) { text_ += "[" + name + "]\r\n"; }
  void Key(const std::string& key, const std::string& value) { text_ += key + "=" + value + "\r\n"; }
  void Points(const std::string& key) {
    Key(key, "1");
    Count();
  }
  void Count() { ++total_; }
  const std::string& Body() const { return text_; }
  // The whole file: a note, [score] with all_score and `scoreKeys` (Excel keeps its points there; Word in
  // the rule sections), [msg] path, then the sections.
  std::string Text(const std::string& scoreKeys = "") const {
    // The total is read at this moment, so everything that counts a point must be drafted before
    // the call. Two Points() calls and one Count() give all_score=3.
    return "; Criteria drafted from a model answer: delete what the question does not ask, set the points\r\n"
           "; and all_score, and name the message-text file below score/info/.\r\n"
           "[score]\r\nall_score=" + std::to_string(total_) + "\r\n" + scoreKeys + "[msg]\r\npath=\r\n" + text_;
  }

 private:
  std::string text_;
  int total_ = 0;
};

// A value that an INI file gives back unchanged: one line, no blanks or quotes at its ends.
bool Writable(std::string_view value) {
  if (value.empty() || value != TrimBlanks(value)) return false;
  // The cast is needed because the bytes of Chinese text lie above 0x7F; as a signed char they
  // would be negative and pass for control characters.
  if (std::any_of(value.begin(), value.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; })) return false;
  // Only a matching pair of quotes is refused, since INI reading strips such a pair. The size test
  // lets a single quote character through, which would otherwise match itself.
  return !(value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front());
}

// The opening text of a paragraph: its first characters, at most 12 bytes, never half a character.
std::string Opening(const std::string& text) {
  size_t end = 0;
  while (end < text.size()) {
    // A double-byte character is taken whole or not at all. After 11 single bytes, a two-byte
    // character would make next 13, so the opening ends at 11; six two-byte characters fill the 12
    // exactly.
    size_t next = end + (IsLeadByte(text[end]) ? 2 : 1);
    if (next > 12 || static_cast<unsigned char>(text[end]) < 0x20) break;
    end = next;
  }
  // Cutting the text can leave a blank at the end, so it is trimmed after the cut. An empty result
  // tells DraftParagraphs that this paragraph cannot be matched by its text.
  std::string opening(TrimBlanks(text.substr(0, end)));
  return Writable(opening) ? opening : std::string();
}

// ---- Word

// The paragraph's first inline picture as the picture rule compares it.
void DraftPicture(Draft& draft, WordRange& range) {
  std::unique_ptr<WordInlineShapes> shapes = range.InlineShapes();
  if (shapes->Count() == 0) return;
  std::unique_ptr<WordInlineShape> shape = shapes->Item(1);
  draft.Key("picture", "1");
  draft.Key("itemindex", "1");
  draft.Points(std::string(FindParagraphRule("itemindex").score));
  // Width and brightness are written without points of their own; a picture adds two points, one
  // for itemindex and one for pheight.
  draft.Key("pwidth", Format("%f", static_cast<double>(shape->Width())));
  draft.Key("pbrightless", Format("%f", static_cast<double>(shape->PictureFormat()->Brightness())));
  std::string height = Format("%f", static_cast<double>(shape->Height()));
  if (!Writable(height)) return;
  draft.Key("pheight", height);
  draft.Points(std::string(FindParagraphRule("pheight").score));
}

// Every rule of the paragraph's section, with the values the paragraph has.
void DraftParagraph(Draft& draft, const std::string& section, const ParagraphValues& values, WordRange& range) {
  draft.Section(section);
  auto write = [&](const ParagraphRule& rule, const std::string& value) {
    // Key and point are dropped together, so all_score never counts a rule whose value could not
    // be written.
    if (!Writable(value)) return;
    draft.Key(std::string(rule.key), value);
    draft.Points(std::string(rule.score));
  };
  for (const ParagraphRule& rule : WordParagraphRules()) {
    switch (rule.check) {
      case ParagraphCheck::Text: write(rule, values.*rule.text); break;
      case ParagraphCheck::Integer: write(rule, std::to_string(values.*rule.integer)); break;
      case ParagraphCheck::Spaces:
        // The spacebefore key goes in without a point; the one point belongs to the rule's own
        // value, written next.
        draft.Key("spacebefore", values.spaceBefore);
        write(rule, values.*rule.text);
        break;
      // The length is in bytes, so a double-byte character counts as two.
      case ParagraphCheck::Length: write(rule, std::to_string(values.text.size())); break;
      case ParagraphCheck::Picture: DraftPicture(draft, range); break;
      // Rules of these two kinds put neither a key nor a point into the draft.
      case ParagraphCheck::Token:
      case ParagraphCheck::Part: break;
    }
  }
}

// The paragraphs the rules examine (from the second on, not empty); with a table in the document the
// rules stop at the first matched one, so only that one is drafted.
void DraftParagraphs(Draft& draft, WordSelection& selection, bool hasTable) {
  std::unique_ptr<WordParagraphs> paragraphs = selection.Paragraphs();
  int count = paragraphs->Count();
  // Holds one entry for each non-empty paragraph seen, with an empty text where the opening cannot
  // be written. Its size is therefore the number of the current paragraph: if paragraph 2 has
  // text, 3 is empty and 4 has text, they become p1 and p2.
  std::vector<std::string> openings;
  for (int k = 2; k <= count; ++k) {
    std::unique_ptr<WordParagraph> paragraph = paragraphs->Item(k);
    std::unique_ptr<WordRange> range = paragraph->Range();
    ParagraphValues values;
    values.text = ParagraphText(*range);
    if (values.text.empty()) continue;
    std::string opening = Opening(values.text);
    openings.push_back(opening);
    if (opening.empty()) continue;
    // The remaining values are read only now, so paragraphs that will not be drafted cost no
    // further automation calls.
    ReadParagraphValues(*paragraph, *range, values);
    DraftParagraph(draft, std::string("p").append(std::to_string(openings.size())), values, *range);
    if (hasTable) break;
  }
  // A paragraph whose opening cannot be written still counts towards num; it just matches nothing.
  draft.Section("paragraph");
  draft.Key("title", "0");
  draft.Key("num", std::to_string(openings.size()));
  // n + 1 is the number DraftParagraph's section received, so the key p2 here belongs to the
  // section [p2]. Gaps stay where an opening was empty.
  for (size_t n = 0; n < openings.size(); ++n)
    if (!openings[n].empty()) draft.Key(std::string("p").append(std::to_string(n + 1)), openings[n]);
  draft.Points("score_num");
}

// The first table: its counts and border, and every cell's text as a cell rule.
void DraftTable(Draft& draft, WordTable& table) {
  std::unique_ptr<WordRows> rows = table.Rows();
  std::unique_ptr<WordBorder> border = table.Borders()->Item(1);
  draft.Section("table");
  // The measures read through these objects, so rows and border must outlive the loop below.
  WordTableObjects objects{table, *rows, *border};
  for (const WordTableMeasure& measure : WordTableMeasures()) {
    draft.Key(std::string(measure.key), std::to_string(measure.read(objects)));
    draft.Points(std::string(measure.score));
  }
  // The cells are gathered first because [cell] has to list them all in check before their own
  // sections follow.
  std::vector<std::pair<std::string, std::string>> cells;
  for (int i = 1; i <= rows->Count(); ++i) {
    std::unique_ptr<WordCells> row = rows->Item(i)->Cells();
    // The count is taken from each row, so rows with different numbers of cells are read to their
    // own ends.
    for (int j = 1; j <= row->Count(); ++j) {
      std::string text(TrimBlanks(ReadCellAttributes(*row->Item(j))["text"]));
      if (Writable(text)) cells.push_back({std::to_string(i) + "-" + std::to_string(j), text});
    }
  }
  if (cells.empty()) return;
  std::string check;
  // Cells 1-1 and 2-3 give check=1-1,2-3 and the sections [rc1-1] and [rc2-3]. Cells without a
  // writable text appear in neither place.
  for (const auto& [cell, text] : cells) check += (check.empty() ? "" : ",") + cell;
  draft.Section("cell");
  draft.Key("check", check);
  for (const auto& [cell, text] : cells) {
    draft.Section("rc" + cell);
    draft.Key("text", text);
    draft.Points("score_text");
  }
}

// ---- Excel

// The most frequent value, or empty.
std::string MostFrequent(const std::vector<std::string>& values) {
  std::map<std::string, int> counts;
  for (const std::string& value : values) ++counts[value];
  // The map is sorted and max_element keeps the first of equal counts, so a tie goes to the value
  // that sorts first: 10, 12, 12, 10 gives 10.
  auto best = std::max_element(counts.begin(), counts.end(),
                               [](const auto& a, const auto& b) { return a.second < b.second; });
  return best == counts.end() ? std::string() : best->first;
}

// Position a in values belongs to attribute a of ExcelTableFormat(); DraftTable relies on this
// when it compares cells and picks key names.
struct CellFormat {
  std::string address;
  std::vector<std::string> values;  // in the order of ExcelTableFormat()
};

CellFormat ReadCellFormat(ExcelRange& cell, const std::string& address) {
  ExcelCellReader reader(cell);
  CellFormat format{address, {}};
  for (const ExcelCellRule& rule : ExcelTableFormat()) format.values.push_back(CellValueText(rule, reader));
  return format;
}

// Drafts one worksheet and the workbook's active chart. Text() appends to the members as it goes,
// so it is meant for one call per object; a second would repeat the sections and count their
// points again.
class ExcelDraft {
 public:
  ExcelDraft(ExcelWorkbook& workbook, ExcelWorksheet& sheet) : workbook_(workbook), sheet_(sheet), cells_(sheet.Cells()) {}

  std::string Text() {
    auto used = sheet_.UsedRange();
    int rows = used->Rows()->Count(), columns = used->Columns()->Count();
    sections_.Section("gloal");
    sections_.Key("row", std::to_string(rows));
    sections_.Key("col", std::to_string(columns));
    Score("gloal_row");
    Score("gloal_col");
    // Columns stop at 26 because column names here are a single letter, A to Z. With 30 used
    // columns, col still says 30, but cells are read only through Z.
    int firstRow = 1, lastColumn = std::min(columns, 26);
    // A first row with one text only is the title.
    std::vector<int> titleColumns;
    for (int j = 1; j <= lastColumn; ++j)
      if (!CellText(*cells_->Item(1, j)).empty()) titleColumns.push_back(j);
    // The title needs a row below it; in a sheet of one row, that row is drafted as the table.
    // With five rows and text only in A1 of the first, the title is A1 and the table starts at row
    // 2.
    if (titleColumns.size() == 1 && rows > 1 && Writable(CellText(*cells_->Item(1, titleColumns[0])))) {
      DraftTitle(titleColumns[0], lastColumn);
      firstRow = 2;
    }
    DraftTable(firstRow, rows, lastColumn);
    DraftChart();
    // Written last because the drafting calls above fill families_ as they find each part; the
    // list is complete only now.
    draft_.Section("items");
    for (const std::string& family : families_) draft_.Key(family, "1");
    // Only draft_ counts points, so the header comes from it and the rule sections are appended as
    // plain text after [items].
    return draft_.Text(scoreKeys_) + sections_.Body();
  }

 private:
  // A points key of [score], written there with 1 point.
  void Score(const std::string& key) {
    scoreKeys_ += key + "=1\r\n";
    draft_.Count();
  }

  void DraftTitle(int column, int lastColumn) {
    families_.push_back("title");
    auto title = cells_->Item(1, column);
    sections_.Section("title");
    sections_.Key("row_num", "1");
    sections_.Key("col_num", std::to_string(column));
    // Automation writes true as -1. With A1 to D1 merged, the loop steps merged from 1 to 4 and
    // merge_num becomes 4. A title that begins in a later column gets no merge keys.
    if (column == 1 && title->MergeCells() == -1) {
      int merged = 1;
      while (merged < lastColumn && cells_->Item(1, merged + 1)->MergeCells() == -1) ++merged;
      if (merged > 1) {
        sections_.Key("merge", "-1");
        sections_.Key("merge_num", std::to_string(merged));
        Score("title_merge");
      }
    }
    sections_.Key("content", CellText(*title));
    Score("title_content");
    ExcelCellReader reader(*title);
    for (const ExcelCellRule& rule : ExcelTitleRules()) {
      std::string value = CellValueText(rule, reader);
      if (!Writable(value)) continue;
      sections_.Key(std::string(rule.key), value);
      Score("title_" + std::string(rule.key));
    }
    // One more point for the title as a whole, beside those for its parts.
    Score("title");
  }

  // Every cell's text, the common format (the most frequent value of each attribute) with the cells that
  // differ from it as exception cells, the column widths, and the range's border.
  void DraftTable(int first, int last, int lastColumn) {
    if (last < first) return;
    families_.push_back("content");
    sections_.Section("content");
    sections_.Key("start", std::to_string(first));
    sections_.Key("end", std::to_string(last));
    sections_.Key("col_start", "1");
    sections_.Key("col_end", std::to_string(lastColumn));
    std::vector<CellFormat> formats;
    for (int r = first; r <= last; ++r) {
      for (int j = 1; j <= lastColumn; ++j) {
        auto cell = cells_->Item(r, j);
        std::string text = CellText(*cell), address = CellAddress(r, j);
        // Blank cells get no key and no format, so they cannot sway the common format.
        if (text.empty()) continue;
        sections_.Key(address, text);
        formats.push_back(ReadCellFormat(*cell, address));
      }
    }
    Score("content_content");
    std::span<const ExcelCellRule> attributes = ExcelTableFormat();
    std::vector<std::string> common(attributes.size());
    // Each attribute is settled on its own, so the common format may be a combination that no
    // single cell has; every cell is then an exception.
    for (size_t a = 0; a < attributes.size(); ++a) {
      std::vector<std::string> values;
      for (const CellFormat& format : formats) values.push_back(format.values[a]);
      common[a] = MostFrequent(values);
      if (Writable(common[a])) sections_.Key(std::string(attributes[a].key), common[a]);
    }
    std::string exceptions;
    for (const CellFormat& format : formats) {
      // One differing attribute is enough to make a cell an exception. Its section keys then give
      // all its writable attributes, not just the differing one, under names such as B3_ and the
      // attribute's key.
      if (format.values == common) continue;
      exceptions += (exceptions.empty() ? "" : ",") + format.address;
      for (size_t a = 0; a < attributes.size(); ++a)
        if (Writable(format.values[a])) sections_.Key(format.address + "_" + std::string(attributes[a].key), format.values[a]);
    }
    if (!formats.empty()) Score("content_format");
    if (!exceptions.empty()) {
      sections_.Key("exception", exceptions);
      Score("content_exception");
      Score("content_format_exception");
    }
    // One cell per column is enough, since the cells of a column share its width. All the widths
    // together count one point.
    for (int j = 1; j <= lastColumn; ++j)
      sections_.Key(std::string(1, ColumnLetter(j)) + "_width", WidthText(cells_->Item(first, j)->Width()));
    Score("content_width");
    DraftBorder(CellAddress(first, 1), CellAddress(last, lastColumn));
  }

  void DraftBorder(const std::string& start, const std::string& end) {
    auto borders = sheet_.Range(start, end)->Borders();
    auto bottom = borders->Item(EXCEL_EDGE_BOTTOM), right = borders->Item(EXCEL_EDGE_RIGHT);
    families_.push_back("border");
    sections_.Section("border");
    sections_.Key("start", start);
    sections_.Key("end", end);
    // The bottom and right edges stand for the whole border. A value is written only where both
    // agree; colors are compared in the text form that would be written.
    if (ColorText(bottom->Color()) == ColorText(right->Color())) sections_.Key("color", ColorText(bottom->Color()));
    if (bottom->Weight() == right->Weight()) sections_.Key("width", std::to_string(bottom->Weight()));
    if (bottom->LineStyle() == right->LineStyle()) sections_.Key("line_style", std::to_string(bottom->LineStyle()));
    Score("border");
  }

  void DraftChart() {
    // Without an active chart there is no chart section, no family and no point.
    auto chart = workbook_.ActiveChart();
    if (!chart) return;
    families_.push_back("chart");
    sections_.Section("chart");
    sections_.Key("type", std::to_string(chart->Type()));
    std::vector<std::unique_ptr<ExcelSeries>> series;
    // Excel has no series count here: series are taken until one is missing.
    for (int i = 1; i <= 255; ++i) {
      try {
        series.push_back(chart->SeriesCollection(i));
      } catch (const AutomationError&) {
        break;
      }
    }
    sections_.Key("series_num", std::to_string(series.size()));
    // A chart without series keeps its type and series_num=0 but adds no points.
    if (series.empty()) return;
    int labels = 0;
    for (size_t i = 0; i < series.size(); ++i) {
      sections_.Key("series_" + std::to_string(i + 1), series[i]->Name());
      sections_.Key("series_formula_" + std::to_string(i + 1), series[i]->Formula());
      // Keeps the first value that is not zero, so one series with labels is enough to set
      // data_label.
      if (labels == 0) labels = series[i]->HasDataLabels();
    }
    draft_.Count();  // the fixed point for matching series names
    sections_.Key("data_label", std::to_string(labels));
    Score("chart_data_label");
    Score("chart_content");
    sections_.Key("has_legend", std::to_string(chart->HasLegend()));
    // The key is written either way, but the point counts only when the chart has a legend; the
    // data table below works alike.
    if (chart->HasLegend() != 0) Score("chart_has_legend");
    sections_.Key("data_table", std::to_string(chart->HasDataTable()));
    if (chart->HasDataTable() != 0) Score("chart_data_table");
    if (chart->HasTitle()) {
      sections_.Key("title", chart->ChartTitle()->Caption());
      Score("chart_title");
    }
  }

  ExcelWorkbook& workbook_;
  ExcelWorksheet& sheet_;
  std::unique_ptr<ExcelRange> cells_;
  Draft draft_;            // counts the points; its own text holds [items]
  Draft sections_;         // the rule sections (only its body is used)
  std::string scoreKeys_;  // the [score] points keys
  std::vector<std::string> families_;
};

}  // namespace

std::string DraftWordCriteria(WordSession& word, const std::string& documentPath) {
  Draft draft;
  {
    std::unique_ptr<WordDocument> document = word.Documents()->Add(documentPath);
    std::unique_ptr<WordSelection> selection = word.Selection();
    // The selection must cover the whole text first, because the tables and paragraphs are then
    // taken from it.
    selection->WholeStory();
    std::unique_ptr<WordTables> tables = selection->Tables();
    bool hasTable = tables->Count() > 0;
    // Only the first table is drafted. hasTable also goes to DraftParagraphs, where it limits the
    // draft to one paragraph.
    if (hasTable) DraftTable(draft, *tables->Item(1));
    DraftParagraphs(draft, *selection, hasTable);
  }
  return draft.Text();
}

std::string DraftExcelCriteria(ExcelSession& excel, const std::string& workbookPath) {
  auto workbooks = excel.Workbooks();
  auto workbook = workbooks->Open(workbookPath);
  // Declared outside the block so that the text outlives the sheet and the ExcelDraft, which are
  // released before the workbook closes.
  std::string text;
  {
    auto sheet = workbook->ActiveSheet();
    text = ExcelDraft(*workbook, *sheet).Text();
  }
  workbook->Close(workbookPath);
  workbooks->Close();
  // Ends the caller's Excel application as well, so the session cannot serve another draft
  // afterwards; DraftWordCriteria makes no such call.
  excel.Quit();
  return text;
}
