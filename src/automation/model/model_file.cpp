/*
 * Flattens Word and Excel models into one line of tokens and rebuilds them from it. Writer and
 * Reader are called the same way, so the Fields templates and the small helpers serve both
 * directions and keep the order equal. Only lists need separate code, since saving writes a count
 * and loading must make room for that many items. Tokens carry no names apart from a marker per
 * document or workbook, so each change to a Save method needs the same change in its Load method.
 */
#include "automation/model/model_file.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <type_traits>

namespace {

// Writes one token per value, each followed by a space. The overload is chosen by the argument's
// type, and Reader must be called with the matching type at the same place.
class Writer {
 public:
  void operator()(int value) { out_ << value << ' '; }
  void operator()(size_t value) { out_ << value << ' '; }
  void operator()(float value) { Hex(value); }
  void operator()(double value) { Hex(value); }
  // Two hex digits per byte behind an x: "Hi" becomes x4869. Spaces and line breaks in a text
  // therefore cannot split the token, and an empty text still leaves the token x. The loop
  // variable is unsigned because a negative char would index before the digits.
  void operator()(const std::string& text) {
    static const char* digits = "0123456789abcdef";
    out_ << 'x';
    for (unsigned char c : text) out_ << digits[c >> 4] << digits[c & 15];
    out_ << ' ';
  }
  // The comma fold runs from left to right, so arguments become tokens in the order given. A bool
  // must be cast to int by the caller: it would match this template better than the int overload,
  // and the call would recurse without end.
  template <typename First, typename... Rest>
  void operator()(const First& first, const Rest&... rest) {
    (*this)(first);
    ((*this)(rest), ...);
  }
  // A marker between records, written as it stands.
  void Mark(const char* name) { out_ << name << ' '; }
  std::string Text() const { return out_.str(); }

 private:
  // %a prints the exact binary value, 1.5 for example as 0x1.8p+0, so nothing is rounded on the
  // way back. A float widens to double without loss and uses the same path.
  void Hex(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%a ", value);
    out_ << text;
  }
  std::ostringstream out_;
};

class Reader {
 public:
  explicit Reader(const std::string& text) : in_(text) {}
  // The string from Token() lives until the end of the full expression, so the pointer is valid
  // throughout the conversion.
  void operator()(int& value) { value = static_cast<int>(std::strtol(Token().c_str(), nullptr, 10)); }
  void operator()(size_t& value) { value = std::strtoull(Token().c_str(), nullptr, 10); }
  void operator()(float& value) { value = static_cast<float>(std::strtod(Token().c_str(), nullptr)); }
  void operator()(double& value) { value = std::strtod(Token().c_str(), nullptr); }
  void operator()(std::string& text) {
    std::string token = Token();
    // An x and two digits per byte always make an odd length, 5 for x4869. Anything else means
    // that the token is not a text, as when reading has fallen out of step. A lone x passes and
    // gives an empty text.
    if (token.empty() || token[0] != 'x' || token.size() % 2 == 0) throw std::runtime_error("model file: bad text");
    text.clear();
    for (size_t i = 1; i < token.size(); i += 2) text.push_back(static_cast<char>(std::stoi(token.substr(i, 2), nullptr, 16)));
  }
  template <typename First, typename... Rest>
  void operator()(First& first, Rest&... rest) {
    (*this)(first);
    ((*this)(rest), ...);
  }
  // Throws at the end of the input, so a cut-off text fails instead of leaving the remaining
  // values at their defaults.
  std::string Token() {
    std::string token;
    if (!(in_ >> token)) throw std::runtime_error("model file: unexpected end");
    return token;
  }
  bool AtEnd() {
    // The space behind the last token has to be skipped first; otherwise eof() would still be
    // false after the last record and the load loops would ask for one more.
    in_ >> std::ws;
    return in_.eof();
  }

 private:
  std::istringstream in_;
};

// The stored values of one object (or of a model struct built on them), in the order of its member list:
// the same code writes (const) and reads.
#define MODEL_FILE_FIELDS(Interface)                                                                    \
  template <typename Io, typename Values>                                                               \
    requires std::is_base_of_v<Interface##Values, std::remove_const_t<Values>>                        \
  void Fields(Io& io, Values& values) {                                                                 \
    Interface##_MEMBERS(values, MODEL_FILE_FIELD, OFFICE_SKIP_CHILD, OFFICE_SKIP_ITEM, OFFICE_SKIP_CALL, \
                        OFFICE_SKIP_ID)                                                                 \
  }
// Passes one member to the Writer or Reader. Kind, Id and Default are not used, so the format
// follows the order and the types of the member lists alone, and a changed list changes both
// directions together.
#define MODEL_FILE_FIELD(values, Member, Kind, Id, Default) io(values.Member);
// Each of these lines adds a Fields overload that accepts only types built on the named Values
// struct. That is why Fields(io, cell) can be called on a model struct: its base selects the
// overload. remove_const_t lets the writer pass const objects.
MODEL_FILE_FIELDS(WordShading)
MODEL_FILE_FIELDS(WordFont)
MODEL_FILE_FIELDS(WordInlineShape)
MODEL_FILE_FIELDS(WordPictureFormat)
MODEL_FILE_FIELDS(WordParagraph)
MODEL_FILE_FIELDS(WordCell)
MODEL_FILE_FIELDS(WordBorder)
MODEL_FILE_FIELDS(ExcelFont)
MODEL_FILE_FIELDS(ExcelInterior)
MODEL_FILE_FIELDS(ExcelBorder)
MODEL_FILE_FIELDS(ExcelSeries)
MODEL_FILE_FIELDS(ExcelChartTitle)
MODEL_FILE_FIELDS(ExcelChart)

template <typename Io, typename Paragraph>
void ParagraphFields(Io& io, Paragraph& p) {
  // The text, the font and its shading each need a line of their own, as the call for the
  // paragraph covers only the stored values of the paragraph itself.
  io(p.text);
  Fields(io, p);
  Fields(io, p.font);
  Fields(io, p.font.shading);
}

// Leaves out the cell's paragraph, whose pictures need separate read and write code; callers
// handle it just before this.
template <typename Io, typename Cell>
void CellFields(Io& io, Cell& c) {
  Fields(io, c.shading);
  Fields(io, c);
}

template <typename Io, typename Cell>
void ExcelCellFields(Io& io, Cell& c) {
  // These members are named by hand, so a new one placed directly in the cell model must be added
  // here to be saved.
  io(c.text, c.horizontalAlignment, c.verticalAlignment);
  Fields(io, c.interior);
  Fields(io, c.font);
}

template <typename Io, typename Area>
void AreaFields(Io& io, Area& a) {
  io(a.top, a.left, a.bottom, a.right);
}

// The series are left to the callers, because loading has to size the list first.
template <typename Io, typename Chart>
void ChartFields(Io& io, Chart& c) {
  Fields(io, c);
  Fields(io, c.title);
}

void ReadParagraph(Reader& in, WordParagraphModel& paragraph) {
  ParagraphFields(in, paragraph);
  size_t pictures = 0;
  in(pictures);
  // Makes the pictures first, so that the loop can fill them in place.
  paragraph.pictures.resize(pictures);
  for (WordPictureModel& picture : paragraph.pictures) {
    Fields(in, picture.shape);
    Fields(in, picture.format);
  }
}

void WriteParagraph(Writer& out, const WordParagraphModel& paragraph) {
  ParagraphFields(out, paragraph);
  out(paragraph.pictures.size());
  for (const WordPictureModel& picture : paragraph.pictures) {
    Fields(out, picture.shape);
    Fields(out, picture.format);
  }
}

}  // namespace

std::string ModelFile::SaveWord(const WordModel& word) {
  Writer out;
  for (const auto& [path, document] : word.files_) {
    out.Mark("document");
    out(path, document.blocks_.size());
    for (const WordDocumentModel::Block& block : document.blocks_) {
      // The flag tells the loader what follows: 0 for a paragraph, 1 for a table. block.index is
      // not saved, since adding the blocks in the same order produces it again.
      out(static_cast<int>(block.table));
      if (!block.table) {
        WriteParagraph(out, document.paragraphs_[block.index]);
        continue;
      }
      const WordTableModel& table = document.tables_[block.index];
      Fields(out, table.border);
      out(table.rows.size());
      for (const auto& row : table.rows) {
        // Each row has its own cell count, so rows of different length survive.
        out(row.size());
        for (const WordCellModel& cell : row) {
          WriteParagraph(out, cell.paragraph);
          CellFields(out, cell);
        }
      }
    }
  }
  return out.Text();
}

void ModelFile::LoadWord(const std::string& text, WordModel& word) {
  Reader in(text);
  while (!in.AtEnd()) {
    if (in.Token() != "document") throw std::runtime_error("model file: document expected");
    std::string path;
    size_t blocks = 0;
    in(path, blocks);
    WordDocumentModel& document = word.File(path);
    for (size_t b = 0; b < blocks; ++b) {
      int isTable = 0;
      in(isTable);
      if (!isTable) {
        // Adds an empty paragraph for the block entry it creates, then fills it, text included,
        // through the returned reference.
        ReadParagraph(in, document.AddParagraph(std::string()));
        continue;
      }
      // Starts without rows, because the row count and each row's length come from the text.
      WordTableModel& table = document.AddTable(0, 0);
      size_t rows = 0;
      Fields(in, table.border);
      in(rows);
      table.rows.resize(rows);
      for (auto& row : table.rows) {
        size_t cells = 0;
        in(cells);
        row.resize(cells);
        for (WordCellModel& cell : row) {
          ReadParagraph(in, cell.paragraph);
          CellFields(in, cell);
        }
      }
    }
  }
}

// Saves the workbooks only, not the log or the running count. Each record holds cells, merged
// areas, lines, column widths and a chart flag, with a count before each list.
std::string ModelFile::SaveExcel(const ExcelModelOffice& office) {
  Writer out;
  for (const auto& [path, book] : office.workbooks) {
    const ExcelSheetModel& sheet = book.sheet;
    out.Mark("workbook");
    out(path, sheet.cells_.size());
    for (const auto& [at, cell] : sheet.cells_) {
      out(at.first, at.second);
      ExcelCellFields(out, cell);
    }
    out(sheet.merged_.size());
    for (const ExcelArea& area : sheet.merged_) AreaFields(out, area);
    out(sheet.lines_.size());
    for (const auto& [key, line] : sheet.lines_) {
      out(std::get<0>(key), std::get<1>(key), static_cast<int>(std::get<2>(key)));
      Fields(out, line);
    }
    out(sheet.widths_.size());
    for (const auto& [column, width] : sheet.widths_) out(column, width);
    out(static_cast<int>(book.activeChart.has_value()));
    // Without a chart the record ends at the flag 0; LoadExcel leaves at the same point.
    if (!book.activeChart) continue;
    ChartFields(out, *book.activeChart);
    out(book.activeChart->series.size());
    for (const ExcelSeriesValues& series : book.activeChart->series) Fields(out, series);
  }
  return out.Text();
}

void ModelFile::LoadExcel(const std::string& text, ExcelModelOffice& office) {
  Reader in(text);
  while (!in.AtEnd()) {
    if (in.Token() != "workbook") throw std::runtime_error("model file: workbook expected");
    std::string path;
    size_t count = 0;
    in(path, count);
    // Creates the workbook, or loads over one that the office already has under this path: its
    // cells, lines and widths are added to or overwritten, its merged areas replaced.
    ExcelWorkbookModel& book = office.workbooks[path];
    ExcelSheetModel& sheet = book.sheet;
    for (size_t i = 0; i < count; ++i) {
      std::pair<int, int> at;
      in(at.first, at.second);
      ExcelCellFields(in, sheet.cells_[at]);
    }
    in(count);
    sheet.merged_.resize(count);
    for (ExcelArea& area : sheet.merged_) AreaFields(in, area);
    in(count);
    for (size_t i = 0; i < count; ++i) {
      int row = 0, column = 0, vertical = 0;
      in(row, column, vertical);
      // The key must be complete before this line, since the lookup creates the entry that Fields
      // then fills.
      Fields(in, sheet.lines_[{row, column, vertical != 0}]);
    }
    in(count);
    for (size_t i = 0; i < count; ++i) {
      int column = 0;
      // Read in a call of its own: in a joint call, widths_[column] would be looked up while
      // column is still 0.
      in(column);
      in(sheet.widths_[column]);
    }
    int hasChart = 0;
    in(hasChart);
    if (!hasChart) continue;
    ExcelChartModel& chart = book.activeChart.emplace();
    ChartFields(in, chart);
    in(count);
    chart.series.resize(count);
    for (ExcelSeriesValues& series : chart.series) Fields(in, series);
  }
}
