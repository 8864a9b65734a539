// WordSession over Word's automation interface: every member is reached by its dispatch identifier.
#include <memory>

#include "automation/com/com_object.h"
#include "automation/com/com_office.h"
#include "automation/com/word_dispids.h"
#include "automation/word_session.h"

namespace {

using namespace word_dispid;

// Base of every Word object: the object it stands for.
class ComWordObject {
 public:
  explicit ComWordObject(ComObject object) : object_(std::move(object)) {}

 protected:
  // Collection member `index`, counted from 1.
  ComObject Item(int index) { return object_.CallForObject(kItem, INVOKE_METHOD, "\x03", index); }
  ComObject object_;
};

template <typename Interface, typename Object>
std::unique_ptr<Interface> Make(ComObject object) {
  return std::make_unique<Object>(std::move(object));
}

class ComShading : public WordShading, ComWordObject {
 public:
  using ComWordObject::ComWordObject;
  int ForegroundPatternColorIndex() override { return object_.GetInt(kShadingForeground); }
  int BackgroundPatternColorIndex() override { return object_.GetInt(kShadingBackground); }
  int Texture() override { return object_.GetInt(kShadingTexture); }
};

class ComFont : public WordFont, ComWordObject {
 public:
  using ComWordObject::ComWordObject;
  int Bold() override { return object_.GetInt(kFontBold); }
  int Italic() override { return object_.GetInt(kFontItalic); }
  int Underline() override { return object_.GetInt(kFontUnderline); }
  int Scaling() override { return object_.GetInt(kFontScaling); }
  int Emboss() override { return object_.GetInt(kFontEmboss); }
  int Color() override { return object_.GetInt(kFontColor); }
  float Size() override { return object_.GetFloat(kFontSize); }
  float Spacing() override { return object_.GetFloat(kFontSpacing); }
  float Kerning() override { return object_.GetFloat(kFontKerning); }
  std::string Name() override { return object_.GetText(kFontName); }
  std::unique_ptr<WordShading> Shading() override {
    return Make<WordShading, ComShading>(object_.GetObject(kFontShading));
  }
};

class ComParagraphFormat : public WordParagraphFormat, ComWordObject {
 public:
  using ComWordObject::ComWordObject;
  int Alignment() override { return object_.GetInt(kParagraphFormatAlignment); }
};

class ComPictureFormat : public WordPictureFormat, ComWordObject {
 public:
  using ComWordObject::ComWordObject;
  float Brightness() override { return object_.GetFloat(kPictureFormatBrightness); }
};

class ComInlineShape : public WordInlineShape, ComWordObject {
 public:
  using ComWordObject::ComWordObject;
  float Height() override { return object_.GetFloat(kInlineShapeHeight); }
  float Width() override { return object_.GetFloat(kInlineShapeWidth); }
  std::unique_ptr<WordPictureFormat> PictureFormat() override {
    return Make<WordPictureFormat, ComPictureFormat>(object_.GetObject(kInlineShapePictureFormat));
  }
};

class ComInlineShapes : public WordInlineShapes, ComWordObject {
 public:
  using ComWordObject::ComWordObject;
  int Count() override { return object_.GetInt(kInlineShapesCount); }
  std::unique_ptr<WordInlineShape> Item(int index) override {
    return Make<WordInlineShape, ComInlineShape>(ComWordObject::Item(index));
  }
};

class ComRange : public WordRange, ComWordObject {
 public:
  using ComWordObject::ComWordObject;
  std::string Text() override { return object_.GetText(kRangeText); }
  int Italic() override { return object_.GetInt(kRangeItalic); }
  std::unique_ptr<WordFont> Font() override { return Make<WordFont, ComFont>(object_.GetObject(kRangeFont)); }
  std::unique_ptr<WordParagraphFormat> ParagraphFormat() override {
    return Make<WordParagraphFormat, ComParagraphFormat>(object_.GetObject(kRangeParagraphFormat));
  }
  std::unique_ptr<WordInlineShapes> InlineShapes() override {
    return Make<WordInlineShapes, ComInlineShapes>(object_.GetObject(kRangeInlineShapes));
  }
};

class ComParagraph : public WordParagraph, ComWordObject {
 public:
  using ComWordObject::ComWordObject;
  std::unique_ptr<WordRange> Range() override { return Make<WordRange, ComRange>(object_.GetObject(kParagraphRange)); }
  int Alignment() override { return object_.GetInt(kParagraphAlignment); }
  float RightIndent() override { return object_.GetFloat(kParagraphRightIndent); }
  float LeftIndent() override { return object_.GetFloat(kParagraphLeftIndent); }
  float FirstLineIndent() override { return object_.GetFloat(kParagraphFirstLineIndent); }
  float LineSpacing() override { return object_.GetFloat(kParagraphLineSpacing); }
  float SpaceBefore() override { return object_.GetFloat(kParagraphSpaceBefore); }
  float SpaceAfter() override { return object_.GetFloat(kParagraphSpaceAfter); }
};

class ComParagraphs : public WordParagraphs, ComWordObject {
 public:
  using ComWordObject::ComWordObject;
  int Count() override { return object_.GetInt(kCount); }
  std::unique_ptr<WordParagraph> Item(int index) override {
    return Make<WordParagraph, ComParagraph>(ComWordObject::Item(index));
  }
};

class ComBorder : public WordBorder, ComWordObject {
 public:
  using ComWordObject::ComWordObject;
  int ColorIndex() override { return object_.GetInt(kBorderColorIndex); }
  int LineWidth() override { return object_.GetInt(kBorderLineWidth); }
};

class ComBorders : public WordBorders, ComWordObject {
 public:
  using ComWordObject::ComWordObject;
  std::unique_ptr<WordBorder> Item(int index) override {
    return Make<WordBorder, ComBorder>(ComWordObject::Item(index));
  }
};

class ComCell : public WordCell, ComWordObject {
 public:
  using ComWordObject::ComWordObject;
  std::unique_ptr<WordRange> Range() override { return Make<WordRange, ComRange>(object_.GetObject(kCellRange)); }
  std::unique_ptr<WordShading> Shading() override {
    return Make<WordShading, ComShading>(object_.GetObject(kCellShading));
  }
  float Width() override { return object_.GetFloat(kCellWidth); }
  float Height() override { return object_.GetFloat(kCellHeight); }
};

class ComCells : public WordCells, ComWordObject {
 public:
  using ComWordObject::ComWordObject;
  int Count() override { return object_.GetInt(kCount); }
  std::unique_ptr<WordCell> Item(int index) override { return Make<WordCell, ComCell>(ComWordObject::Item(index)); }
};

class ComRow : public WordRow, ComWordObject {
 public:
  using ComWordObject::ComWordObject;
  std::unique_ptr<WordCells> Cells() override { return Make<WordCells, ComCells>(object_.GetObject(kRowCells)); }
};

class ComRows : public WordRows, ComWordObject {
 public:
  using ComWordObject::ComWordObject;
  int Count() override { return object_.GetInt(kCount); }
  std::unique_ptr<WordRow> Item(int index) override { return Make<WordRow, ComRow>(ComWordObject::Item(index)); }
};

class ComColumns : public WordColumns, ComWordObject {
 public:
  using ComWordObject::ComWordObject;
  int Count() override { return object_.GetInt(kCount); }
};

class ComTable : public WordTable, ComWordObject {
 public:
  using ComWordObject::ComWordObject;
  std::unique_ptr<WordColumns> Columns() override {
    return Make<WordColumns, ComColumns>(object_.GetObject(kTableColumns));
  }
  std::unique_ptr<WordRows> Rows() override { return Make<WordRows, ComRows>(object_.GetObject(kTableRows)); }
  std::unique_ptr<WordBorders> Borders() override {
    return Make<WordBorders, ComBorders>(object_.GetObject(kTableBorders));
  }
};

class ComTables : public WordTables, ComWordObject {
 public:
  using ComWordObject::ComWordObject;
  int Count() override { return object_.GetInt(kCount); }
  std::unique_ptr<WordTable> Item(int index) override { return Make<WordTable, ComTable>(ComWordObject::Item(index)); }
};

class ComSelection : public WordSelection, ComWordObject {
 public:
  using ComWordObject::ComWordObject;
  void WholeStory() override { object_.Call(kSelectionWholeStory, INVOKE_METHOD, VT_EMPTY, nullptr, ""); }
  std::unique_ptr<WordTables> Tables() override {
    return Make<WordTables, ComTables>(object_.GetObject(kSelectionTables));
  }
  std::unique_ptr<WordParagraphs> Paragraphs() override {
    return Make<WordParagraphs, ComParagraphs>(object_.GetObject(kSelectionParagraphs));
  }
};

class ComDocument : public WordDocument, ComWordObject {
 public:
  using ComWordObject::ComWordObject;
};

// The variants of one call that takes its arguments by reference, cleared after the call.
struct ReferenceArguments {
  ~ReferenceArguments() {
    for (VARIANT& value : values) VariantClear(&value);
  }
  VARIANT values[4] = {};
};

class ComDocuments : public WordDocuments, ComWordObject {
 public:
  using ComWordObject::ComWordObject;
  // A new document on the file: Add(Template = path, NewTemplate = false, DocumentType = 0, Visible = empty).
  std::unique_ptr<WordDocument> Add(const std::string& path) override {
    ReferenceArguments arguments;
    VARIANT* v = arguments.values;
    MakeTextVariant(v[0], path.c_str());
    v[1].vt = VT_BOOL;
    v[1].boolVal = VARIANT_FALSE;
    v[2].vt = VT_I4;
    v[2].lVal = 0;
    return Make<WordDocument, ComDocument>(
        object_.CallForObject(kDocumentsAdd, INVOKE_METHOD, "LLLL", &v[0], &v[1], &v[2], &v[3]));
  }
};

class ComWordSession : public WordSession {
 public:
  explicit ComWordSession(std::shared_ptr<ComOfficeInstance> instance) : instance_(std::move(instance)) {}
  // Quit(SaveChanges = false, OriginalFormat = empty, RouteDocument = empty): Word ends without saving.
  ~ComWordSession() override {
    instance_->End([](AutomationObject& application) {
      ReferenceArguments arguments;
      VARIANT* v = arguments.values;
      v[0].vt = VT_BOOL;
      v[0].boolVal = VARIANT_FALSE;
      application.Invoke(kApplicationQuit, INVOKE_METHOD, VT_EMPTY, nullptr, "LLL", &v[0], &v[1], &v[2]);
    });
  }
  std::unique_ptr<WordDocuments> Documents() override {
    return Make<WordDocuments, ComDocuments>(Application().GetObject(kApplicationDocuments));
  }
  std::unique_ptr<WordSelection> Selection() override {
    return Make<WordSelection, ComSelection>(Application().GetObject(kApplicationSelection));
  }

 private:
  // The session keeps no reference of its own, so ending the instance drops the last one.
  ComObject Application() { return ComObject(instance_, instance_->Application()); }

  std::shared_ptr<ComOfficeInstance> instance_;
};

}  // namespace

std::unique_ptr<WordSession> StartComWord(const ComOfficeOptions& options) {
  std::shared_ptr<ComOfficeInstance> instance = ComOfficeInstance::Start(options);
  if (!instance) return nullptr;
  return std::make_unique<ComWordSession>(std::move(instance));
}
