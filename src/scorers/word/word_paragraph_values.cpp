/*
 * Turns one Word paragraph into the plain values that the paragraph rules compare. The text is
 * read first and on its own, to find the criteria paragraph; ReadParagraphValues then fills the
 * other fields from the font, its shading, the range and the paragraph.
 */
#include "scorers/word/word_paragraph_values.h"

#include "base/mbcs.h"
#include "scorers/word/word_criteria.h"

namespace {

// Six decimals follow the point, so 10.5 becomes "10.500000".
std::string Points(float value) { return Format("%f", static_cast<double>(value)); }

}  // namespace

std::string ParagraphText(WordRange& range) { return std::string(TrimBlanks(range.Text())); }

void ReadParagraphValues(WordParagraph& paragraph, WordRange& range, ParagraphValues& values) {
  std::unique_ptr<WordFont> font = range.Font();
  std::unique_ptr<WordShading> shading = font->Shading();
  values.size = Points(font->Size());
  values.fontName = font->Name();
  values.bold = font->Bold();
  values.italic = range.Italic();
  // Six decimals already exceed the width of 6, so 12 gives "12.000000" without zero padding.
  values.lineSpacing = Format("%06f", static_cast<double>(paragraph.LineSpacing()));
  values.leftIndent = Points(paragraph.LeftIndent());
  values.rightIndent = Points(paragraph.RightIndent());
  values.alignment = paragraph.Alignment();
  // At least six lower-case hexadecimal digits, padded with zeros: 255 gives "0000ff".
  values.color = Format("%06x", font->Color());
  values.emboss = font->Emboss();
  values.kerning = Points(font->Kerning());
  values.spacing = Points(font->Spacing());
  values.scaling = font->Scaling();
  values.texture = shading->Texture();
  values.backgroundPattern = shading->BackgroundPatternColorIndex();
  values.foregroundPattern = shading->ForegroundPatternColorIndex();
  values.firstLineIndent = Points(paragraph.FirstLineIndent());
  values.underline = font->Underline();
  values.spaceAfter = Points(paragraph.SpaceAfter());
  values.spaceBefore = Points(paragraph.SpaceBefore());
}
