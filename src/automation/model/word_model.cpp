/*
 * Plays Word over in-memory documents. A document keeps paragraphs and tables in separate lists,
 * and its blocks give their common order. Sessions open a document through Documents().Add, which
 * makes it the active one, and then read it through Selection(); until WholeStory is called the
 * selection shows only the start. The objects handed out keep references or pointers into the
 * model, so the model has to outlive them and should not be changed meanwhile.
 */
#include "automation/model/word_model.h"

#include <algorithm>

#include "automation/office_collection.h"
#include "automation/word_session.h"

// Rows may differ in length, so the widest one decides: rows of 2 and 3 cells give 3, and a table
// without rows gives 0.
int WordTableModel::ColumnCount() const {
  size_t widest = 0;
  for (const auto& row : rows) widest = std::max(widest, row.size());
  return static_cast<int>(widest);
}

WordParagraphModel& WordDocumentModel::AddParagraph(std::string text) {
  // The size before the paragraph is added is the index it will get, so this line must come first.
  // The third paragraph gets index 2, however many tables lie between.
  blocks_.push_back({false, paragraphs_.size()});
  paragraphs_.emplace_back().text = std::move(text);
  return paragraphs_.back();
}

WordTableModel& WordDocumentModel::AddTable(int rows, int columns) {
  // Tables are numbered apart from paragraphs, and the flag says which list the index belongs to.
  blocks_.push_back({true, tables_.size()});
  WordTableModel& table = tables_.emplace_back();
  table.rows.assign(rows, std::vector<WordCellModel>(columns));
  return table;
}

// Lists the paragraphs as Word counts them, with a parallel flag for those that end like a cell.
// Each row adds one paragraph per cell and one for its end mark, so a paragraph followed by a 2 by
// 2 table gives 1 + 2 * 3 = 7, and the closing paragraph makes 8. Results are appended, so callers
// pass empty vectors.
void WordDocumentModel::Paragraphs(std::vector<const WordParagraphModel*>& paragraphs,
                                   std::vector<bool>& cellEnds) const {
  auto add = [&](const WordParagraphModel& paragraph, bool cellEnd) {
    paragraphs.push_back(&paragraph);
    cellEnds.push_back(cellEnd);
  };
  for (const Block& block : blocks_) {
    if (!block.table) {
      add(paragraphs_[block.index], false);
      continue;
    }
    for (const auto& row : tables_[block.index].rows) {
      for (const WordCellModel& cell : row) add(cell.paragraph, true);
      add(mark_, true);
    }
  }
  // Word has a paragraph after a final table and one in an empty document. This also ensures that
  // the list is never empty, which ModelParagraphs relies on.
  if (blocks_.empty() || blocks_.back().table) add(mark_, false);
}

std::vector<const WordTableModel*> WordDocumentModel::Tables() const {
  std::vector<const WordTableModel*> tables;
  for (const WordTableModel& table : tables_) tables.push_back(&table);
  return tables;
}

namespace {

constexpr const char* PARAGRAPH_END = "\r";
// Word ends a cell's text with a carriage return and a bell character, so an empty cell reads as
// two characters and not as an empty string.
constexpr const char* CELL_END = "\r\a";

// Reads an object's properties from its stored values.
template <typename Values>
class Stored {
 public:
  explicit Stored(const Values& values) : values_(values) {}

 protected:
  template <typename Value>
  Value Read(Value Values::*field) const {
    return values_.*field;
  }
  const Values& values_;
};

class ModelShading : public WordShading, Stored<WordShadingValues> {
 public:
  using Stored::Stored;
  OFFICE_READ_PROPERTIES(WordShading)
};

class ModelFont : public WordFont, Stored<WordFontValues> {
 public:
  // The font's own values go to Stored, while the shading is a struct inside the font model and
  // gets its own reference for the child object.
  explicit ModelFont(const WordFontModel& font) : Stored(font), shading_(font.shading) {}
  OFFICE_READ_PROPERTIES(WordFont)
  std::unique_ptr<WordShading> Shading() override { return std::make_unique<ModelShading>(shading_); }

 private:
  const WordShadingValues& shading_;
};

class ModelParagraphFormat : public WordParagraphFormat {
 public:
  // Needs only the number, because the alignment is stored among the paragraph's values.
  explicit ModelParagraphFormat(int alignment) : alignment_(alignment) {}
  int Alignment() override { return alignment_; }

 private:
  int alignment_;
};

class ModelPictureFormat : public WordPictureFormat, Stored<WordPictureFormatValues> {
 public:
  using Stored::Stored;
  OFFICE_READ_PROPERTIES(WordPictureFormat)
};

class ModelInlineShape : public WordInlineShape, Stored<WordInlineShapeValues> {
 public:
  explicit ModelInlineShape(const WordPictureModel& picture) : Stored(picture.shape), format_(picture.format) {}
  OFFICE_READ_PROPERTIES(WordInlineShape)
  std::unique_ptr<WordPictureFormat> PictureFormat() override { return std::make_unique<ModelPictureFormat>(format_); }

 private:
  const WordPictureFormatValues& format_;
};

class ModelRange : public WordRange {
 public:
  // end is kept as a bare pointer, so it has to be one of the constants above or another string
  // that lives as long.
  ModelRange(const WordParagraphModel& paragraph, const char* end) : paragraph_(paragraph), end_(end) {}
  std::string Text() override { return paragraph_.text + end_; }
  // The same stored value that Font() exposes, so the two cannot disagree.
  int Italic() override { return paragraph_.font.Italic; }
  std::unique_ptr<WordFont> Font() override { return std::make_unique<ModelFont>(paragraph_.font); }
  std::unique_ptr<WordParagraphFormat> ParagraphFormat() override {
    return std::make_unique<ModelParagraphFormat>(paragraph_.Alignment);
  }
  std::unique_ptr<WordInlineShapes> InlineShapes() override {
    return MakeCollection<WordInlineShapes>(
        paragraph_.pictures, [](const WordPictureModel& p) { return std::make_unique<ModelInlineShape>(p); },
        "no picture");
  }

 private:
  const WordParagraphModel& paragraph_;
  const char* end_;
};

class ModelParagraph : public WordParagraph, Stored<WordParagraphValues> {
 public:
  ModelParagraph(const WordParagraphModel& paragraph, bool cellEnd)
      : Stored(paragraph), paragraph_(paragraph), cellEnd_(cellEnd) {}
  std::unique_ptr<WordRange> Range() override {
    // The flag comes from WordDocumentModel::Paragraphs, which sets it for cells and row end
    // marks.
    return std::make_unique<ModelRange>(paragraph_, cellEnd_ ? CELL_END : PARAGRAPH_END);
  }
  OFFICE_READ_PROPERTIES(WordParagraph)

 private:
  const WordParagraphModel& paragraph_;
  bool cellEnd_;
};

class ModelParagraphs : public WordParagraphs {
 public:
  // Takes the list once: a later WholeStory does not change an object already made. The cut to one
  // entry can only shorten the list, and cellEnds_ may stay longer because Item checks the index
  // against paragraphs_.
  ModelParagraphs(const WordDocumentModel& document, bool wholeStory) {
    document.Paragraphs(paragraphs_, cellEnds_);
    if (!wholeStory) paragraphs_.resize(1);  // the insertion point lies in the first paragraph
  }
  int Count() override { return static_cast<int>(paragraphs_.size()); }
  std::unique_ptr<WordParagraph> Item(int index) override {
    // Must come before cellEnds_[index - 1], which has no check of its own; index counts from 1.
    const WordParagraphModel* paragraph = OneBasedItem(paragraphs_, index, "no paragraph");
    return std::make_unique<ModelParagraph>(*paragraph, cellEnds_[index - 1]);
  }

 private:
  std::vector<const WordParagraphModel*> paragraphs_;
  std::vector<bool> cellEnds_;
};

class ModelBorder : public WordBorder, Stored<WordBorderValues> {
 public:
  using Stored::Stored;
  OFFICE_READ_PROPERTIES(WordBorder)
};

// A table has six borders; Word also takes its border constants -1 to -8.
class ModelBorders : public WordBorders {
 public:
  explicit ModelBorders(const WordTableModel& table) : table_(table) {}
  std::unique_ptr<WordBorder> Item(int index) override {
    // Accepts -8 to -1 and 1 to 6. The table stores a single border, so each valid index returns
    // the same values.
    if (index < -8 || index == 0 || index > 6) throw AutomationError("no border " + std::to_string(index));
    return std::make_unique<ModelBorder>(table_.border);
  }

 private:
  const WordTableModel& table_;
};

class ModelCell : public WordCell, Stored<WordCellValues> {
 public:
  explicit ModelCell(const WordCellModel& cell) : Stored(cell), cell_(cell) {}
  // A cell's range ends with the cell mark in every case, so there is no flag to pass as in
  // ModelParagraph.
  std::unique_ptr<WordRange> Range() override { return std::make_unique<ModelRange>(cell_.paragraph, CELL_END); }
  std::unique_ptr<WordShading> Shading() override { return std::make_unique<ModelShading>(cell_.shading); }
  OFFICE_READ_PROPERTIES(WordCell)

 private:
  const WordCellModel& cell_;
};

class ModelRow : public WordRow {
 public:
  explicit ModelRow(const std::vector<WordCellModel>& cells) : cells_(cells) {}
  // Holds the row's real cells only; the row end mark shows up in the paragraph list and not here.
  std::unique_ptr<WordCells> Cells() override {
    return MakeCollection<WordCells>(
        cells_, [](const WordCellModel& cell) { return std::make_unique<ModelCell>(cell); }, "no cell");
  }

 private:
  const std::vector<WordCellModel>& cells_;
};

class ModelColumns : public WordColumns {
 public:
  explicit ModelColumns(int count) : count_(count) {}
  int Count() override { return count_; }

 private:
  int count_;
};

class ModelTable : public WordTable {
 public:
  explicit ModelTable(const WordTableModel& table) : table_(table) {}
  std::unique_ptr<WordColumns> Columns() override { return std::make_unique<ModelColumns>(table_.ColumnCount()); }
  std::unique_ptr<WordRows> Rows() override {
    return MakeCollection<WordRows>(
        table_.rows, [](const std::vector<WordCellModel>& row) { return std::make_unique<ModelRow>(row); }, "no row");
  }
  std::unique_ptr<WordBorders> Borders() override { return std::make_unique<ModelBorders>(table_); }

 private:
  const WordTableModel& table_;
};

// The state of the session's active document that the selection shows.
struct ActiveDocument {
  // Null until the first successful Add; WordModelSession::Selection checks this, so
  // ModelSelection can use it directly.
  const WordDocumentModel* document = nullptr;
  bool wholeStory = false;
};

// Refers to the session's state instead of copying it, so WholeStory on one selection also holds
// for those fetched later, and a selection kept across Add shows the new document.
class ModelSelection : public WordSelection {
 public:
  explicit ModelSelection(ActiveDocument& active) : active_(active) {}
  void WholeStory() override { active_.wholeStory = true; }
  std::unique_ptr<WordTables> Tables() override {
    std::vector<const WordTableModel*> tables = active_.document->Tables();
    // An insertion point at the start touches a table only if the document begins with one, so the
    // list is cut to 1 or 0. StartsWithTable being true means that a first table exists.
    if (!active_.wholeStory) tables.resize(active_.document->StartsWithTable() ? 1 : 0);
    return MakeCollection<WordTables>(
        std::move(tables), [](const WordTableModel* table) { return std::make_unique<ModelTable>(*table); }, "no table");
  }
  std::unique_ptr<WordParagraphs> Paragraphs() override {
    return std::make_unique<ModelParagraphs>(*active_.document, active_.wholeStory);
  }

 private:
  ActiveDocument& active_;
};

// Empty because the contents are read through the selection.
class ModelDocument : public WordDocument {};

class ModelDocuments : public WordDocuments {
 public:
  ModelDocuments(std::map<std::string, WordDocumentModel>& files, ActiveDocument& active)
      : files_(files), active_(active) {}
  std::unique_ptr<WordDocument> Add(const std::string& path) override {
    auto found = files_.find(path);
    if (found == files_.end()) throw AutomationError("Word cannot open the document " + path);
    // Sets the flag back as well, so a newly opened document starts with the insertion point even
    // if WholeStory was called on the one before. A path that is not found throws above and leaves
    // the active document as it was.
    active_ = {&found->second, false};
    return std::make_unique<ModelDocument>();
  }

 private:
  std::map<std::string, WordDocumentModel>& files_;
  ActiveDocument& active_;
};

}  // namespace

class WordModelSession : public WordSession {
 public:
  // started_ only grows here, while running_ falls again in the destructor, so it returns to 0
  // once all sessions are gone.
  explicit WordModelSession(WordModel& model) : model_(model) {
    ++model_.started_;
    ++model_.running_;
  }
  ~WordModelSession() override { --model_.running_; }

  std::unique_ptr<WordDocuments> Documents() override {
    return std::make_unique<ModelDocuments>(model_.files_, active_);
  }
  std::unique_ptr<WordSelection> Selection() override {
    if (!active_.document) throw AutomationError("Selection: no document is open");
    return std::make_unique<ModelSelection>(active_);
  }

 private:
  WordModel& model_;
  // Belongs to one session, so two sessions can have different documents open. Selections and
  // document lists refer to it and must not outlive the session.
  ActiveDocument active_;
};

// The function keeps a bare pointer to the model, which must outlive it and the sessions it
// starts. startable is read on each call, so a test can switch it at any time; while it is false
// the result is null and the counters stay unchanged.
WordStarter WordModel::Starter() {
  return [this]() -> std::unique_ptr<WordSession> {
    if (!startable) return nullptr;
    return std::make_unique<WordModelSession>(*this);
  };
}
