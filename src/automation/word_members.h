#pragma once
// Word's object model as the scorers use it: every object and member, with the dispatch identifier Word
// answers to and the value Word reports for plain text in a new document. How the lists are written and
// expanded: office_members.h. The objects below the application, children before their parents, and all
// of them:
#define WORD_CHILD_OBJECTS(OBJECT)                                                                 \
  OBJECT(WordShading) OBJECT(WordFont) OBJECT(WordParagraphFormat) OBJECT(WordPictureFormat)       \
  OBJECT(WordInlineShape) OBJECT(WordInlineShapes) OBJECT(WordRange) OBJECT(WordParagraph)         \
  OBJECT(WordParagraphs) OBJECT(WordBorder) OBJECT(WordBorders) OBJECT(WordCell) OBJECT(WordCells) \
  OBJECT(WordRow) OBJECT(WordRows) OBJECT(WordColumns) OBJECT(WordTable) OBJECT(WordTables)        \
  OBJECT(WordSelection) OBJECT(WordDocument) OBJECT(WordDocuments)
#define WORD_OBJECTS(OBJECT) WORD_CHILD_OBJECTS(OBJECT) OBJECT(WordApplication)

// Integers are 32-bit: Word's enumerations, colours as 0x00BBGGRR with automatic = -16777216, tri-state
// Booleans -1 / 0 / 9999999 (wdUndefined). Sizes, indents and spacings are points.

#define WordShading_MEMBERS(O, GET, CHILD, ITEM, CALL, ID) \
  GET(O, ForegroundPatternColorIndex, Int, 1, 0)           \
  GET(O, BackgroundPatternColorIndex, Int, 2, 0)           \
  GET(O, Texture, Int, 3, 0)

#define WordFont_MEMBERS(O, GET, CHILD, ITEM, CALL, ID) \
  GET(O, Bold, Int, 130, 0)                             \
  GET(O, Italic, Int, 131, 0)                           \
  GET(O, Underline, Int, 140, 0)                        \
  GET(O, Scaling, Int, 145, 100)                        \
  GET(O, Emboss, Int, 148, 0)                           \
  GET(O, Color, Int, 159, -16777216)                    \
  GET(O, Size, Float, 141, 10.5f)                       \
  GET(O, Spacing, Float, 144, 0)                        \
  GET(O, Kerning, Float, 149, 0)                        \
  GET(O, Name, Text, 142, "Times New Roman")            \
  CHILD(O, Shading, WordShading, 153)

#define WordParagraphFormat_MEMBERS(O, GET, CHILD, ITEM, CALL, ID) \
  GET(O, Alignment, Int, 101, 0)

#define WordPictureFormat_MEMBERS(O, GET, CHILD, ITEM, CALL, ID) \
  GET(O, Brightness, Float, 100, 0.5f)

#define WordInlineShape_MEMBERS(O, GET, CHILD, ITEM, CALL, ID) \
  GET(O, Width, Float, 9, 0)                                   \
  GET(O, Height, Float, 8, 0)                                  \
  CHILD(O, PictureFormat, WordPictureFormat, 118)

#define WordInlineShapes_MEMBERS(O, GET, CHILD, ITEM, CALL, ID) \
  GET(O, Count, Int, 1, 0)                                      \
  ITEM(O, WordInlineShape, 0)

// A range of the document: a paragraph's range ends with character 13, a table cell's with 13 and 7.
#define WordRange_MEMBERS(O, GET, CHILD, ITEM, CALL, ID) \
  GET(O, Text, Text, 0, "")                              \
  GET(O, Italic, Int, 131, 0)                            \
  CHILD(O, Font, WordFont, 5)                            \
  CHILD(O, ParagraphFormat, WordParagraphFormat, 1102)   \
  CHILD(O, InlineShapes, WordInlineShapes, 319)

#define WordParagraph_MEMBERS(O, GET, CHILD, ITEM, CALL, ID) \
  CHILD(O, Range, WordRange, 0)                              \
  GET(O, Alignment, Int, 101, 0)                             \
  GET(O, RightIndent, Float, 106, 0)                         \
  GET(O, LeftIndent, Float, 107, 0)                          \
  GET(O, FirstLineIndent, Float, 108, 0)                     \
  GET(O, LineSpacing, Float, 109, 12)                        \
  GET(O, SpaceBefore, Float, 111, 0)                         \
  GET(O, SpaceAfter, Float, 112, 0)

#define WordParagraphs_MEMBERS(O, GET, CHILD, ITEM, CALL, ID) \
  GET(O, Count, Int, 2, 0)                                    \
  ITEM(O, WordParagraph, 0)

#define WordBorder_MEMBERS(O, GET, CHILD, ITEM, CALL, ID) \
  GET(O, ColorIndex, Int, 1, 0)                           \
  GET(O, LineWidth, Int, 4, 4)

// A table's borders by index: 1 top, 2 left, 3 bottom, 4 right, 5 inside horizontal, 6 inside vertical,
// or WdBorderType's constants -1 to -8.
#define WordBorders_MEMBERS(O, GET, CHILD, ITEM, CALL, ID) \
  ITEM(O, WordBorder, 0)

// A cell's height reads as wdUndefined while its row's height is automatic.
#define WordCell_MEMBERS(O, GET, CHILD, ITEM, CALL, ID) \
  CHILD(O, Range, WordRange, 0)                         \
  CHILD(O, Shading, WordShading, 105)                   \
  GET(O, Width, Float, 6, 0)                            \
  GET(O, Height, Float, 7, 9999999)

#define WordCells_MEMBERS(O, GET, CHILD, ITEM, CALL, ID) \
  GET(O, Count, Int, 2, 0)                               \
  ITEM(O, WordCell, 0)

#define WordRow_MEMBERS(O, GET, CHILD, ITEM, CALL, ID) \
  CHILD(O, Cells, WordCells, 100)

#define WordRows_MEMBERS(O, GET, CHILD, ITEM, CALL, ID) \
  GET(O, Count, Int, 2, 0)                              \
  ITEM(O, WordRow, 0)

#define WordColumns_MEMBERS(O, GET, CHILD, ITEM, CALL, ID) \
  GET(O, Count, Int, 2, 0)

#define WordTable_MEMBERS(O, GET, CHILD, ITEM, CALL, ID) \
  CHILD(O, Columns, WordColumns, 100)                    \
  CHILD(O, Rows, WordRows, 101)                          \
  CHILD(O, Borders, WordBorders, 1100)

#define WordTables_MEMBERS(O, GET, CHILD, ITEM, CALL, ID) \
  GET(O, Count, Int, 2, 0)                                \
  ITEM(O, WordTable, 0)

// Until WholeStory the selection is the insertion point at the start of the document; WholeStory makes it
// cover the whole main text. Its paragraphs, as Word counts them, include those inside tables: each cell's
// paragraphs (the last one of a cell ends with 13 and 7) and each row's end-of-row mark (text 13 and 7).
#define WordSelection_MEMBERS(O, GET, CHILD, ITEM, CALL, ID) \
  CALL(O, WholeStory, void, (), 524)                         \
  CHILD(O, Tables, WordTables, 50)                           \
  CHILD(O, Paragraphs, WordParagraphs, 59)

// The scorers only hold a document while they read the selection.
#define WordDocument_MEMBERS(O, GET, CHILD, ITEM, CALL, ID)

// Add(Template = path, NewTemplate = false, DocumentType = 0, Visible = omitted): a new, unsaved document
// built on the file at `path` (the file is never changed); it becomes the active document, whose
// selection Application.Selection gives.
#define WordDocuments_MEMBERS(O, GET, CHILD, ITEM, CALL, ID) \
  CALL(O, Add, std::unique_ptr<WordDocument>, (const std::string& path), 14)

// Quit(SaveChanges = false, OriginalFormat, RouteDocument omitted) ends Word when its session ends; before
// a document is opened the session sets AutomationSecurity and DisplayAlerts (office_safety.h).
#define WordApplication_MEMBERS(O, GET, CHILD, ITEM, CALL, ID) \
  CHILD(O, Documents, WordDocuments, 6)                        \
  CHILD(O, Selection, WordSelection, 5)                        \
  ID(O, Quit, 1105)                                            \
  ID(O, AutomationSecurity, 0x1C1)                             \
  ID(O, DisplayAlerts, 0x5E)
