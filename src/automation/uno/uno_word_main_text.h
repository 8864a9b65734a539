#pragma once
// Reading a document's main text as Word counts it: its paragraphs (body paragraphs, and in tables each
// cell's paragraphs and each row's end-of-row mark) and its tables. What is read of a paragraph is read
// once and shared by every copy of it.
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "automation/uno/property_list.h"
#include "automation/uno/uno_properties.h"
#include "automation/uno/uno_word_tables.h"

namespace uno_word {

using PropertySet = office::uno::Reference<office::beans::XPropertySet>;
using TextRange = office::uno::Reference<office::text::XTextRange>;

// The character formatting Word's Font reports, read from a run in one call; a text portion also gives
// its type.
inline constexpr PropertyList kRunProperties{
    "CharAutoKerning", "CharBackColor", "CharBackTransparent", "CharColor",   "CharFontName",
    "CharHeight",      "CharKerning",   "CharPosture",         "CharRelief",  "CharScaleWidth",
    "CharUnderline",   "CharWeight",    "CharWordMode"};
inline constexpr auto kPortionProperties = kRunProperties.With("TextPortionType");

// The paragraph formatting Word's Paragraph reports, and the drop cap that makes one office paragraph two
// in Word, read in one call.
inline constexpr PropertyList kParagraphProperties{
    "DropCapFormat",  "ParaAdjust",      "ParaBottomMargin", "ParaFirstLineIndent", "ParaLastLineAdjust",
    "ParaLeftMargin", "ParaLineSpacing", "ParaRightMargin",  "ParaTopMargin"};

// What Word reads of a paragraph's text, from one walk over its portions.
// A run's values are its kRunProperties; a paragraph without runs of characters has one run, its own
// character formatting.
struct ParagraphContent {
  std::string text;                   // Word's text, without the paragraph's end
  std::vector<PropertyValues> runs;   // the runs of characters
  std::vector<PropertySet> pictures;  // the pictures and objects anchored as characters
};

// The characters of an office paragraph that one Word paragraph holds (UTF-16 positions): all of them, or,
// for a drop cap, which Word keeps in a paragraph of its own, the dropped letters or the rest.
struct CharacterSpan {
  sal_Int32 from = 0;
  sal_Int32 to = SAL_MAX_INT32;
  bool Whole() const { return from == 0 && to == SAL_MAX_INT32; }
};

// A paragraph of the document. Its formatting is read as it is found (it tells whether the paragraph is
// one or two in Word); in a document without pictures and objects its text is read in one call instead of
// a walk over its portions.
class Paragraph {
 public:
  Paragraph(TextRange range, bool objects);
  // One of the two Word paragraphs of a paragraph with a drop cap.
  Paragraph(const Paragraph& whole, CharacterSpan span);
  const std::string& Text() const;
  const ParagraphContent& Content() const;
  // Its kParagraphProperties, read when it was found.
  const PropertyValues& Format() const { return *format_; }

 private:
  struct ReadOnce {
    std::optional<std::string> text;
    std::optional<ParagraphContent> content;
  };
  TextRange range_;
  bool objects_;
  CharacterSpan span_;
  std::shared_ptr<const PropertyValues> format_;
  std::shared_ptr<ReadOnce> read_;
};

// A range of text as Word sees it: whole paragraphs, with the characters Word ends it with.
struct ParagraphRange {
  std::vector<Paragraph> paragraphs;
  std::string ending;   // "\r", or "\r\a" for the end of a table cell
  bool rowEnd = false;  // an end-of-row mark: no text of its own, formatted like the row's last cell
};

// The runs of characters of a range, whose formatting Word's Font reports.
std::vector<PropertyValues> Runs(const ParagraphRange& range);
// The pictures and objects anchored as characters in a range.
std::vector<PropertySet> InlinePictures(const ParagraphRange& range);

// The main text in Word's order: its paragraphs and its tables.
struct MainText {
  std::vector<ParagraphRange> paragraphs;
  std::vector<Table> tables;
};

// The main text's paragraphs are found one after the other, then read in parallel: each one's formatting
// and, in a document without pictures and objects, its text (every Word question reads them all).
MainText ReadMainText(const office::uno::Reference<office::text::XTextDocument>& document);

// Word's paragraphs of a text (a table cell's), `objects` telling whether the document has pictures or
// objects.
std::vector<Paragraph> ParagraphsOf(const office::uno::Reference<office::uno::XInterface>& text, bool objects);

}  // namespace uno_word
