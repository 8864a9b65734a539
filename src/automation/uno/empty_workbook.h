#pragma once
// The office's own empty workbook saved as an Excel 97 file (empty_workbook.xls beside this header,
// compiled in at build time): what an Excel office started ahead opens to ready itself.
#include <string_view>

std::string_view EmptyWorkbook();
