// The cell formats of a .xlsx package: the workbook lists its sheets and, through its relationships, the
// part of each; styles.xml holds the cell formats (cellXfs); each sheet part its cells, rows and columns
// with their format index and its merged areas. Only the tags and attributes needed are looked at.
#include <cstddef>

#include "automation/stored_formats.h"

namespace {

// One start tag: its name without a namespace prefix, and the text of its attributes.
struct Tag {
  // Both views point into the text passed to ForEachTag, so a Tag must not outlive that text.
  std::string_view name;
  std::string_view attributes;
  bool empty = false;  // <x/>

  // The value of the attribute of this local name (the prefix is ignored), as written.
  std::optional<std::string_view> Attribute(std::string_view local) const {
    size_t at = 0;
    while (at < attributes.size()) {
      size_t equals = attributes.find('=', at);
      if (equals == std::string_view::npos) return std::nullopt;
      std::string_view name = attributes.substr(at, equals - at);
      size_t quote = attributes.find_first_of("\"'", equals);
      if (quote == std::string_view::npos) return std::nullopt;
      // The value ends at the same kind of quote that opened it, so it may contain the other kind.
      size_t end = attributes.find(attributes[quote], quote + 1);
      if (end == std::string_view::npos) return std::nullopt;
      name = Trim(name);
      // Dropping the prefix lets "id" find r:id on a sheet tag. The whole remaining name is
      // compared, so sheetId does not match.
      if (size_t colon = name.rfind(':'); colon != std::string_view::npos) name.remove_prefix(colon + 1);
      if (name == local) return attributes.substr(quote + 1, end - quote - 1);
      at = end + 1;
    }
    return std::nullopt;
  }

  static std::string_view Trim(std::string_view text) {
    size_t first = text.find_first_not_of(" \t\r\n");
    // Text of blanks alone returns here, so find_last_not_of below always finds a character.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
  }
};

// Calls `visit(tag)` for every start tag and `visit(end)` with an empty-attribute tag named "/name" for
// every end tag, in document order. Comments, processing instructions and CDATA are skipped.
template <typename Visit>
void ForEachTag(std::string_view xml, Visit visit) {
  size_t at = 0;
  while ((at = xml.find('<', at)) != std::string_view::npos) {
    std::string_view rest = xml.substr(at);
    if (rest.starts_with("<!--") || rest.starts_with("<![CDATA[") || rest.starts_with("<?")) {
      std::string_view close = rest.starts_with("<!--") ? "-->" : rest.starts_with("<?") ? "?>" : "]]>";
      size_t end = xml.find(close, at);
      if (end == std::string_view::npos) return;
      at = end + close.size();
      continue;
    }
    size_t end = at + 1;
    // `quote` holds the quote character now open, or 0 outside a value. A '>' inside a value
    // therefore does not end the tag, and a quote of the other kind inside it changes nothing.
    for (char quote = 0; end < xml.size() && (quote || xml[end] != '>'); ++end)
      if (xml[end] == '"' || xml[end] == '\'') quote = quote == xml[end] ? 0 : quote ? quote : xml[end];
    if (end >= xml.size()) return;
    std::string_view inside = xml.substr(at + 1, end - at - 1);
    Tag tag;
    tag.empty = !inside.empty() && inside.back() == '/';
    // The slash goes before the name and attributes are split, so <row/> is still named "row".
    if (tag.empty) inside.remove_suffix(1);
    size_t nameEnd = inside.find_first_of(" \t\r\n");
    std::string_view name = inside.substr(0, nameEnd);
    bool closing = name.starts_with('/');
    if (closing) name.remove_prefix(1);
    if (size_t colon = name.rfind(':'); colon != std::string_view::npos) name.remove_prefix(colon + 1);
    tag.name = name;
    if (nameEnd != std::string_view::npos) tag.attributes = inside.substr(nameEnd);
    // An empty tag is visited twice, as start and then as end, so visitors that track nesting need
    // no special case for it.
    if (!closing) visit(tag, false);
    if (closing || tag.empty) visit(tag, true);
    at = end + 1;
  }
}

std::optional<uint32_t> Number(std::optional<std::string_view> text) {
  // At most nine digits are taken: 999999999 fits both uint32_t and int, so neither the sum here
  // nor the callers' casts to int can overflow.
  if (!text || text->empty() || text->size() > 9) return std::nullopt;
  uint32_t value = 0;
  for (char c : *text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<uint32_t>(c - '0');
  }
  return value;
}

bool IsTrue(std::optional<std::string_view> text) { return text && (*text == "1" || *text == "true"); }

StoredAlignment AlignmentNamed(std::string_view name) {
  static const std::pair<std::string_view, StoredAlignment> kNames[] = {
      {"left", StoredAlignment::kLeft},       {"center", StoredAlignment::kCentre},
      {"right", StoredAlignment::kRight},     {"fill", StoredAlignment::kFill},
      {"justify", StoredAlignment::kJustify}, {"centerContinuous", StoredAlignment::kCentreAcross},
      {"distributed", StoredAlignment::kDistributed}};
  for (const auto& [text, alignment] : kNames)
    if (name == text) return alignment;
  // An unknown name, or the empty text callers pass for a missing attribute, counts as general.
  return StoredAlignment::kGeneral;
}

// A cell reference "B7" (no $), counted from 0.
std::optional<std::pair<int, int>> CellAt(std::string_view reference) {
  size_t letters = 0;
  int column = 0;
  // Letters are base-26 digits from A = 1: "AA" gives 1 * 26 + 1 = 27, which is column 26 counted
  // from 0. A fourth letter is left for Number, which rejects it.
  while (letters < reference.size() && letters < 3 && reference[letters] >= 'A' && reference[letters] <= 'Z')
    column = column * 26 + (reference[letters++] - 'A' + 1);
  auto row = Number(reference.substr(letters));
  if (letters == 0 || !row || *row == 0 || *row > 1048576) return std::nullopt;
  return std::pair<int, int>{static_cast<int>(*row) - 1, column - 1};
}

std::vector<StoredAlignment> CellFormats(std::string_view styles) {
  std::vector<StoredAlignment> formats;
  bool inCellFormats = false;
  ForEachTag(styles, [&](const Tag& tag, bool end) {
    // Only the xf entries inside cellXfs are numbered by the cells' s attribute. Those in other
    // lists, such as cellStyleXfs, would shift every index if they were counted.
    if (tag.name == "cellXfs") inCellFormats = !end;
    if (!inCellFormats || end) return;
    // Each xf adds one entry even without an alignment child, which keeps positions equal to
    // format indexes. An alignment tag then overwrites the latest entry.
    if (tag.name == "xf") formats.push_back(StoredAlignment::kGeneral);
    if (tag.name == "alignment" && !formats.empty())
      formats.back() = AlignmentNamed(tag.Attribute("horizontal").value_or(""));
  });
  return formats;
}

StoredSheet SheetFormats(std::string_view xml) {
  StoredSheet sheet;
  // The position last read, counted from 0, with -1 meaning none yet. Rows and cells may omit
  // their reference, and their place then follows from this.
  int row = -1, column = -1;
  ForEachTag(xml, [&](const Tag& tag, bool end) {
    if (end) return;
    if (tag.name == "row") {
      auto number = Number(tag.Attribute("r"));
      // A row without a usable number comes right after the previous one.
      row = number && *number > 0 ? static_cast<int>(*number) - 1 : row + 1;
      column = -1;
      // A row's s applies to its other cells only when customFormat is set. Without it nothing is
      // stored, and the lookup goes on to the column's format.
      if (auto format = Number(tag.Attribute("s")); format && IsTrue(tag.Attribute("customFormat")))
        sheet.rows[row] = *format;
    } else if (tag.name == "c") {
      auto reference = tag.Attribute("r");
      // A cell without a reference sits to the right of the previous one: after B7 comes {6, 2},
      // which is C7. One outside any row still has row -1 and is skipped below.
      auto at = reference ? CellAt(*reference) : std::optional<std::pair<int, int>>{{row, column + 1}};
      if (!at || at->first < 0) return;
      column = at->second;
      // A listed cell without s uses format 0. It is stored all the same, because it must take
      // precedence over the format of its row or column.
      sheet.cells[*at] = Number(tag.Attribute("s")).value_or(0);
    } else if (tag.name == "col") {
      auto first = Number(tag.Attribute("min")), last = Number(tag.Attribute("max"));
      // min and max count from 1 and are both inclusive, so min 2 and max 4 become columns 1 to 3.
      if (first && last && *first > 0)
        sheet.columns.push_back({static_cast<int>(*first) - 1, static_cast<int>(*last) - 1,
                                 Number(tag.Attribute("style")).value_or(0)});
    } else if (tag.name == "mergeCell") {
      std::string_view reference = tag.Attribute("ref").value_or("");
      size_t colon = reference.find(':');
      auto from = CellAt(reference.substr(0, colon));
      // A reference without a colon is an area of one cell. "B2:C4" becomes top 1, left 1, bottom
      // 3, right 2.
      auto to = colon == std::string_view::npos ? from : CellAt(reference.substr(colon + 1));
      if (from && to) sheet.merged.push_back({from->first, from->second, to->first, to->second});
    }
  });
  return sheet;
}

// The part a relationship of xl/workbook.xml names: relative to xl/, or from the package's root.
std::string PartName(std::string_view target) {
  // Package part names have no leading slash: "/xl/worksheets/sheet1.xml" loses its slash, and
  // "worksheets/sheet1.xml" gains "xl/", so both name the same part.
  if (target.starts_with('/')) return std::string(target.substr(1));
  return "xl/" + std::string(target);
}

}  // namespace

std::optional<StoredWorkbook> ReadXlsxFormats(const PackagePart& part) {
  std::optional<std::string> workbook = part("xl/workbook.xml"), relations = part("xl/_rels/workbook.xml.rels"),
                             styles = part("xl/styles.xml");
  if (!workbook || !relations || !styles) return std::nullopt;
  // The transparent comparison lets the lookup below use a string_view without building a string.
  std::map<std::string, std::string, std::less<>> targets;
  ForEachTag(*relations, [&](const Tag& tag, bool end) {
    if (end || tag.name != "Relationship") return;
    if (auto id = tag.Attribute("Id"), target = tag.Attribute("Target"); id && target)
      targets[std::string(*id)] = PartName(*target);
  });
  // defaultFormat stays 0, so a cell with no format of its own, its row or its column takes the
  // first cellXfs entry.
  StoredWorkbook book;
  book.formats = CellFormats(*styles);
  bool readable = true, window = false;
  ForEachTag(*workbook, [&](const Tag& tag, bool end) {
    // The first workbook view's active tab is the sheet the workbook opens with.
    if (!end && tag.name == "workbookView" && !window) {
      window = true;
      // A missing activeTab means the first sheet. The index is not compared with the number of
      // sheets, so callers must check it before using it.
      book.activeSheet = Number(tag.Attribute("activeTab")).value_or(0);
    }
    if (end || tag.name != "sheet" || !readable) return;
    auto target = targets.find(tag.Attribute("id").value_or(""));
    std::optional<std::string> xml = target == targets.end() ? std::nullopt : part(target->second);
    // One sheet that cannot be found gives up the whole workbook, since leaving it out would shift
    // the index of every later sheet. The visitor cannot stop the scan, so the flag makes it pass
    // over the remaining sheets.
    if (!xml) readable = false;
    else book.sheets.push_back(SheetFormats(*xml));
  });
  if (!readable) return std::nullopt;
  return book;
}
