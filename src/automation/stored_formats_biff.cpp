// The cell formats of an .xls Workbook stream: a sequence of records (type, length, data). The workbook's
// globals come first (cell formats, the sheets and the offsets of their substreams); each sheet's
// substream lists its cells with their format, its rows' and columns' formats and its merged areas.
#include <cstddef>

#include "automation/stored_formats.h"

namespace {

enum Record : uint16_t {
  kFormula = 0x0006, kEof = 0x000A, kFilePass = 0x002F, kWindow1 = 0x003D, kColInfo = 0x007D, kBoundSheet = 0x0085,
  kMulRk = 0x00BD, kMulBlank = 0x00BE, kRString = 0x00D6, kXf = 0x00E0, kMergedCells = 0x00E5,
  kLabelSst = 0x00FD, kBlank = 0x0201, kNumber = 0x0203, kLabel = 0x0204, kBoolErr = 0x0205, kRow = 0x0208,
  kRk = 0x027E, kBof = 0x0809
};
constexpr uint16_t kBiff8 = 0x0600;
constexpr uint16_t kRowHasFormat = 0x0080;  // ROW: fGhostDirty
constexpr uint32_t kDefaultCellFormat = 15;

uint16_t U16(std::string_view data, size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(data[at]) | static_cast<unsigned char>(data[at + 1]) << 8);
}

uint32_t U32(std::string_view data, size_t at) { return U16(data, at) | static_cast<uint32_t>(U16(data, at + 2)) << 16; }

// The sheet substream being read: the sheet's index, and how deep in nested substreams (a chart embedded
// in a sheet has its own) the reader is.
struct Position {
  int sheet = -1;
  int depth = 0;
};

void ReadCellRecord(uint16_t type, std::string_view data, StoredSheet& sheet) {
  switch (type) {
    case kFormula: case kRString: case kLabelSst: case kBlank: case kNumber: case kLabel: case kBoolErr: case kRk:
      if (data.size() >= 6) sheet.cells[{U16(data, 0), U16(data, 2)}] = U16(data, 4);
      break;
    case kMulBlank: case kMulRk: {
      size_t step = type == kMulBlank ? 2 : 6;
      if (data.size() < 6) break;
      int row = U16(data, 0), column = U16(data, 2);
      for (size_t at = 4; at + step + 2 <= data.size(); at += step) sheet.cells[{row, column++}] = U16(data, at);
      break;
    }
    case kRow:
      if (data.size() >= 16 && (U16(data, 12) & kRowHasFormat)) sheet.rows[U16(data, 0)] = U16(data, 14) & 0x0FFF;
      break;
    case kColInfo:
      if (data.size() >= 8) sheet.columns.push_back({U16(data, 0), U16(data, 2), U16(data, 6)});
      break;
    case kMergedCells:
      if (data.size() < 2) break;
      for (size_t i = 0, at = 2; i < U16(data, 0) && at + 8 <= data.size(); ++i, at += 8)
        sheet.merged.push_back({U16(data, at), U16(data, at + 4), U16(data, at + 2), U16(data, at + 6)});
      break;
    default:
      break;
  }
}

}  // namespace

std::optional<StoredWorkbook> ReadBiffFormats(std::string_view stream) {
  StoredWorkbook book;
  book.defaultFormat = kDefaultCellFormat;
  std::map<uint32_t, int> sheetStarts;  // BOUNDSHEET: where each sheet's substream begins -> the sheet
  Position position;
  bool first = true, window = false;
  for (size_t at = 0; at + 4 <= stream.size();) {
    uint16_t type = U16(stream, at), length = U16(stream, at + 2);
    if (at + 4 + length > stream.size()) return std::nullopt;
    std::string_view data = stream.substr(at + 4, length);
    if (first && (type != kBof || length < 2 || U16(data, 0) != kBiff8)) return std::nullopt;
    first = false;
    if (type == kFilePass) return std::nullopt;
    if (type == kBof) {
      auto sheet = sheetStarts.find(static_cast<uint32_t>(at));
      if (sheet != sheetStarts.end()) position = {sheet->second, 1};
      else ++position.depth;
    } else if (type == kEof) {
      if (--position.depth <= 0) position = {};
    } else if (position.sheet < 0 && position.depth == 1) {
      if (type == kXf && length >= 8) book.formats.push_back(static_cast<StoredAlignment>(data[6] & 0x07));
      // The first workbook window's active sheet (itabCur) is the sheet the workbook opens with.
      if (type == kWindow1 && length >= 12 && !window) {
        window = true;
        book.activeSheet = U16(data, 10);
      }
      if (type == kBoundSheet && length >= 4) {
        sheetStarts.emplace(U32(data, 0), static_cast<int>(book.sheets.size()));
        book.sheets.emplace_back();
      }
    } else if (position.sheet >= 0 && position.depth == 1) {
      ReadCellRecord(type, data, book.sheets[static_cast<size_t>(position.sheet)]);
    }
    at += 4 + length;
  }
  if (first) return std::nullopt;
  return book;
}
