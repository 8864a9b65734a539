// The Office backend of the model office module: Word and Excel answered from the in-memory model a test
// wrote with ModelFile (word.model, excel.model) into the folder named by EXAMHOST_MODEL_OFFICE. Opened by
// a copy of a shipped program through the Office module loader, it lets a test run that program on Linux
// with the model standing in for Office, as the test automation server does over COM under Wine.
#include "automation/office_backend.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "automation/excel_session.h"
#include "automation/model/model_file.h"
#include "automation/word_session.h"

namespace {

// The model file `name`, or nullopt with one line on standard error when it cannot be read.
std::optional<std::string> ReadModelFile(const char* name) {
  const char* folder = std::getenv("EXAMHOST_MODEL_OFFICE");
  std::ifstream in(std::string(folder ? folder : "") + "/" + name, std::ios::binary);
  if (!folder || !in) {
    std::fprintf(stderr, "model office: cannot read %s in EXAMHOST_MODEL_OFFICE\n", name);
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A model read and parsed, or nullptr with one line on standard error: Office then does not start.
template <typename Model, typename Load>
std::unique_ptr<Model> LoadModel(const char* name, Load load) {
  std::optional<std::string> text = ReadModelFile(name);
  if (!text) return nullptr;
  auto model = std::make_unique<Model>();
  try {
    load(*text, *model);
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "model office: %s: %s\n", name, error.what());
    return nullptr;
  }
  return model;
}

}  // namespace

// Each model is loaded at its first start. Its instances serve one scoring at a time: the tests run the
// program without -j.
WordStarter OfficeWordStarter() {
  return []() -> std::unique_ptr<WordSession> {
    static const std::unique_ptr<WordModel> word = LoadModel<WordModel>("word.model", ModelFile::LoadWord);
    return word ? word->Starter()() : nullptr;
  };
}

ExcelStarter OfficeExcelStarter() {
  return []() -> std::unique_ptr<ExcelSession> {
    static const std::shared_ptr<ExcelModelOffice> excel =
        LoadModel<ExcelModelOffice>("excel.model", ModelFile::LoadExcel);
    return excel ? ModelExcelStarter(excel)() : nullptr;
  };
}

// A model instance ends with its session; nothing runs apart from the program.
void EndOfficeInstances() {}
