// The Word objects of the test automation server, answering from the in-memory Word model.
#include "office_objects.h"

#include "automation/com/word_dispids.h"
#include "automation/word_session.h"

using namespace word_dispid;

namespace {

IDispatch* Serve(std::shared_ptr<WordShading> shading);
IDispatch* Serve(std::shared_ptr<WordFont> font);
IDispatch* Serve(std::shared_ptr<WordParagraphFormat> format);
IDispatch* Serve(std::shared_ptr<WordPictureFormat> format);
IDispatch* Serve(std::shared_ptr<WordInlineShape> shape);
IDispatch* Serve(std::shared_ptr<WordInlineShapes> shapes);
IDispatch* Serve(std::shared_ptr<WordRange> range);
IDispatch* Serve(std::shared_ptr<WordParagraph> paragraph);
IDispatch* Serve(std::shared_ptr<WordParagraphs> paragraphs);
IDispatch* Serve(std::shared_ptr<WordBorder> border);
IDispatch* Serve(std::shared_ptr<WordBorders> borders);
IDispatch* Serve(std::shared_ptr<WordCell> cell);
IDispatch* Serve(std::shared_ptr<WordCells> cells);
IDispatch* Serve(std::shared_ptr<WordRow> row);
IDispatch* Serve(std::shared_ptr<WordRows> rows);
IDispatch* Serve(std::shared_ptr<WordColumns> columns);
IDispatch* Serve(std::shared_ptr<WordTable> table);
IDispatch* Serve(std::shared_ptr<WordTables> tables);
IDispatch* Serve(std::shared_ptr<WordSelection> selection);
IDispatch* Serve(std::shared_ptr<WordDocument> document);
IDispatch* Serve(std::shared_ptr<WordDocuments> documents);

// A member whose value is the object `make` returns.
template <typename Make>
Member Object(Make make) {
  return [make](const CallArguments&, VARIANT& result) { SetResult(result, Serve(std::shared_ptr(make()))); };
}

// Item(index) of a collection.
template <typename Collection>
Member Item(std::shared_ptr<Collection> collection) {
  return [collection](const CallArguments& arguments, VARIANT& result) {
    SetResult(result, Serve(std::shared_ptr(collection->Item(arguments.Int(0)))));
  };
}

IDispatch* Serve(std::shared_ptr<WordShading> s) {
  return NewModelDispatch({{kShadingForeground, Get([s] { return s->ForegroundPatternColorIndex(); })},
                           {kShadingBackground, Get([s] { return s->BackgroundPatternColorIndex(); })},
                           {kShadingTexture, Get([s] { return s->Texture(); })}});
}

IDispatch* Serve(std::shared_ptr<WordFont> f) {
  return NewModelDispatch({{kFontBold, Get([f] { return f->Bold(); })},
                           {kFontItalic, Get([f] { return f->Italic(); })},
                           {kFontUnderline, Get([f] { return f->Underline(); })},
                           {kFontScaling, Get([f] { return f->Scaling(); })},
                           {kFontEmboss, Get([f] { return f->Emboss(); })},
                           {kFontColor, Get([f] { return f->Color(); })},
                           {kFontSize, Get([f] { return f->Size(); })},
                           {kFontSpacing, Get([f] { return f->Spacing(); })},
                           {kFontKerning, Get([f] { return f->Kerning(); })},
                           {kFontName, Get([f] { return f->Name(); })},
                           {kFontShading, Object([f] { return f->Shading(); })}});
}

IDispatch* Serve(std::shared_ptr<WordParagraphFormat> p) {
  return NewModelDispatch({{kParagraphFormatAlignment, Get([p] { return p->Alignment(); })}});
}

IDispatch* Serve(std::shared_ptr<WordPictureFormat> p) {
  return NewModelDispatch({{kPictureFormatBrightness, Get([p] { return p->Brightness(); })}});
}

IDispatch* Serve(std::shared_ptr<WordInlineShape> s) {
  return NewModelDispatch({{kInlineShapeHeight, Get([s] { return s->Height(); })},
                           {kInlineShapeWidth, Get([s] { return s->Width(); })},
                           {kInlineShapePictureFormat, Object([s] { return s->PictureFormat(); })}});
}

IDispatch* Serve(std::shared_ptr<WordInlineShapes> s) {
  return NewModelDispatch({{kInlineShapesCount, Get([s] { return s->Count(); })}, {kItem, Item(s)}});
}

IDispatch* Serve(std::shared_ptr<WordRange> r) {
  return NewModelDispatch({{kRangeText, Get([r] { return r->Text(); })},
                           {kRangeItalic, Get([r] { return r->Italic(); })},
                           {kRangeFont, Object([r] { return r->Font(); })},
                           {kRangeParagraphFormat, Object([r] { return r->ParagraphFormat(); })},
                           {kRangeInlineShapes, Object([r] { return r->InlineShapes(); })}});
}

IDispatch* Serve(std::shared_ptr<WordParagraph> p) {
  return NewModelDispatch({{kParagraphRange, Object([p] { return p->Range(); })},
                           {kParagraphAlignment, Get([p] { return p->Alignment(); })},
                           {kParagraphRightIndent, Get([p] { return p->RightIndent(); })},
                           {kParagraphLeftIndent, Get([p] { return p->LeftIndent(); })},
                           {kParagraphFirstLineIndent, Get([p] { return p->FirstLineIndent(); })},
                           {kParagraphLineSpacing, Get([p] { return p->LineSpacing(); })},
                           {kParagraphSpaceBefore, Get([p] { return p->SpaceBefore(); })},
                           {kParagraphSpaceAfter, Get([p] { return p->SpaceAfter(); })}});
}

IDispatch* Serve(std::shared_ptr<WordParagraphs> p) {
  return NewModelDispatch({{kCount, Get([p] { return p->Count(); })}, {kItem, Item(p)}});
}

IDispatch* Serve(std::shared_ptr<WordBorder> b) {
  return NewModelDispatch({{kBorderColorIndex, Get([b] { return b->ColorIndex(); })},
                           {kBorderLineWidth, Get([b] { return b->LineWidth(); })}});
}

IDispatch* Serve(std::shared_ptr<WordBorders> b) { return NewModelDispatch({{kItem, Item(b)}}); }

IDispatch* Serve(std::shared_ptr<WordCell> c) {
  return NewModelDispatch({{kCellRange, Object([c] { return c->Range(); })},
                           {kCellShading, Object([c] { return c->Shading(); })},
                           {kCellWidth, Get([c] { return c->Width(); })},
                           {kCellHeight, Get([c] { return c->Height(); })}});
}

IDispatch* Serve(std::shared_ptr<WordCells> c) {
  return NewModelDispatch({{kCount, Get([c] { return c->Count(); })}, {kItem, Item(c)}});
}

IDispatch* Serve(std::shared_ptr<WordRow> r) {
  return NewModelDispatch({{kRowCells, Object([r] { return r->Cells(); })}});
}

IDispatch* Serve(std::shared_ptr<WordRows> r) {
  return NewModelDispatch({{kCount, Get([r] { return r->Count(); })}, {kItem, Item(r)}});
}

IDispatch* Serve(std::shared_ptr<WordColumns> c) {
  return NewModelDispatch({{kCount, Get([c] { return c->Count(); })}});
}

IDispatch* Serve(std::shared_ptr<WordTable> t) {
  return NewModelDispatch({{kTableColumns, Object([t] { return t->Columns(); })},
                           {kTableRows, Object([t] { return t->Rows(); })},
                           {kTableBorders, Object([t] { return t->Borders(); })}});
}

IDispatch* Serve(std::shared_ptr<WordTables> t) {
  return NewModelDispatch({{kCount, Get([t] { return t->Count(); })}, {kItem, Item(t)}});
}

IDispatch* Serve(std::shared_ptr<WordSelection> s) {
  return NewModelDispatch({{kSelectionWholeStory, [s](const CallArguments&, VARIANT&) { s->WholeStory(); }},
                           {kSelectionTables, Object([s] { return s->Tables(); })},
                           {kSelectionParagraphs, Object([s] { return s->Paragraphs(); })}});
}

// The scorers only hold the new document.
IDispatch* Serve(std::shared_ptr<WordDocument>) { return NewModelDispatch({}); }

// Add(Template, NewTemplate, DocumentType, Visible): the document is built on the template's path.
IDispatch* Serve(std::shared_ptr<WordDocuments> d) {
  return NewModelDispatch({{kDocumentsAdd, [d](const CallArguments& arguments, VARIANT& result) {
                              if (arguments.Count() != 4) throw AutomationError("Documents.Add takes four arguments");
                              SetResult(result, Serve(std::shared_ptr(d->Add(arguments.Text(0)))));
                            }}});
}

}  // namespace

IDispatch* ServeWordApplication(std::shared_ptr<WordSession> word) {
  return NewModelDispatch({{kApplicationDocuments, Object([word] { return word->Documents(); })},
                           {kApplicationSelection, Object([word] { return word->Selection(); })},
                           {kApplicationQuit, [](const CallArguments&, VARIANT&) { ApplicationQuit(); }}});
}
