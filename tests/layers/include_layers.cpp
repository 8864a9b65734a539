// Reads the #include "..." lines of every source file below a source folder and reports each one that
// reaches into a layer the including file's own layer does not stand on. Each layer, listed below, names
// the layers right under it; a folder may include its own layer and whatever it reaches downward through
// that list, never a sibling or anything higher. A source in a folder of no layer is reported too. The
// build links the layers the same way (src/CMakeLists.txt), so an upward include does not compile; this
// check also reads the sources a build leaves out (the other system's shell and Office backend).
// Usage: include_layers SOURCE_FOLDER. Exit 0 when every include points down, 1 with one line per
// offence otherwise, 2 when the folder cannot be read.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Layer {
  std::string folder;
  std::vector<std::string> below;  // the layers right under it
};

const std::vector<Layer> LAYERS = {
    {"platform", {}},
    {"base", {"platform"}},
    {"automation", {"base"}},
    {"automation/model", {"automation"}},
    {"automation/uno", {"automation"}},
    {"automation/com", {"automation"}},
    {"automation/none", {"automation"}},
    {"automation/module", {"automation"}},
    {"scorers", {"automation"}},
    {"scorers/windows", {"scorers"}},
    {"scorers/word", {"scorers"}},
    {"scorers/excel", {"scorers"}},
    {"webserver", {"base"}},
    {"update", {"base"}},
    {"scoring", {"scorers/windows", "scorers/word", "scorers/excel"}},
    {"authoring", {"scorers/windows", "scorers/word", "scorers/excel"}},
    {"window", {"scoring", "webserver", "update"}},
    {"app", {"window"}},
    {"ui/gtk", {"app"}},
    {"ui/win32", {"app"}},
    {"programs", {"ui/gtk", "ui/win32", "authoring"}},
};

// The layer a folder path (relative to the source folder) belongs to: the longest layer folder it lies in.
const Layer* LayerOf(const std::string& folder) {
  const Layer* found = nullptr;
  for (const Layer& layer : LAYERS) {
    bool inside = folder == layer.folder || folder.rfind(layer.folder + "/", 0) == 0;
    if (inside && (!found || layer.folder.size() > found->folder.size())) found = &layer;
  }
  return found;
}

// The folders of `layer` and of every layer under it.
std::set<std::string> Reach(const Layer& layer) {
  std::set<std::string> reached = {layer.folder};
  for (const std::string& folder : layer.below) {
    std::set<std::string> under = Reach(*LayerOf(folder));
    reached.insert(under.begin(), under.end());
  }
  return reached;
}

bool IsSource(const fs::path& path) {
  std::string ext = path.extension().string();
  return ext == ".h" || ext == ".cpp";
}

// Checks one file; prints and counts the includes that point up or sideways.
int CheckFile(const fs::path& root, const fs::path& file) {
  std::string name = fs::relative(file, root).generic_string();
  std::string own = fs::relative(file, root).parent_path().generic_string();
  const Layer* from = LayerOf(own);
  if (!from) {
    std::cout << name << ": folder " << own << " belongs to no layer\n";
    return 1;
  }
  std::set<std::string> reach = Reach(*from);
  static const std::regex includeLine(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::ifstream in(file);
  std::string line;
  int faults = 0;
  for (int number = 1; std::getline(in, line); ++number) {
    std::smatch match;
    if (!std::regex_search(line, match, includeLine)) continue;
    const Layer* to = LayerOf(fs::path(match[1].str()).parent_path().generic_string());
    if (!to || reach.count(to->folder)) continue;
    std::cout << name << ":" << number << ": includes \"" << match[1] << "\" (layer " << to->folder
              << ") from layer " << from->folder << "\n";
    ++faults;
  }
  return faults;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || !fs::is_directory(argv[1])) {
    std::cerr << "usage: include_layers SOURCE_FOLDER\n";
    return 2;
  }
  fs::path root = argv[1];
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  int faults = 0;
  for (const fs::path& file : files) faults += CheckFile(root, file);
  if (faults) std::cout << faults << " include(s) or file(s) outside the layers\n";
  return faults ? 1 : 0;
}
