// Feeds arbitrary bytes to the readers of a workbook's stored cell formats: the first byte picks the
// .xls reader (even) or the .xlsx reader (odd), whose parts are the rest split at zero bytes, in the
// order workbook, relationships, styles, first sheet, second sheet.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "automation/stored_formats.h"

namespace {

void Query(const StoredWorkbook& book) {
  for (const StoredSheet& sheet : book.sheets)
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 3; ++column) {
        if (static_cast<int>(book.Horizontal(sheet, row, column)) > 7) __builtin_trap();
        book.InMergedArea(sheet, row, column);
      }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] % 2 == 0) {
    if (auto book = ReadBiffFormats(rest)) Query(*book);
    return 0;
  }
  const char* names[] = {"xl/workbook.xml", "xl/_rels/workbook.xml.rels", "xl/styles.xml", "xl/worksheets/sheet1.xml",
                         "xl/worksheets/sheet2.xml"};
  std::map<std::string, std::string> parts;
  size_t at = 0;
  for (const char* name : names) {
    if (at > rest.size()) break;
    size_t end = rest.find('\0', at);
    if (end == std::string::npos) end = rest.size();
    parts[name] = rest.substr(at, end - at);
    at = end + 1;
  }
  auto book = ReadXlsxFormats([&](const std::string& name) -> std::optional<std::string> {
    auto part = parts.find(name);
    if (part == parts.end()) return std::nullopt;
    return part->second;
  });
  if (book) Query(*book);
  return 0;
}
