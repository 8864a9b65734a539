/*
 * Gives names to the numbers that identify Word members in late-bound calls. Each object numbers
 * its own members, so equal values here are no mistake: 100 is the columns of a table, the cells
 * of a row and the brightness of a picture format. A constant is therefore valid only on the kind
 * of object its name begins with.
 */
#pragma once
// The dispatch identifiers of the Word members the sessions use: the numbers Word itself answers to.
#include <windows.h>
#include <oaidl.h>

namespace word_dispid {
// Zero is DISPID_VALUE, Automation's number for an object's default member, which is why
// kCellRange, kParagraphRange and kRangeText have it too.
constexpr DISPID kItem = 0;
constexpr DISPID kCount = 2;
// Inline shapes number their count differently from kCount, so the two cannot be exchanged.
constexpr DISPID kInlineShapesCount = 1;

constexpr DISPID kApplicationDocuments = 6;
constexpr DISPID kApplicationSelection = 5;
constexpr DISPID kApplicationQuit = 1105;
constexpr DISPID kDocumentsAdd = 14;
constexpr DISPID kSelectionWholeStory = 524;
constexpr DISPID kSelectionTables = 50;
constexpr DISPID kSelectionParagraphs = 59;
constexpr DISPID kTableColumns = 100;
constexpr DISPID kTableRows = 101;
constexpr DISPID kTableBorders = 1100;
constexpr DISPID kBorderColorIndex = 1;
constexpr DISPID kBorderLineWidth = 4;
constexpr DISPID kRowCells = 100;
constexpr DISPID kCellRange = 0;
constexpr DISPID kCellShading = 105;
constexpr DISPID kCellWidth = 6;
constexpr DISPID kCellHeight = 7;
constexpr DISPID kParagraphRange = 0;
constexpr DISPID kParagraphAlignment = 101;
constexpr DISPID kParagraphRightIndent = 106;
constexpr DISPID kParagraphLeftIndent = 107;
constexpr DISPID kParagraphFirstLineIndent = 108;
constexpr DISPID kParagraphLineSpacing = 109;
constexpr DISPID kParagraphSpaceBefore = 111;
constexpr DISPID kParagraphSpaceAfter = 112;
constexpr DISPID kRangeText = 0;
constexpr DISPID kRangeFont = 5;
constexpr DISPID kRangeParagraphFormat = 1102;
constexpr DISPID kRangeInlineShapes = 319;
// Same number as kFontItalic, but sent to the range itself.
constexpr DISPID kRangeItalic = 131;
constexpr DISPID kParagraphFormatAlignment = 101;
constexpr DISPID kFontBold = 130;
constexpr DISPID kFontItalic = 131;
constexpr DISPID kFontUnderline = 140;
constexpr DISPID kFontScaling = 145;
constexpr DISPID kFontEmboss = 148;
constexpr DISPID kFontColor = 159;
constexpr DISPID kFontSize = 141;
constexpr DISPID kFontSpacing = 144;
constexpr DISPID kFontKerning = 149;
constexpr DISPID kFontName = 142;
constexpr DISPID kFontShading = 153;
constexpr DISPID kShadingForeground = 1;
constexpr DISPID kShadingBackground = 2;
constexpr DISPID kShadingTexture = 3;
constexpr DISPID kInlineShapeHeight = 8;
constexpr DISPID kInlineShapeWidth = 9;
constexpr DISPID kInlineShapePictureFormat = 118;
constexpr DISPID kPictureFormatBrightness = 100;
}  // namespace word_dispid
