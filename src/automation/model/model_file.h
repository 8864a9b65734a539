#pragma once
// The in-memory Word documents and Excel workbooks written to a text and read back, so that a program of
// its own (the test automation server) can serve the very model a test built. The format is private to
// this pair: whitespace-separated tokens, texts in hexadecimal, numbers exact.
#include <string>

#include "automation/model/excel_model_session.h"
#include "automation/model/word_model.h"

struct ModelFile {
  static std::string SaveWord(const WordModel& word);
  // Adds the documents of `text` to `word`; throws std::runtime_error on a malformed text.
  static void LoadWord(const std::string& text, WordModel& word);

  static std::string SaveExcel(const ExcelModelOffice& office);
  static void LoadExcel(const std::string& text, ExcelModelOffice& office);
};
