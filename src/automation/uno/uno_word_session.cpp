/*
 * Presents a running office as Word's object model: documents, selection, paragraphs, fonts,
 * tables and borders. Documents.Add loads a file into a state block shared with the selection,
 * which reads the main text on first use and hands out collections over copies of it. The adapters
 * below that hold values or references and turn office units and constants into Word's when asked.
 * Calls into the office go through the application's Guarded, and the application is shared by the
 * adapters that need it. Where the parts of a range disagree, a property reads as Word's undefined
 * value.
 */
#include "automation/uno/uno_word_session.h"

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/style/LineSpacing.hpp>
#include <com/sun/star/text/TableColumnSeparator.hpp>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "automation/office_collection.h"
#include "automation/office_values.h"
#include "automation/uno/uno_application.h"
#include "automation/uno/uno_properties.h"
#include "automation/uno/uno_text.h"
#include "automation/uno/uno_word_main_text.h"
#include "automation/uno/uno_word_tables.h"

namespace uno_word {
namespace {

using office::uno::Reference;
using office::uno::UNO_QUERY;
using office::uno::UNO_QUERY_THROW;

using App = std::shared_ptr<UnoApplication>;

// The import filters of documents Word opens.
// A page saved as HTML under a .doc name opens in Word as a page, as it does through the HTML import.
const std::vector<std::string_view> kDocumentFilters{"MS Word", "MS WinWord", "Rich Text Format", "writer8",
                                                     "Office Open XML Text", "HTML"};

// Float properties report the same undefined number as the integer ones, converted once so that it
// can be returned and compared as a float.
constexpr float kUndefined = static_cast<float>(WD_UNDEFINED);

// The value all items share, or `undefined` when they differ.
template <typename Value, typename Item, typename Get>
Value Common(const std::vector<Item>& items, Get get, Value undefined) {
  if (items.empty()) return undefined;
  Value first = get(items.front());
  for (size_t i = 1; i < items.size(); ++i)
    if (get(items[i]) != first) return undefined;
  return first;
}

// The office keeps a shading as one fill colour: Word's plain (textureless) shading in that colour.
class UnoShading : public WordShading {
 public:
  // The fill is a function, not a value, so nothing is read until a colour is asked for, and then
  // within Guarded.
  UnoShading(App app, std::function<int32_t()> fill) : app_(std::move(app)), fill_(std::move(fill)) {}
  int ForegroundPatternColorIndex() override { return 0; }
  int BackgroundPatternColorIndex() override {
    return app_->Guarded([&] { return WordColorIndex(fill_()); });
  }
  int Texture() override { return 0; }

 private:
  App app_;
  std::function<int32_t()> fill_;
};

int32_t CharFill(const PropertyValues& run) {
  // A transparent background reads as -1 whatever colour is stored beside it, so two transparent
  // runs agree even if their stored colours differ.
  if (As<bool>(run[kRunProperties["CharBackTransparent"]])) return -1;
  return As<int32_t>(run[kRunProperties["CharBackColor"]]);
}

class UnoFont : public WordFont {
 public:
  UnoFont(App app, ParagraphRange range) : app_(std::move(app)), range_(std::move(range)) {}
  // The office's normal weight is 100 and bold is 150, so anything heavier than normal, semi-bold
  // included, is bold. True is -1, as in Word.
  int Bold() override {
    return Int([](const PropertyValues& run) {
      return As<float>(run[kRunProperties["CharWeight"]]) > 100.0f ? -1 : 0;
    });
  }
  // Posture 0 is upright; oblique and italic are both other than 0 and both read as italic.
  int Italic() override {
    return Int([](const PropertyValues& run) { return AsInt(run[kRunProperties["CharPosture"]]) != 0 ? -1 : 0; });
  }
  int Underline() override {
    return Int([](const PropertyValues& run) {
      return WordUnderline(AsInt(run[kRunProperties["CharUnderline"]]),
                           As<bool>(run[kRunProperties["CharWordMode"]]));
    });
  }
  int Scaling() override {
    return Int([](const PropertyValues& run) { return AsInt(run[kRunProperties["CharScaleWidth"]]); });
  }
  // Relief 1 is embossed. Engraved is 2 and must read as not embossed, hence the exact comparison.
  int Emboss() override {
    return Int([](const PropertyValues& run) { return AsInt(run[kRunProperties["CharRelief"]]) == 1 ? -1 : 0; });
  }
  int Color() override {
    return Int([](const PropertyValues& run) { return WordColor(As<int32_t>(run[kRunProperties["CharColor"]])); });
  }
  float Size() override {
    return Float([](const PropertyValues& run) { return As<float>(run[kRunProperties["CharHeight"]]); });
  }
  float Spacing() override {
    return Float([](const PropertyValues& run) {
      return HundredthMmToPoints(AsInt(run[kRunProperties["CharKerning"]]));
    });
  }
  // The office keeps only whether a run is kerned, not from which size: kerned reads as Word's 1 pt.
  float Kerning() override {
    return Float([](const PropertyValues& run) {
      return As<bool>(run[kRunProperties["CharAutoKerning"]]) ? 1.0f : 0.0f;
    });
  }
  // A .doc font table may give "Name;AlternativeName": Word's name is the first.
  std::string Name() override {
    return app_->Guarded([&] {
      // The names are cut before they are compared, so "A;B" and "A" agree on "A". A name without
      // a semicolon is kept whole, since find then returns npos. Runs with different fonts give an
      // empty name.
      return Common(Runs(range_), [](const PropertyValues& run) {
        std::string names = OUStringToAnsi(As<rtl::OUString>(run[kRunProperties["CharFontName"]]));
        return names.substr(0, names.find(';'));
      }, std::string());
    });
  }
  std::unique_ptr<WordShading> Shading() override {
    // Runs with different fills read as a colour Word has no index for: wdUndefined.
    return std::make_unique<UnoShading>(app_, [range = range_] {
      return Common(Runs(range), CharFill, int32_t{0x7FFFFFFF});
    });
  }

 private:
  template <typename Get>
  int Int(Get get) {
    // Runs is called inside Guarded because the first question about a paragraph's formatting may
    // start the walk over its portions; later ones find it cached.
    return app_->Guarded([&] { return Common(Runs(range_), get, WD_UNDEFINED); });
  }
  template <typename Get>
  float Float(Get get) {
    return app_->Guarded([&] { return Common(Runs(range_), get, kUndefined); });
  }
  App app_;
  ParagraphRange range_;
};

// Both values are needed: the office keeps the alignment of a justified paragraph's last line
// apart from that of the paragraph, while Word has one number for the two.
int ParagraphAlignment(const Paragraph& paragraph) {
  const PropertyValues& format = paragraph.Format();
  return WordAlignment(AsInt(format[kParagraphProperties["ParaAdjust"]]),
                       AsInt(format[kParagraphProperties["ParaLastLineAdjust"]]));
}

class UnoParagraphFormat : public WordParagraphFormat {
 public:
  UnoParagraphFormat(App app, ParagraphRange range) : app_(std::move(app)), range_(std::move(range)) {}
  // A range of several paragraphs, such as a table cell, reads as undefined when their alignments
  // differ.
  int Alignment() override {
    return app_->Guarded([&] {
      return Common(range_.paragraphs, ParagraphAlignment, WD_UNDEFINED);
    });
  }

 private:
  App app_;
  ParagraphRange range_;
};

class UnoPictureFormat : public WordPictureFormat {
 public:
  UnoPictureFormat(App app, PropertySet picture) : app_(std::move(app)), picture_(std::move(picture)) {}
  float Brightness() override {
    return app_->Guarded([&] { return WordBrightness(IntProperty(picture_, "AdjustLuminance")); });
  }

 private:
  App app_;
  PropertySet picture_;
};

class UnoInlineShape : public WordInlineShape {
 public:
  UnoInlineShape(App app, PropertySet picture) : app_(std::move(app)), picture_(std::move(picture)) {}
  // Sizes are read from the picture at each call, unlike paragraph formatting, which was read when
  // the paragraph was found.
  float Height() override { return app_->Guarded([&] { return HundredthMmToPoints(IntProperty(picture_, "Height")); }); }
  float Width() override { return app_->Guarded([&] { return HundredthMmToPoints(IntProperty(picture_, "Width")); }); }
  std::unique_ptr<WordPictureFormat> PictureFormat() override {
    return std::make_unique<UnoPictureFormat>(app_, picture_);
  }

 private:
  App app_;
  PropertySet picture_;
};

// A collection of elements already read: Item hands out Adapter(app, element).
template <typename Collection, typename Adapter, typename Element>
std::unique_ptr<Collection> AdapterCollection(const App& app, std::vector<Element> elements, const char* noItem) {
  // The function captures `app` by copy because the collection outlives this call and builds its
  // adapters later, when Item asks for one.
  return MakeCollection<Collection>(
      std::move(elements), [app](const Element& element) { return std::make_unique<Adapter>(app, element); },
      noItem);
}

class UnoRange : public WordRange {
 public:
  UnoRange(App app, ParagraphRange range) : app_(std::move(app)), range_(std::move(range)) {}
  std::string Text() override {
    // A row mark holds the last cell's paragraphs only for their formatting. Joining their text
    // here would repeat that cell.
    if (range_.rowEnd) return range_.ending;
    return app_->Guarded([&] {
      std::string text;
      // Inner paragraphs are joined with "\r" and only the last takes the range's ending: a cell
      // with paragraphs "a" and "b" reads as "a\rb\r\a".
      for (size_t i = 0; i < range_.paragraphs.size(); ++i)
        text += range_.paragraphs[i].Text() + (i + 1 < range_.paragraphs.size() ? "\r" : range_.ending);
      return text;
    });
  }
  int Italic() override { return UnoFont(app_, range_).Italic(); }
  std::unique_ptr<WordFont> Font() override { return std::make_unique<UnoFont>(app_, range_); }
  std::unique_ptr<WordParagraphFormat> ParagraphFormat() override {
    return std::make_unique<UnoParagraphFormat>(app_, range_);
  }
  std::unique_ptr<WordInlineShapes> InlineShapes() override {
    // The pictures are gathered when the collection is made, so its count and order stay fixed
    // from then on.
    return AdapterCollection<WordInlineShapes, UnoInlineShape>(
        app_, app_->Guarded([&] { return InlinePictures(range_); }), "no inline shape");
  }

 private:
  App app_;
  ParagraphRange range_;
};

class UnoParagraph : public WordParagraph {
 public:
  UnoParagraph(App app, ParagraphRange range) : app_(std::move(app)), range_(std::move(range)) {}
  std::unique_ptr<WordRange> Range() override { return std::make_unique<UnoRange>(app_, range_); }
  int Alignment() override { return app_->Guarded([&] { return ParagraphAlignment(First()); }); }
  float RightIndent() override { return Length(kParagraphProperties["ParaRightMargin"]); }
  float LeftIndent() override { return Length(kParagraphProperties["ParaLeftMargin"]); }
  float FirstLineIndent() override { return Length(kParagraphProperties["ParaFirstLineIndent"]); }
  float LineSpacing() override {
    return app_->Guarded([&] {
      // The height means a percentage in proportional mode and a length in the other modes, so it
      // cannot be converted without the mode.
      auto spacing = As<office::style::LineSpacing>(First().Format()[kParagraphProperties["ParaLineSpacing"]]);
      return WordLineSpacing(spacing.Mode, spacing.Height);
    });
  }
  float SpaceBefore() override { return Length(kParagraphProperties["ParaTopMargin"]); }
  float SpaceAfter() override { return Length(kParagraphProperties["ParaBottomMargin"]); }

 private:
  // This needs at least one paragraph. The ranges ReadMainText builds hold exactly one each, row
  // marks included, because a mark copies the paragraph of the range before it.
  const Paragraph& First() const { return range_.paragraphs.front(); }
  // A length of kParagraphProperties in points.
  float Length(int slot) {
    // The slot is an index into kParagraphProperties, the list the formatting was read with; an
    // index from another list would pick a different property.
    return app_->Guarded([&] { return HundredthMmToPoints(AsInt(First().Format()[slot])); });
  }
  App app_;
  ParagraphRange range_;
};

// Word's paragraphs of the main text: body paragraphs, and inside tables each cell's paragraphs (the last
// one ending with 13 and 7) followed by each row's end-of-row mark.

struct TableCell {
  TextTable table;
  PropertySet row;
  // This counts the cells of the row, not a grid shared by the whole table, so it matches the
  // separators of that same row.
  int column;  // from 0, within its row
  Reference<office::uno::XInterface> cell;
};

int32_t CellFill(const Reference<office::uno::XInterface>& cell) { return Property<int32_t>(cell, "BackColor"); }

class UnoCell : public WordCell {
 public:
  UnoCell(App app, TableCell cell) : app_(std::move(app)), cell_(std::move(cell)) {}
  std::unique_ptr<WordRange> Range() override {
    // The cell does not know whether the document has objects, so it passes true: the portions are
    // walked and no object's character is lost. These paragraphs are read anew and do not share
    // the main text's cache.
    ParagraphRange range{app_->Guarded([&] { return ParagraphsOf(cell_.cell, true); }), "\r\a"};
    return std::make_unique<UnoRange>(app_, range);
  }
  std::unique_ptr<WordShading> Shading() override {
    // Only the cell's reference is captured, so the shading stays usable after this adapter is
    // gone.
    Reference<office::uno::XInterface> cell = cell_.cell;
    return std::make_unique<UnoShading>(app_, [cell] { return CellFill(cell); });
  }
  // A row's column separators are positions on a scale of TableColumnRelativeSum across the table width;
  // the cell lies between the separators before and after it.
  float Width() override {
    return app_->Guarded([&] {
      using Separators = office::uno::Sequence<office::text::TableColumnSeparator>;
      PropertySet table(cell_.table, UNO_QUERY_THROW);
      // The lower limit of 1 keeps the division below from dividing by zero.
      int sum = std::max(IntProperty(table, "TableColumnRelativeSum"), 1);
      auto separators = Property<Separators>(cell_.row, "TableColumnSeparators");
      // A row without separators of its own falls back to the table's. If those are empty too, the
      // first cell runs from 0 to the full sum and so gets the whole table width.
      if (separators.getLength() == 0) separators = Property<Separators>(table, "TableColumnSeparators");
      auto position = [&](int i) {
        return i <= 0 ? 0 : i > separators.getLength() ? sum : static_cast<int>(separators[i - 1].Position);
      };
      // With a sum of 10000, separators at 2500 and 6000 and a table 16000 wide, column 1 gets
      // (6000 - 2500) * 16000 / 10000 = 5600 hundredths of a millimetre. Column 2 ends at the sum
      // and gets 6400. The product is taken in double because it can exceed an int.
      double width = static_cast<double>(position(cell_.column + 1) - position(cell_.column)) *
                     IntProperty(table, "Width") / sum;
      return HundredthMmToPoints(static_cast<int>(width + 0.5));
    });
  }
  // An automatic row height is undefined in Word.
  float Height() override {
    return app_->Guarded([&] {
      if (Property<bool>(cell_.row, "IsAutoHeight")) return kUndefined;
      return HundredthMmToPoints(IntProperty(cell_.row, "Height"));
    });
  }

 private:
  App app_;
  TableCell cell_;
};

struct TableRow {
  TextTable table;
  PropertySet row;
  std::vector<rtl::OUString> cells;
};

class UnoCells : public WordCells {
 public:
  UnoCells(App app, TableRow row) : app_(std::move(app)), row_(std::move(row)) {}
  int Count() override { return static_cast<int>(row_.cells.size()); }
  std::unique_ptr<WordCell> Item(int index) override {
    size_t position = ItemPosition(index, row_.cells.size(), "no cell");
    Reference<office::uno::XInterface> cell = app_->Guarded([&] {
      return Reference<office::uno::XInterface>(row_.table->getCellByName(row_.cells[position]), UNO_QUERY_THROW);
    });
    // The zero-based position is handed on as the cell's column, which Width uses to choose its
    // separators.
    return std::make_unique<UnoCell>(app_, TableCell{row_.table, row_.row, static_cast<int>(position), cell});
  }

 private:
  App app_;
  TableRow row_;
};

class UnoRow : public WordRow {
 public:
  UnoRow(App app, TableRow row) : app_(std::move(app)), row_(std::move(row)) {}
  std::unique_ptr<WordCells> Cells() override { return std::make_unique<UnoCells>(app_, row_); }

 private:
  App app_;
  TableRow row_;
};

class UnoRows : public WordRows {
 public:
  UnoRows(App app, TextTable table) : app_(std::move(app)), table_(std::move(table)) {
    // The cell names of all rows are read once here. Count and Item then work from this list and
    // assume the table keeps its shape.
    cells_ = app_->Guarded([&] { return CellRows(table_); });
  }
  int Count() override { return static_cast<int>(cells_.size()); }
  std::unique_ptr<WordRow> Item(int index) override {
    size_t position = ItemPosition(index, cells_.size(), "no row");
    // The merge test comes after the index check and applies only to single rows: Count still
    // answers for a table with vertically merged cells.
    if (app_->Guarded([&] { return HasVerticalMerge(); }))
      throw AutomationError("cannot access individual rows: the table has vertically merged cells");
    PropertySet row = app_->Guarded([&] {
      Reference<office::container::XIndexAccess> rows(table_->getRows(), UNO_QUERY_THROW);
      // The office numbers its rows from 0, so the position found above is used for the row object
      // and for its list of cell names alike.
      return PropertySet(rows->getByIndex(static_cast<sal_Int32>(position)), UNO_QUERY_THROW);
    });
    return std::make_unique<UnoRow>(app_, TableRow{table_, row, cells_[position]});
  }

 private:
  // Word gives no single row of a table whose cells span rows.
  bool HasVerticalMerge() {
    // The test looks up each cell of the table, so it waits for the first Item call and its answer
    // is kept for the later ones.
    if (!verticalMerge_) {
      verticalMerge_ = false;
      for (const auto& row : cells_)
        for (const rtl::OUString& name : row)
          if (IntProperty(PropertySet(table_->getCellByName(name), UNO_QUERY_THROW), "RowSpan") > 1)
            verticalMerge_ = true;
    }
    return *verticalMerge_;
  }
  App app_;
  TextTable table_;
  std::vector<std::vector<rtl::OUString>> cells_;
  std::optional<bool> verticalMerge_;
};

class UnoColumns : public WordColumns {
 public:
  explicit UnoColumns(int count) : count_(count) {}
  int Count() override { return count_; }

 private:
  int count_;
};

// Word's table borders by index: 1 top, 2 left, 3 bottom, 4 right, 5 inside horizontal, 6 inside
// vertical; WdBorderType's negative constants name the same borders. A border whose lines differ reads
// as wdUndefined, as in Word; one with no line at all (inside a one-cell table) reads as no line.
class UnoBorder : public WordBorder {
 public:
  UnoBorder(App app, Table table, int index) : app_(std::move(app)), table_(std::move(table)), index_(index) {}
  int ColorIndex() override {
    // A line of no width has no visible colour, so it reads as 0 and any colour stored with it is
    // ignored.
    return Read([](const BorderLine& line) { return line.LineWidth > 0 ? WordColorIndex(line.Color) : 0; });
  }
  int LineWidth() override { return Read([](const BorderLine& line) { return WordLineWidth(line.LineWidth); }); }

 private:
  template <typename Get>
  int Read(Get get) {
    return app_->Guarded([&] {
      std::vector<BorderLine> lines = table_.Lines(index_);
      // An empty list must be caught here, because Common would report it as undefined rather than
      // as no line.
      return lines.empty() ? 0 : Common(lines, get, WD_UNDEFINED);
    });
  }
  App app_;
  Table table_;
  int index_;
};

class UnoBorders : public WordBorders {
 public:
  UnoBorders(App app, Table table) : app_(std::move(app)), table_(std::move(table)) {}
  std::unique_ptr<WordBorder> Item(int index) override {
    // Either sign names the same border: -3 and 3 both give the bottom one. 0 and numbers beyond 6
    // are refused, and the message shows the index as the caller gave it.
    int border = index < 0 ? -index : index;
    if (border < 1 || border > 6) throw AutomationError("no border " + std::to_string(index));
    return std::make_unique<UnoBorder>(app_, table_, border);
  }

 private:
  App app_;
  Table table_;
};

class UnoTable : public WordTable {
 public:
  UnoTable(App app, Table table) : app_(std::move(app)), table_(std::move(table)) {}
  // Word counts the columns of the widest row.
  std::unique_ptr<WordColumns> Columns() override {
    // Merged cells can leave rows with different counts: rows of 3, 2 and 3 cells give 3. A table
    // without rows gives 0.
    size_t widest = 0;
    for (const auto& row : app_->Guarded([&] { return CellRows(table_.office); })) widest = std::max(widest, row.size());
    return std::make_unique<UnoColumns>(static_cast<int>(widest));
  }
  std::unique_ptr<WordRows> Rows() override { return std::make_unique<UnoRows>(app_, table_.office); }
  std::unique_ptr<WordBorders> Borders() override { return std::make_unique<UnoBorders>(app_, table_); }

 private:
  App app_;
  Table table_;
};


// The document Documents.Add made last: Application.Selection works on it. Its main text is read once.
struct ActiveDocument {
  Reference<office::text::XTextDocument> document;
  // This belongs to `document` and must be emptied whenever that changes, or the selection would
  // go on answering from the earlier document.
  std::optional<MainText> mainText;
};

class UnoSelection : public WordSelection {
 public:
  UnoSelection(App app, std::shared_ptr<ActiveDocument> active) : app_(std::move(app)), active_(std::move(active)) {}
  // Only a flag is set, and it belongs to this selection object: another one from the session
  // starts at the insertion point again. Collections already handed out keep their contents.
  void WholeStory() override { wholeStory_ = true; }
  std::unique_ptr<WordTables> Tables() override {
    MainText text = Read();
    return AdapterCollection<WordTables, UnoTable>(app_, std::move(text.tables), "no table");
  }
  std::unique_ptr<WordParagraphs> Paragraphs() override {
    MainText text = Read();
    return AdapterCollection<WordParagraphs, UnoParagraph>(app_, std::move(text.paragraphs), "no paragraph");
  }

 private:
  // Before WholeStory the selection is the insertion point at the start: the first paragraph, and the
  // table it lies in, if any.
  MainText Read() {
    if (!active_->document.is()) throw AutomationError("no document is open");
    if (!active_->mainText) active_->mainText = app_->Guarded([&] { return ReadMainText(active_->document); });
    // A copy is taken so that the trimming below leaves the shared main text whole for a later
    // WholeStory. It is cheap in office calls, since copied paragraphs share what has been read.
    MainText text = *active_->mainText;
    if (!wholeStory_) {
      if (text.paragraphs.size() > 1) text.paragraphs.resize(1);
      bool startsWithTable = !text.tables.empty() && text.paragraphs.size() == 1 &&
                             text.paragraphs.front().ending == "\r\a";
      text.tables.resize(startsWithTable ? 1 : 0);
    }
    return text;
  }
  App app_;
  std::shared_ptr<ActiveDocument> active_;
  bool wholeStory_ = false;
};

// It holds nothing: the loaded document lives in ActiveDocument and is reached through the
// selection.
class UnoDocument : public WordDocument {};

class UnoDocuments : public WordDocuments {
 public:
  UnoDocuments(App app, std::shared_ptr<ActiveDocument> active) : app_(std::move(app)), active_(std::move(active)) {}
  std::unique_ptr<WordDocument> Add(const std::string& path) override {
    // This adapter shares the application and can outlive the session, whose destructor empties
    // `office`.
    if (!app_->office) throw AutomationError("the office has quit");
    Reference<office::text::XTextDocument> document(app_->office->Load(path, kDocumentFilters), UNO_QUERY);
    if (!document.is()) throw AutomationError("not a Word document: " + path);
    // The state changes only after the file has loaded and proved to be a text document, so a
    // failed Add leaves the earlier document and its main text in use.
    active_->document = document;
    active_->mainText.reset();
    return std::make_unique<UnoDocument>();
  }

 private:
  App app_;
  std::shared_ptr<ActiveDocument> active_;
};

class UnoWordSession : public WordSession {
 public:
  explicit UnoWordSession(std::unique_ptr<OfficeInstance> office)
      : app_(std::make_shared<UnoApplication>()), active_(std::make_shared<ActiveDocument>()) {
    app_->office = std::move(office);
  }
  ~UnoWordSession() override {
    // Adapters still held elsewhere keep these shared blocks alive, so their contents are dropped
    // explicitly. The references into the office go first and the office last, while it can still
    // take their release. Afterwards a selection reports that no document is open.
    active_->mainText.reset();
    active_->document.clear();
    app_->office.reset();
  }
  std::unique_ptr<WordDocuments> Documents() override { return std::make_unique<UnoDocuments>(app_, active_); }
  std::unique_ptr<WordSelection> Selection() override { return std::make_unique<UnoSelection>(app_, active_); }

 private:
  App app_;
  std::shared_ptr<ActiveDocument> active_;
};

}  // namespace
}  // namespace uno_word

std::unique_ptr<WordSession> StartUnoWord(const OfficeOptions& options) {
  std::unique_ptr<OfficeInstance> office = OfficeInstance::Start(options);
  // An office that does not start is reported as a null session, not as an exception, so the
  // caller has to test the result.
  if (!office) return nullptr;
  return std::make_unique<uno_word::UnoWordSession>(std::move(office));
}
