#include "automation/uno/uno_word_session.h"

#include <com/sun/star/container/XContentEnumerationAccess.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/NoSuchElementException.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/style/DropCapFormat.hpp>
#include <com/sun/star/style/LineSpacing.hpp>
#include <com/sun/star/table/BorderLine2.hpp>
#include <com/sun/star/text/TableColumnSeparator.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/text/XTextEmbeddedObjectsSupplier.hpp>
#include <com/sun/star/text/XTextGraphicObjectsSupplier.hpp>
#include <com/sun/star/text/XTextTable.hpp>
#include <algorithm>
#include <tuple>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "automation/office_values.h"
#include "automation/uno/parallel_for.h"
#include "automation/uno/uno_properties.h"
#include "automation/uno/uno_text.h"

using office::uno::Reference;
using office::uno::UNO_QUERY;
using office::uno::UNO_QUERY_THROW;

namespace {

using App = std::shared_ptr<UnoApplication>;
using Props = Reference<office::beans::XPropertySet>;
using Range = Reference<office::text::XTextRange>;

// The import filters of documents Word opens.
// A page saved as HTML under a .doc name opens in Word as a page, as it does through the HTML import.
const std::vector<std::string_view> kDocumentFilters{"MS Word", "MS WinWord", "Rich Text Format", "writer8",
                                                     "Office Open XML Text", "HTML"};

constexpr float kUndefined = static_cast<float>(WD_UNDEFINED);

bool Supports(const Reference<office::uno::XInterface>& object, const char* service) {
  Reference<office::lang::XServiceInfo> info(object, UNO_QUERY);
  return info.is() && info->supportsService(rtl::OUString::createFromAscii(service));
}

// Every call into the office is a round trip: the walk asks for the next element until there is none
// instead of asking first whether there is one.
template <typename Each>
void ForEach(const Reference<office::uno::XInterface>& container, Each each) {
  Reference<office::container::XEnumerationAccess> access(container, UNO_QUERY_THROW);
  Reference<office::container::XEnumeration> items = access->createEnumeration();
  for (;;) {
    office::uno::Any item;
    try {
      item = items->nextElement();
    } catch (const office::container::NoSuchElementException&) {
      return;
    }
    each(Reference<office::uno::XInterface>(item, UNO_QUERY));
  }
}

// Word's text of a stretch: a line break is character 11 as in Word.
std::string WordText(const rtl::OUString& office) {
  std::string text = OUStringToAnsi(office);
  for (char& c : text)
    if (c == '\n') c = '\v';
  return text;
}

std::string WordText(const Range& range) { return WordText(range->getString()); }

// The value all items share, or `undefined` when they differ.
template <typename Value, typename Item, typename Get>
Value Common(const std::vector<Item>& items, Get get, Value undefined) {
  if (items.empty()) return undefined;
  Value first = get(items.front());
  for (size_t i = 1; i < items.size(); ++i)
    if (get(items[i]) != first) return undefined;
  return first;
}

using Values = office::uno::Sequence<office::uno::Any>;

// The character formatting Word's Font reports, read from a run in one call; a text portion also gives
// its type.
const char* const kPortionProperties[] = {
    "CharAutoKerning", "CharBackColor", "CharBackTransparent", "CharColor", "CharFontName", "CharHeight",
    "CharKerning", "CharPosture", "CharRelief", "CharScaleWidth", "CharUnderline", "CharWeight", "CharWordMode",
    "TextPortionType"};
enum RunProperty {
  kAutoKerning, kBackColor, kBackTransparent, kColor, kFontName, kHeight, kKerning, kPosture, kRelief,
  kScaleWidth, kUnderline, kWeight, kWordMode, kPortionType
};
const std::span<const char* const> kRunProperties(kPortionProperties, kPortionType);

// The paragraph formatting Word's Paragraph reports, and the drop cap that makes one office paragraph two
// in Word, read in one call.
const char* const kParagraphProperties[] = {"DropCapFormat",   "ParaAdjust",      "ParaBottomMargin",
                                            "ParaFirstLineIndent", "ParaLastLineAdjust", "ParaLeftMargin",
                                            "ParaLineSpacing", "ParaRightMargin", "ParaTopMargin"};
enum ParagraphProperty {
  kDropCap, kAdjust, kBottomMargin, kFirstLineIndent, kLastLineAdjust, kLeftMargin, kLineSpacing, kRightMargin,
  kTopMargin
};

void AppendPictures(const Reference<office::uno::XInterface>& portion, std::vector<Props>& pictures) {
  Reference<office::container::XContentEnumerationAccess> contents(portion, UNO_QUERY_THROW);
  Reference<office::container::XEnumeration> items = contents->createContentEnumeration("com.sun.star.text.TextContent");
  while (items->hasMoreElements()) {
    Reference<office::uno::XInterface> content(items->nextElement(), UNO_QUERY);
    if (Supports(content, "com.sun.star.text.TextGraphicObject") ||
        Supports(content, "com.sun.star.text.TextEmbeddedObject"))
      pictures.emplace_back(content, UNO_QUERY_THROW);
  }
}

// Word's text holds one character for each picture or object anchored as a character.
constexpr char kObjectCharacter = '/';

// What Word reads of a paragraph's text, from one walk over its portions.
struct ParagraphContent {
  std::string text;           // Word's text, without the paragraph's end
  std::vector<Values> runs;   // the runs of characters (none: the paragraph's own character formatting)
  std::vector<Props> pictures;  // the pictures and objects anchored as characters
};

// The characters of an office paragraph that one Word paragraph holds (UTF-16 positions): all of them, or,
// for a drop cap, which Word keeps in a paragraph of its own, the dropped letters or the rest.
struct Part {
  sal_Int32 from = 0;
  sal_Int32 to = SAL_MAX_INT32;
  bool Whole() const { return from == 0 && to == SAL_MAX_INT32; }
};

ParagraphContent ReadContent(const Range& paragraph, Part part) {
  ParagraphContent content;
  sal_Int32 at = 0;
  ForEach(paragraph, [&](const Reference<office::uno::XInterface>& portion) {
    Values format = Properties(portion, kPortionProperties);
    rtl::OUString type = As<rtl::OUString>(format[kPortionType]);
    if (type == "Frame") {
      if (at < part.from || at >= part.to) return;
      size_t before = content.pictures.size();
      AppendPictures(portion, content.pictures);
      content.text.append(content.pictures.size() - before, kObjectCharacter);
      return;
    }
    rtl::OUString whole = Range(portion, UNO_QUERY_THROW)->getString();
    sal_Int32 from = std::clamp(part.from - at, 0, whole.getLength());
    sal_Int32 to = std::clamp(part.to - at, from, whole.getLength());
    at += whole.getLength();
    std::string text = WordText(whole.copy(from, to - from));
    content.text += text;
    if (type == "Text" && !text.empty()) content.runs.push_back(format);
  });
  if (content.runs.empty()) content.runs.push_back(Properties(paragraph, kRunProperties));
  return content;
}

// A paragraph of the document; what is read of it is read once and shared by every copy. Its formatting
// is read as it is found (it tells whether the paragraph is one or two in Word); in a document without
// pictures and objects its text is read in one call instead of a walk over its portions.
class Paragraph {
 public:
  Paragraph(Range range, bool objects)
      : range_(std::move(range)), objects_(objects),
        format_(std::make_shared<const Values>(Properties(range_, kParagraphProperties))),
        read_(std::make_shared<Read>()) {}
  // One of the two Word paragraphs of a paragraph with a drop cap.
  Paragraph(const Paragraph& whole, Part part) : Paragraph(whole) {
    part_ = part;
    read_ = std::make_shared<Read>();
  }
  const Range& Office() const { return range_; }
  const std::string& Text() const {
    if (objects_ || !part_.Whole() || read_->content) return Content().text;
    if (!read_->text) read_->text = WordText(range_);
    return *read_->text;
  }
  const ParagraphContent& Content() const {
    if (!read_->content) read_->content = ReadContent(range_, part_);
    return *read_->content;
  }
  const Values& Format() const { return *format_; }

 private:
  struct Read {
    std::optional<std::string> text;
    std::optional<ParagraphContent> content;
  };
  Range range_;
  bool objects_;
  Part part_;
  std::shared_ptr<const Values> format_;
  std::shared_ptr<Read> read_;
};

// A stretch of text as Word sees it: whole paragraphs, with the characters Word ends it with.
struct Stretch {
  std::vector<Paragraph> paragraphs;
  std::string ending;  // "\r", or "\r\a" for the end of a table cell
  bool rowEnd = false;  // an end-of-row mark: no text of its own, formatted like the row's last cell
};

// The runs of characters of a stretch, whose formatting Word's Font reports.
std::vector<Values> Runs(const Stretch& stretch) {
  std::vector<Values> runs;
  for (const Paragraph& paragraph : stretch.paragraphs) {
    const std::vector<Values>& own = paragraph.Content().runs;
    runs.insert(runs.end(), own.begin(), own.end());
  }
  return runs;
}

std::vector<Props> InlinePictures(const Stretch& stretch) {
  std::vector<Props> pictures;
  if (stretch.rowEnd) return pictures;
  for (const Paragraph& paragraph : stretch.paragraphs) {
    const std::vector<Props>& own = paragraph.Content().pictures;
    pictures.insert(pictures.end(), own.begin(), own.end());
  }
  return pictures;
}

// The office keeps a shading as one fill colour: Word's plain (textureless) shading in that colour.
class UnoShading : public WordShading {
 public:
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

int32_t CharFill(const Values& run) {
  if (As<bool>(run[kBackTransparent])) return -1;
  return As<int32_t>(run[kBackColor]);
}

class UnoFont : public WordFont {
 public:
  UnoFont(App app, Stretch stretch) : app_(std::move(app)), stretch_(std::move(stretch)) {}
  int Bold() override { return Int([](const Values& run) { return As<float>(run[kWeight]) > 100.0f ? -1 : 0; }); }
  int Italic() override { return Int([](const Values& run) { return AsInt(run[kPosture]) != 0 ? -1 : 0; }); }
  int Underline() override {
    return Int([](const Values& run) { return WordUnderline(AsInt(run[kUnderline]), As<bool>(run[kWordMode])); });
  }
  int Scaling() override { return Int([](const Values& run) { return AsInt(run[kScaleWidth]); }); }
  int Emboss() override { return Int([](const Values& run) { return AsInt(run[kRelief]) == 1 ? -1 : 0; }); }
  int Color() override { return Int([](const Values& run) { return WordColor(As<int32_t>(run[kColor])); }); }
  float Size() override { return Float([](const Values& run) { return As<float>(run[kHeight]); }); }
  float Spacing() override {
    return Float([](const Values& run) { return HundredthMmToPoints(AsInt(run[kKerning])); });
  }
  // The office keeps only whether a run is kerned, not from which size: kerned reads as Word's 1 pt.
  float Kerning() override {
    return Float([](const Values& run) { return As<bool>(run[kAutoKerning]) ? 1.0f : 0.0f; });
  }
  // A .doc font table may give "Name;AlternativeName": Word's name is the first.
  std::string Name() override {
    return app_->Guarded([&] {
      return Common(Runs(stretch_), [](const Values& run) {
        std::string names = OUStringToAnsi(As<rtl::OUString>(run[kFontName]));
        return names.substr(0, names.find(';'));
      }, std::string());
    });
  }
  std::unique_ptr<WordShading> Shading() override {
    // Runs with different fills read as a colour Word has no index for: wdUndefined.
    return std::make_unique<UnoShading>(app_, [stretch = stretch_] {
      return Common(Runs(stretch), CharFill, int32_t{0x7FFFFFFF});
    });
  }

 private:
  template <typename Get>
  int Int(Get get) {
    return app_->Guarded([&] { return Common(Runs(stretch_), get, WD_UNDEFINED); });
  }
  template <typename Get>
  float Float(Get get) {
    return app_->Guarded([&] { return Common(Runs(stretch_), get, kUndefined); });
  }
  App app_;
  Stretch stretch_;
};

int ParagraphAlignment(const Paragraph& paragraph) {
  const Values& format = paragraph.Format();
  return WordAlignment(AsInt(format[kAdjust]), AsInt(format[kLastLineAdjust]));
}

class UnoParagraphFormat : public WordParagraphFormat {
 public:
  UnoParagraphFormat(App app, Stretch stretch) : app_(std::move(app)), stretch_(std::move(stretch)) {}
  int Alignment() override {
    return app_->Guarded([&] {
      return Common(stretch_.paragraphs, ParagraphAlignment, WD_UNDEFINED);
    });
  }

 private:
  App app_;
  Stretch stretch_;
};

class UnoPictureFormat : public WordPictureFormat {
 public:
  UnoPictureFormat(App app, Props picture) : app_(std::move(app)), picture_(std::move(picture)) {}
  float Brightness() override {
    return app_->Guarded([&] { return WordBrightness(IntProperty(picture_, "AdjustLuminance")); });
  }

 private:
  App app_;
  Props picture_;
};

class UnoInlineShape : public WordInlineShape {
 public:
  UnoInlineShape(App app, Props picture) : app_(std::move(app)), picture_(std::move(picture)) {}
  float Height() override { return app_->Guarded([&] { return HundredthMmToPoints(IntProperty(picture_, "Height")); }); }
  float Width() override { return app_->Guarded([&] { return HundredthMmToPoints(IntProperty(picture_, "Width")); }); }
  std::unique_ptr<WordPictureFormat> PictureFormat() override {
    return std::make_unique<UnoPictureFormat>(app_, picture_);
  }

 private:
  App app_;
  Props picture_;
};

class UnoInlineShapes : public WordInlineShapes {
 public:
  UnoInlineShapes(App app, std::vector<Props> pictures) : app_(std::move(app)), pictures_(std::move(pictures)) {}
  int Count() override { return static_cast<int>(pictures_.size()); }
  std::unique_ptr<WordInlineShape> Item(int index) override {
    if (index < 1 || index > Count()) throw AutomationError("no inline shape " + std::to_string(index));
    return std::make_unique<UnoInlineShape>(app_, pictures_[index - 1]);
  }

 private:
  App app_;
  std::vector<Props> pictures_;
};

class UnoRange : public WordRange {
 public:
  UnoRange(App app, Stretch stretch) : app_(std::move(app)), stretch_(std::move(stretch)) {}
  std::string Text() override {
    if (stretch_.rowEnd) return stretch_.ending;
    return app_->Guarded([&] {
      std::string text;
      for (size_t i = 0; i < stretch_.paragraphs.size(); ++i)
        text += stretch_.paragraphs[i].Text() + (i + 1 < stretch_.paragraphs.size() ? "\r" : stretch_.ending);
      return text;
    });
  }
  int Italic() override { return UnoFont(app_, stretch_).Italic(); }
  std::unique_ptr<WordFont> Font() override { return std::make_unique<UnoFont>(app_, stretch_); }
  std::unique_ptr<WordParagraphFormat> ParagraphFormat() override {
    return std::make_unique<UnoParagraphFormat>(app_, stretch_);
  }
  std::unique_ptr<WordInlineShapes> InlineShapes() override {
    return std::make_unique<UnoInlineShapes>(app_, app_->Guarded([&] { return InlinePictures(stretch_); }));
  }

 private:
  App app_;
  Stretch stretch_;
};

class UnoParagraph : public WordParagraph {
 public:
  UnoParagraph(App app, Stretch stretch) : app_(std::move(app)), stretch_(std::move(stretch)) {}
  std::unique_ptr<WordRange> Range() override { return std::make_unique<UnoRange>(app_, stretch_); }
  int Alignment() override { return app_->Guarded([&] { return ParagraphAlignment(First()); }); }
  float RightIndent() override { return Length(kRightMargin); }
  float LeftIndent() override { return Length(kLeftMargin); }
  float FirstLineIndent() override { return Length(kFirstLineIndent); }
  float LineSpacing() override {
    return app_->Guarded([&] {
      auto spacing = As<office::style::LineSpacing>(First().Format()[kLineSpacing]);
      return WordLineSpacing(spacing.Mode, spacing.Height);
    });
  }
  float SpaceBefore() override { return Length(kTopMargin); }
  float SpaceAfter() override { return Length(kBottomMargin); }

 private:
  const Paragraph& First() const { return stretch_.paragraphs.front(); }
  float Length(ParagraphProperty property) {
    return app_->Guarded([&] { return HundredthMmToPoints(AsInt(First().Format()[property])); });
  }
  App app_;
  Stretch stretch_;
};

// Word's paragraphs of the main text: body paragraphs, and inside tables each cell's paragraphs (the last
// one ending with 13 and 7) followed by each row's end-of-row mark.
class UnoParagraphs : public WordParagraphs {
 public:
  UnoParagraphs(App app, std::vector<Stretch> paragraphs) : app_(std::move(app)), paragraphs_(std::move(paragraphs)) {}
  int Count() override { return static_cast<int>(paragraphs_.size()); }
  std::unique_ptr<WordParagraph> Item(int index) override {
    if (index < 1 || index > Count()) throw AutomationError("no paragraph " + std::to_string(index));
    return std::make_unique<UnoParagraph>(app_, paragraphs_[index - 1]);
  }

 private:
  App app_;
  std::vector<Stretch> paragraphs_;
};

// A table's cells grouped by row, from the office's cell names ("B3": column B, row 3).
std::vector<std::vector<rtl::OUString>> CellRows(const Reference<office::text::XTextTable>& table) {
  std::map<int, std::vector<rtl::OUString>> rows;
  const office::uno::Sequence<rtl::OUString> names = table->getCellNames();
  for (const rtl::OUString& name : names) {
    std::string text = OUStringToUtf8(name);
    size_t digits = text.find_first_of("0123456789");
    if (digits == std::string::npos) continue;
    rows[std::atoi(text.c_str() + digits)].push_back(name);
  }
  std::vector<std::vector<rtl::OUString>> result;
  for (auto& [row, cells] : rows) result.push_back(std::move(cells));
  return result;
}

// The letters a paragraph's drop cap drops (over at least two lines), or 0.
int DroppedLetters(const Paragraph& paragraph) {
  auto drop = As<office::style::DropCapFormat>(paragraph.Format()[kDropCap]);
  return drop.Lines > 1 && drop.Count > 0 ? drop.Count : 0;
}

// Word's paragraphs of an office paragraph: a paragraph with a drop cap is two in Word, the dropped
// letters (kept in a frame) and the rest.
void AppendParagraph(Paragraph paragraph, std::vector<Paragraph>& paragraphs) {
  if (int dropped = DroppedLetters(paragraph); dropped > 0) {
    paragraphs.emplace_back(paragraph, Part{0, dropped});
    paragraphs.emplace_back(paragraph, Part{dropped});
    return;
  }
  paragraphs.push_back(std::move(paragraph));
}

std::vector<Paragraph> ParagraphsOf(const Reference<office::uno::XInterface>& text, bool objects) {
  std::vector<Paragraph> paragraphs;
  ForEach(text, [&](const Reference<office::uno::XInterface>& element) {
    if (Range paragraph(element, UNO_QUERY); paragraph.is()) AppendParagraph(Paragraph(paragraph, objects), paragraphs);
  });
  return paragraphs;
}

struct TableCell {
  Reference<office::text::XTextTable> table;
  Props row;
  int column;  // from 0, within its row
  Reference<office::uno::XInterface> cell;
};

int32_t CellFill(const Reference<office::uno::XInterface>& cell) { return Property<int32_t>(cell, "BackColor"); }

class UnoCell : public WordCell {
 public:
  UnoCell(App app, TableCell cell) : app_(std::move(app)), cell_(std::move(cell)) {}
  std::unique_ptr<WordRange> Range() override {
    Stretch stretch{app_->Guarded([&] { return ParagraphsOf(cell_.cell, true); }), "\r\a"};
    return std::make_unique<UnoRange>(app_, stretch);
  }
  std::unique_ptr<WordShading> Shading() override {
    Reference<office::uno::XInterface> cell = cell_.cell;
    return std::make_unique<UnoShading>(app_, [cell] { return CellFill(cell); });
  }
  // A row's column separators are positions on a scale of TableColumnRelativeSum across the table width;
  // the cell lies between the separators before and after it.
  float Width() override {
    return app_->Guarded([&] {
      using Separators = office::uno::Sequence<office::text::TableColumnSeparator>;
      Props table(cell_.table, UNO_QUERY_THROW);
      int sum = std::max(IntProperty(table, "TableColumnRelativeSum"), 1);
      auto separators = Property<Separators>(cell_.row, "TableColumnSeparators");
      if (separators.getLength() == 0) separators = Property<Separators>(table, "TableColumnSeparators");
      auto position = [&](int i) {
        return i <= 0 ? 0 : i > separators.getLength() ? sum : static_cast<int>(separators[i - 1].Position);
      };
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
  Reference<office::text::XTextTable> table;
  Props row;
  std::vector<rtl::OUString> cells;
};

class UnoCells : public WordCells {
 public:
  UnoCells(App app, TableRow row) : app_(std::move(app)), row_(std::move(row)) {}
  int Count() override { return static_cast<int>(row_.cells.size()); }
  std::unique_ptr<WordCell> Item(int index) override {
    if (index < 1 || index > Count()) throw AutomationError("no cell " + std::to_string(index));
    Reference<office::uno::XInterface> cell = app_->Guarded([&] {
      return Reference<office::uno::XInterface>(row_.table->getCellByName(row_.cells[index - 1]), UNO_QUERY_THROW);
    });
    return std::make_unique<UnoCell>(app_, TableCell{row_.table, row_.row, index - 1, cell});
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
  UnoRows(App app, Reference<office::text::XTextTable> table) : app_(std::move(app)), table_(std::move(table)) {
    cells_ = app_->Guarded([&] { return CellRows(table_); });
  }
  int Count() override { return static_cast<int>(cells_.size()); }
  std::unique_ptr<WordRow> Item(int index) override {
    if (index < 1 || index > Count()) throw AutomationError("no row " + std::to_string(index));
    if (app_->Guarded([&] { return HasVerticalMerge(); }))
      throw AutomationError("cannot access individual rows: the table has vertically merged cells");
    Props row = app_->Guarded([&] {
      Reference<office::container::XIndexAccess> rows(table_->getRows(), UNO_QUERY_THROW);
      return Props(rows->getByIndex(index - 1), UNO_QUERY_THROW);
    });
    return std::make_unique<UnoRow>(app_, TableRow{table_, row, cells_[index - 1]});
  }

 private:
  // Word gives no single row of a table whose cells span rows.
  bool HasVerticalMerge() {
    if (!verticalMerge_) {
      verticalMerge_ = false;
      for (const auto& row : cells_)
        for (const rtl::OUString& name : row)
          if (IntProperty(Props(table_->getCellByName(name), UNO_QUERY_THROW), "RowSpan") > 1) verticalMerge_ = true;
    }
    return *verticalMerge_;
  }
  App app_;
  Reference<office::text::XTextTable> table_;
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

using Line = office::table::BorderLine2;

// The lines along Word's six table borders, read from the cells as they are asked for: the office keeps a
// table's borders as its cells' borders. The line between two cells is the cell's own, or else the facing
// line of its neighbour.
class TableLines {
 public:
  explicit TableLines(Reference<office::text::XTextTable> table)
      : table_(std::move(table)), rows_(CellRows(table_)) {}
  // Word's border index: 1 top, 2 left, 3 bottom, 4 right, 5 inside horizontal, 6 inside vertical.
  std::vector<Line> Border(int index) {
    std::vector<Line> lines;
    for (size_t r = 0; r < rows_.size(); ++r) {
      bool lastRow = r + 1 == rows_.size();
      for (size_t c = 0; c < rows_[r].size(); ++c) {
        bool lastColumn = c + 1 == rows_[r].size();
        if (index == 1 && r == 0) lines.push_back(Own(r, c, "TopBorder"));
        if (index == 2 && c == 0) lines.push_back(Own(r, c, "LeftBorder"));
        if (index == 3 && lastRow) lines.push_back(Own(r, c, "BottomBorder"));
        if (index == 4 && lastColumn) lines.push_back(Own(r, c, "RightBorder"));
        if (index == 5 && !lastRow) lines.push_back(Between(r, c, "BottomBorder", r + 1, c, "TopBorder"));
        if (index == 6 && !lastColumn) lines.push_back(Between(r, c, "RightBorder", r, c + 1, "LeftBorder"));
      }
    }
    return lines;
  }

 private:
  Line Own(size_t r, size_t c, const char* side) {
    auto key = std::make_tuple(r, c, std::string(side));
    auto found = read_.find(key);
    if (found != read_.end()) return found->second;
    Props cell(table_->getCellByName(rows_[r][c]), UNO_QUERY_THROW);
    return read_[key] = Property<Line>(cell, side);
  }
  Line Between(size_t r, size_t c, const char* side, size_t nextRow, size_t nextColumn, const char* facing) {
    Line own = Own(r, c, side);
    if (own.LineWidth > 0 || nextColumn >= rows_[nextRow].size()) return own;
    return Own(nextRow, nextColumn, facing);
  }
  Reference<office::text::XTextTable> table_;
  std::vector<std::vector<rtl::OUString>> rows_;
  std::map<std::tuple<size_t, size_t, std::string>, Line> read_;
};

// A table of the document; its border lines are read once, when first asked for.
struct Table {
  Reference<office::text::XTextTable> office;
  std::shared_ptr<std::optional<TableLines>> lines = std::make_shared<std::optional<TableLines>>();
  std::vector<Line> Lines(int border) const {
    if (!*lines) lines->emplace(office);
    return (*lines)->Border(border);
  }
};

// Word's table borders by index: 1 top, 2 left, 3 bottom, 4 right, 5 inside horizontal, 6 inside
// vertical; WdBorderType's negative constants name the same borders. A border whose lines differ reads
// as wdUndefined, as in Word; one with no line at all (inside a one-cell table) reads as no line.
class UnoBorder : public WordBorder {
 public:
  UnoBorder(App app, Table table, int index) : app_(std::move(app)), table_(std::move(table)), index_(index) {}
  int ColorIndex() override {
    return Read([](const Line& line) { return line.LineWidth > 0 ? WordColorIndex(line.Color) : 0; });
  }
  int LineWidth() override { return Read([](const Line& line) { return WordLineWidth(line.LineWidth); }); }

 private:
  template <typename Get>
  int Read(Get get) {
    return app_->Guarded([&] {
      std::vector<Line> lines = table_.Lines(index_);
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

class UnoTables : public WordTables {
 public:
  UnoTables(App app, std::vector<Table> tables) : app_(std::move(app)), tables_(std::move(tables)) {}
  int Count() override { return static_cast<int>(tables_.size()); }
  std::unique_ptr<WordTable> Item(int index) override {
    if (index < 1 || index > Count()) throw AutomationError("no table " + std::to_string(index));
    return std::make_unique<UnoTable>(app_, tables_[index - 1]);
  }

 private:
  App app_;
  std::vector<Table> tables_;
};

// The main text in Word's order: its paragraphs and its tables.
struct Story {
  std::vector<Stretch> paragraphs;
  std::vector<Table> tables;
};

void AppendTable(const Reference<office::text::XTextTable>& table, bool objects, Story& story) {
  story.tables.push_back({table});
  for (const auto& row : CellRows(table)) {
    for (const rtl::OUString& name : row) {
      std::vector<Paragraph> paragraphs =
          ParagraphsOf(Reference<office::uno::XInterface>(table->getCellByName(name), UNO_QUERY_THROW), objects);
      for (size_t i = 0; i < paragraphs.size(); ++i)
        story.paragraphs.push_back({{paragraphs[i]}, i + 1 < paragraphs.size() ? "\r" : "\r\a"});
    }
    if (!story.paragraphs.empty()) story.paragraphs.push_back({{story.paragraphs.back().paragraphs}, "\r\a", true});
  }
}

bool HasObjects(const Reference<office::text::XTextDocument>& document) {
  Reference<office::text::XTextGraphicObjectsSupplier> graphics(document, UNO_QUERY_THROW);
  Reference<office::text::XTextEmbeddedObjectsSupplier> embedded(document, UNO_QUERY_THROW);
  return graphics->getGraphicObjects()->hasElements() || embedded->getEmbeddedObjects()->hasElements();
}

// Threads reading the paragraphs of the main text in parallel.
constexpr size_t kReaders = 4;

// The main text's paragraphs are found one after the other, then read in parallel: each one's formatting
// and, in a document without pictures and objects, its text (every Word question reads them all).
Story ReadStory(const Reference<office::text::XTextDocument>& document) {
  bool objects = HasObjects(document);
  std::vector<Reference<office::uno::XInterface>> elements;
  ForEach(document->getText(), [&](const Reference<office::uno::XInterface>& element) { elements.push_back(element); });
  std::vector<std::optional<Paragraph>> paragraphs(elements.size());
  ParallelFor(elements.size(), kReaders, [&](size_t i) {
    // Of the elements of a text, only paragraphs are ranges of text: one call tells them from tables.
    Range range(elements[i], UNO_QUERY);
    if (!range.is()) return;
    Paragraph& paragraph = paragraphs[i].emplace(range, objects);
    if (!objects && DroppedLetters(paragraph) == 0) paragraph.Text();
  });
  Story story;
  for (size_t i = 0; i < elements.size(); ++i) {
    if (paragraphs[i]) {
      std::vector<Paragraph> parts;
      AppendParagraph(std::move(*paragraphs[i]), parts);
      for (Paragraph& part : parts) story.paragraphs.push_back({{std::move(part)}, "\r"});
    } else if (Reference<office::text::XTextTable> table(elements[i], UNO_QUERY); table.is()) {
      AppendTable(table, objects, story);
    }
  }
  return story;
}

// The document Documents.Add made last: Application.Selection works on it. Its main text is read once.
struct ActiveDocument {
  Reference<office::text::XTextDocument> document;
  std::optional<Story> story;
};

class UnoSelection : public WordSelection {
 public:
  UnoSelection(App app, std::shared_ptr<ActiveDocument> active) : app_(std::move(app)), active_(std::move(active)) {}
  void WholeStory() override { wholeStory_ = true; }
  std::unique_ptr<WordTables> Tables() override {
    Story story = Read();
    return std::make_unique<UnoTables>(app_, std::move(story.tables));
  }
  std::unique_ptr<WordParagraphs> Paragraphs() override {
    Story story = Read();
    return std::make_unique<UnoParagraphs>(app_, std::move(story.paragraphs));
  }

 private:
  // Before WholeStory the selection is the insertion point at the start: the first paragraph, and the
  // table it lies in, if any.
  Story Read() {
    if (!active_->document.is()) throw AutomationError("no document is open");
    if (!active_->story) active_->story = app_->Guarded([&] { return ReadStory(active_->document); });
    Story story = *active_->story;
    if (!wholeStory_) {
      if (story.paragraphs.size() > 1) story.paragraphs.resize(1);
      bool startsWithTable = !story.tables.empty() && story.paragraphs.size() == 1 &&
                             story.paragraphs.front().ending == "\r\a";
      story.tables.resize(startsWithTable ? 1 : 0);
    }
    return story;
  }
  App app_;
  std::shared_ptr<ActiveDocument> active_;
  bool wholeStory_ = false;
};

class UnoDocument : public WordDocument {};

class UnoDocuments : public WordDocuments {
 public:
  UnoDocuments(App app, std::shared_ptr<ActiveDocument> active) : app_(std::move(app)), active_(std::move(active)) {}
  std::unique_ptr<WordDocument> Add(const std::string& path) override {
    if (!app_->office) throw AutomationError("the office has quit");
    Reference<office::text::XTextDocument> document(app_->office->Load(path, kDocumentFilters), UNO_QUERY);
    if (!document.is()) throw AutomationError("not a Word document: " + path);
    active_->document = document;
    active_->story.reset();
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
    active_->story.reset();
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

std::unique_ptr<WordSession> StartUnoWord(const OfficeOptions& options) {
  std::unique_ptr<OfficeInstance> office = OfficeInstance::Start(options);
  if (!office) return nullptr;
  return std::make_unique<UnoWordSession>(std::move(office));
}
