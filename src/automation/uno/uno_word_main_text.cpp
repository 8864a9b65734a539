/*
 * Turns an office text into the paragraphs and tables Word would count. The elements are listed
 * one after the other, the paragraphs among them are read on several threads, and the results are
 * joined serially so that document order is kept. A paragraph's text comes from one call for the
 * whole string, or from a walk over its portions that also yields runs and pictures. The walk is
 * used when the document has objects, when the paragraph is only part of an office paragraph, or
 * when its runs or pictures are asked for. Either result stays in a cache that copies share.
 */
#include "automation/uno/uno_word_main_text.h"

#include <com/sun/star/container/NoSuchElementException.hpp>
#include <com/sun/star/container/XContentEnumerationAccess.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/style/DropCapFormat.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextEmbeddedObjectsSupplier.hpp>
#include <com/sun/star/text/XTextGraphicObjectsSupplier.hpp>
#include <algorithm>

#include "automation/uno/parallel_for.h"
#include "automation/uno/uno_text.h"

namespace uno_word {
namespace {

using office::uno::Reference;
using office::uno::UNO_QUERY;
using office::uno::UNO_QUERY_THROW;

// An object that does not implement XServiceInfo gives an empty reference and so counts as not
// supporting the service.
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
    // The callback runs outside the try block, so a NoSuchElementException thrown by its own work
    // reaches the caller instead of ending the walk early as if the elements had run out.
    each(Reference<office::uno::XInterface>(item, UNO_QUERY));
  }
}

// Word's text of a range: a line break is character 11 as in Word.
std::string WordText(const rtl::OUString& office) {
  std::string text = OUStringToAnsi(office);
  for (char& c : text)
    if (c == '\n') c = '\v';
  return text;
}

std::string WordText(const TextRange& range) { return WordText(range->getString()); }

// A frame portion can hold other anchored content, such as a text frame. Only graphics and
// embedded objects are appended, in the order of the enumeration.
void AppendPictures(const Reference<office::uno::XInterface>& portion, std::vector<PropertySet>& pictures) {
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

ParagraphContent ReadContent(const TextRange& paragraph, CharacterSpan span) {
  ParagraphContent content;
  sal_Int32 at = 0;
  ForEach(paragraph, [&](const Reference<office::uno::XInterface>& portion) {
    PropertyValues format = Properties(portion, kPortionProperties);
    rtl::OUString type = As<rtl::OUString>(format[kPortionProperties["TextPortionType"]]);
    if (type == "Frame") {
      // A frame does not advance `at`, so it belongs to the span that holds the next character.
      // With two dropped letters, a picture right after them sits at 2: the span {0, 2} skips it
      // and the rest, from 2, takes it, so it is never counted twice.
      if (at < span.from || at >= span.to) return;
      size_t before = content.pictures.size();
      AppendPictures(portion, content.pictures);
      // One character is added for each picture actually appended, so a frame without pictures
      // leaves the text unchanged.
      content.text.append(content.pictures.size() - before, kObjectCharacter);
      return;
    }
    rtl::OUString whole = TextRange(portion, UNO_QUERY_THROW)->getString();
    // The span is cut to this portion's own positions. For a span from 3 to the end, a first
    // portion of 5 characters gives 3 to 5, and the next one, at 5, gives clamp(-2) = 0 to its
    // full length. A portion wholly outside the span comes out empty.
    sal_Int32 from = std::clamp(span.from - at, 0, whole.getLength());
    sal_Int32 to = std::clamp(span.to - at, from, whole.getLength());
    at += whole.getLength();
    std::string text = WordText(whole.copy(from, to - from));
    content.text += text;
    // Portions of other types still add their string to the text but no run. The values pushed are
    // laid out by kPortionProperties while readers index them by kRunProperties, so the names the
    // two lists share must keep the same slots.
    if (type == "Text" && !text.empty()) content.runs.push_back(format);
  });
  // This keeps `runs` from ever being empty, so an empty paragraph still reports a font.
  if (content.runs.empty()) content.runs.push_back(Properties(paragraph, kRunProperties));
  return content;
}

// The letters a paragraph's drop cap drops (over at least two lines), or 0.
int DroppedLetters(const Paragraph& paragraph) {
  auto drop = As<office::style::DropCapFormat>(paragraph.Format()[kParagraphProperties["DropCapFormat"]]);
  return drop.Lines > 1 && drop.Count > 0 ? drop.Count : 0;
}

// Word's paragraphs of an office paragraph: a paragraph with a drop cap is two in Word, the dropped
// letters (kept in a frame) and the rest.
void AppendParagraph(Paragraph paragraph, std::vector<Paragraph>& paragraphs) {
  if (int dropped = DroppedLetters(paragraph); dropped > 0) {
    paragraphs.emplace_back(paragraph, CharacterSpan{0, dropped});
    // Only `from` is given, so `to` keeps its maximum and this part runs to the paragraph's end.
    // If the drop cap covers the whole paragraph, its text is empty.
    paragraphs.emplace_back(paragraph, CharacterSpan{dropped});
    return;
  }
  paragraphs.push_back(std::move(paragraph));
}

// A row of two cells with one paragraph each adds three ranges: one for each cell, ending "\r\a",
// and the row's mark. The mark copies the range added last, which is how it gets the formatting of
// the row's last cell.
void AppendTable(const TextTable& table, bool objects, MainText& text) {
  text.tables.push_back({table});
  for (const auto& row : CellRows(table)) {
    for (const rtl::OUString& name : row) {
      std::vector<Paragraph> paragraphs =
          ParagraphsOf(Reference<office::uno::XInterface>(table->getCellByName(name), UNO_QUERY_THROW), objects);
      for (size_t i = 0; i < paragraphs.size(); ++i)
        text.paragraphs.push_back({{paragraphs[i]}, i + 1 < paragraphs.size() ? "\r" : "\r\a"});
    }
    if (!text.paragraphs.empty()) text.paragraphs.push_back({{text.paragraphs.back().paragraphs}, "\r\a", true});
  }
}

// The answer covers the whole document, not one paragraph. It decides whether plain strings will
// do, since those lack the character Word counts for an object.
bool HasObjects(const Reference<office::text::XTextDocument>& document) {
  Reference<office::text::XTextGraphicObjectsSupplier> graphics(document, UNO_QUERY_THROW);
  Reference<office::text::XTextEmbeddedObjectsSupplier> embedded(document, UNO_QUERY_THROW);
  return graphics->getGraphicObjects()->hasElements() || embedded->getEmbeddedObjects()->hasElements();
}

// Threads reading the paragraphs of the main text in parallel.
constexpr size_t kReaders = 4;

}  // namespace

// Constructing a paragraph already calls the office for its formatting. `format_` reads through
// the member `range_`, which is declared first and so is set by then; the parameter has been moved
// from.
Paragraph::Paragraph(TextRange range, bool objects)
    : range_(std::move(range)), objects_(objects),
      format_(std::make_shared<const PropertyValues>(Properties(range_, kParagraphProperties))),
      read_(std::make_shared<ReadOnce>()) {}

Paragraph::Paragraph(const Paragraph& whole, CharacterSpan span) : Paragraph(whole) {
  span_ = span;
  // The copy shares the range and formatting of the whole, but needs a cache of its own: the two
  // parts hold different text and would otherwise return each other's.
  read_ = std::make_shared<ReadOnce>();
}

const std::string& Paragraph::Text() const {
  // Content already read is reused even where the short way would do, which saves a call. The
  // returned reference points into the shared cache and lasts as long as some copy of the
  // paragraph does.
  if (objects_ || !span_.Whole() || read_->content) return Content().text;
  if (!read_->text) read_->text = WordText(range_);
  return *read_->text;
}

const ParagraphContent& Paragraph::Content() const {
  if (!read_->content) read_->content = ReadContent(range_, span_);
  return *read_->content;
}

std::vector<PropertyValues> Runs(const ParagraphRange& range) {
  std::vector<PropertyValues> runs;
  for (const Paragraph& paragraph : range.paragraphs) {
    const std::vector<PropertyValues>& own = paragraph.Content().runs;
    runs.insert(runs.end(), own.begin(), own.end());
  }
  return runs;
}

std::vector<PropertySet> InlinePictures(const ParagraphRange& range) {
  std::vector<PropertySet> pictures;
  // A row mark carries the last cell's paragraphs for their formatting, so without this test that
  // cell's pictures would be counted twice. Runs has no such test because there the formatting is
  // wanted.
  if (range.rowEnd) return pictures;
  for (const Paragraph& paragraph : range.paragraphs) {
    const std::vector<PropertySet>& own = paragraph.Content().pictures;
    pictures.insert(pictures.end(), own.begin(), own.end());
  }
  return pictures;
}

MainText ReadMainText(const Reference<office::text::XTextDocument>& document) {
  bool objects = HasObjects(document);
  std::vector<Reference<office::uno::XInterface>> elements;
  ForEach(document->getText(), [&](const Reference<office::uno::XInterface>& element) { elements.push_back(element); });
  // There is one slot for each element, sized beforehand, so the threads write to separate slots
  // without a lock and the index keeps document order. A slot left empty marks an element that is
  // not a paragraph.
  std::vector<std::optional<Paragraph>> paragraphs(elements.size());
  ParallelFor(elements.size(), kReaders, [&](size_t i) {
    // Of the elements of a text, only paragraphs are ranges of text: one call tells them from tables.
    TextRange range(elements[i], UNO_QUERY);
    if (!range.is()) return;
    Paragraph& paragraph = paragraphs[i].emplace(range, objects);
    // Text is read ahead only where the result will be used: the parts of a drop cap paragraph get
    // caches of their own, and with objects the walk waits until it is asked for.
    if (!objects && DroppedLetters(paragraph) == 0) paragraph.Text();
  });
  MainText text;
  for (size_t i = 0; i < elements.size(); ++i) {
    if (paragraphs[i]) {
      std::vector<Paragraph> parts;
      AppendParagraph(std::move(*paragraphs[i]), parts);
      for (Paragraph& part : parts) text.paragraphs.push_back({{std::move(part)}, "\r"});
    } else if (TextTable table(elements[i], UNO_QUERY); table.is()) {
      AppendTable(table, objects, text);
    }
  }
  return text;
}

// Elements that are not text ranges are passed over, so the result holds paragraphs alone. Drop
// caps are split here just as in the body.
std::vector<Paragraph> ParagraphsOf(const Reference<office::uno::XInterface>& text, bool objects) {
  std::vector<Paragraph> paragraphs;
  ForEach(text, [&](const Reference<office::uno::XInterface>& element) {
    if (TextRange paragraph(element, UNO_QUERY); paragraph.is())
      AppendParagraph(Paragraph(paragraph, objects), paragraphs);
  });
  return paragraphs;
}

}  // namespace uno_word
