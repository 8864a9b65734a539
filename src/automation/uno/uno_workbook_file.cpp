/*
 * Finds the file behind an open spreadsheet document, picks a reader by the filter that loaded it,
 * and keeps the stored formats. Sheet and ActiveSheet both go through Stored, which calls Read
 * once and then answers from book_, even when that attempt gave nothing. Read returns nothing for
 * other filters and for files it cannot make sense of, so callers must handle an absent result.
 */
#include "automation/uno/uno_workbook_file.h"

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/io/XInputStream.hpp>
#include <com/sun/star/io/XStream.hpp>
#include <com/sun/star/ucb/XSimpleFileAccess.hpp>
#include <com/sun/star/uno/RuntimeException.hpp>
#include <string>

#include "automation/uno/uno_text.h"

namespace uno_excel {
namespace {

using office::uno::Reference;
using office::uno::Sequence;
using office::uno::UNO_QUERY;
using office::uno::UNO_QUERY_THROW;

// All bytes of a stream element of a storage or package.
std::string StreamBytes(const office::uno::Any& element) {
  Reference<office::io::XInputStream> in(element, UNO_QUERY);
  // An element may be an input stream itself or a stream that hands one out; one that is neither
  // throws.
  if (!in.is()) in = Reference<office::io::XStream>(element, UNO_QUERY_THROW)->getInputStream();
  std::string bytes;
  Sequence<sal_Int8> chunk;
  // Reads up to 65536 bytes at a time until a read returns 0. The chunk is resized to what was
  // read, so its own length is the one to append.
  while (in->readBytes(chunk, 1 << 16) > 0)
    bytes.append(reinterpret_cast<const char*>(chunk.getConstArray()), static_cast<size_t>(chunk.getLength()));
  return bytes;
}

}  // namespace

WorkbookFile::WorkbookFile(std::shared_ptr<UnoApplication> app,
                           Reference<office::sheet::XSpreadsheetDocument> document)
    : app_(std::move(app)), document_(std::move(document)) {}

const StoredSheet* WorkbookFile::Sheet(int index) {
  const std::optional<StoredWorkbook>& book = Stored();
  if (!book || index < 0 || static_cast<size_t>(index) >= book->sheets.size()) return nullptr;
  // The pointer leads into book_, so it must not outlive this object.
  return &book->sheets[static_cast<size_t>(index)];
}

std::optional<int> WorkbookFile::ActiveSheet() {
  const std::optional<StoredWorkbook>& book = Stored();
  if (!book || book->activeSheet >= book->sheets.size()) return std::nullopt;
  return static_cast<int>(book->activeSheet);
}

const std::optional<StoredWorkbook>& WorkbookFile::Stored() {
  if (!read_) {
    // Set before reading, so that an exception leaving Read does not cause another attempt; later
    // calls then find book_ empty.
    read_ = true;
    book_ = Read();
    Reference<office::container::XIndexAccess> sheets(document_->getSheets(), UNO_QUERY_THROW);
    // Sheets are matched by position alone, so a differing count, say three stored against four
    // open, makes every index doubtful and the whole result is dropped.
    if (book_ && book_->sheets.size() != static_cast<size_t>(sheets->getCount())) book_.reset();
  }
  return book_;
}

std::optional<StoredWorkbook> WorkbookFile::Read() {
  Reference<office::frame::XModel> model(document_, UNO_QUERY_THROW);
  std::string filter = FilterOf(Reference<office::lang::XComponent>(document_, UNO_QUERY_THROW));
  bool biff = filter.starts_with("MS Excel 97");  // BIFF8; the reader takes no older version
  // Prefixes are compared, so longer filter names that begin the same way are accepted as well.
  if (!biff && !filter.starts_with("Calc MS Excel 2007") && !filter.starts_with("Calc Office Open XML"))
    return std::nullopt;
  try {
    Reference<office::ucb::XSimpleFileAccess> files(app_->office->Create("com.sun.star.ucb.SimpleFileAccess", {}),
                                                     UNO_QUERY_THROW);
    office::uno::Any stream(files->openFileRead(model->getURL()));
    // Both services below take the open stream as their single creation argument.
    Sequence<office::uno::Any> file(&stream, 1);
    if (biff) {
      Reference<office::container::XNameAccess> storage(app_->office->Create("com.sun.star.embed.OLESimpleStorage", file),
                                                        UNO_QUERY_THROW);
      // The BIFF8 cell data is in the "Workbook" stream; without it there is nothing to parse.
      if (!storage->hasByName("Workbook")) return std::nullopt;
      return ReadBiffFormats(StreamBytes(storage->getByName("Workbook")));
    }
    Reference<office::container::XNameAccess> package(
        app_->office->Create("com.sun.star.packages.zip.ZipFileAccess", file), UNO_QUERY_THROW);
    // The reader asks for package parts by name, and a missing part is reported as nothing instead
    // of letting getByName throw.
    return ReadXlsxFormats([&](const std::string& name) -> std::optional<std::string> {
      rtl::OUString part = Utf8ToOUString(name);
      if (!package->hasByName(part)) return std::nullopt;
      return StreamBytes(package->getByName(part));
    });
  } catch (const office::uno::RuntimeException&) {
    throw;
  } catch (const office::uno::Exception&) {
    return std::nullopt;  // the file is not what its filter says: the office's own reading stands
  }
}

}  // namespace uno_excel
