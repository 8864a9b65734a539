#pragma once
// The cell formats the workbook's own file stores, read through the office once, when a cell the office
// shows centred or merged first needs them: the office imports Excel's centre across selection (and a
// fill) as a merged area, centred like a real merge, and keeps nothing else of it.
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <memory>
#include <optional>

#include "automation/stored_formats.h"
#include "automation/uno/uno_application.h"

namespace uno_excel {

class WorkbookFile {
 public:
  WorkbookFile(std::shared_ptr<UnoApplication> app,
               office::uno::Reference<office::sheet::XSpreadsheetDocument> document);

  // The stored formats of sheet `index` (from 0); inside a guarded call. Nothing when the file cannot be
  // read or does not list the office's sheets.
  const StoredSheet* Sheet(int index);
  // The workbook the file stores; only after Sheet has given a sheet.
  const StoredWorkbook& Book() const { return *book_; }
  // The index of the sheet the file was saved with active; nothing when the file says none of the sheets.
  std::optional<int> ActiveSheet();

 private:
  const std::optional<StoredWorkbook>& Stored();
  std::optional<StoredWorkbook> Read();

  std::shared_ptr<UnoApplication> app_;
  office::uno::Reference<office::sheet::XSpreadsheetDocument> document_;
  bool read_ = false;
  std::optional<StoredWorkbook> book_;
};

}  // namespace uno_excel
