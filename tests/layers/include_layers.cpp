// Reads the #include "..." lines of every source file below a source folder and reports each one that
// reaches into a layer above the including file's own. The layers, bottom to top, are listed below; a
// folder may include its own layer and any layer under it, never a sibling or anything higher.
// Usage: include_layers SOURCE_FOLDER. Exit 0 when every include points down, 1 with one line per
// offending include otherwise, 2 when the folder cannot be read.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Layer {
  std::string folder;
  int rank;
};

// Sibling layers share a rank: they know nothing of each other.
const std::vector<Layer> LAYERS = {
    {"platform", 0},
    {"base", 1},
    {"automation", 2},
    {"automation/model", 3}, {"automation/uno", 3}, {"automation/none", 3}, {"automation/module", 3},
    {"automation/com", 3},
    {"scorers", 3}, {"webserver", 3}, {"update", 3},
    {"scoring", 4}, {"authoring", 4},
    {"window", 5},
    {"app", 6},
    {"ui", 7},
    {"programs", 8},
};

// The layer a folder path (relative to the source folder) belongs to: the longest layer folder it lies in.
std::optional<Layer> LayerOf(const std::string& folder) {
  std::optional<Layer> found;
  for (const Layer& layer : LAYERS) {
    bool inside = folder == layer.folder || folder.rfind(layer.folder + "/", 0) == 0;
    if (inside && (!found || layer.folder.size() > found->folder.size())) found = layer;
  }
  return found;
}

bool IsSource(const fs::path& path) {
  std::string ext = path.extension().string();
  return ext == ".h" || ext == ".cpp";
}

// Checks one file; prints and counts the includes that point up or sideways.
int CheckFile(const fs::path& root, const fs::path& file) {
  std::string own = fs::relative(file, root).parent_path().generic_string();
  std::optional<Layer> from = LayerOf(own);
  if (!from) return 0;
  static const std::regex includeLine(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::ifstream in(file);
  std::string line;
  int faults = 0;
  for (int number = 1; std::getline(in, line); ++number) {
    std::smatch match;
    if (!std::regex_search(line, match, includeLine)) continue;
    std::string target = fs::path(match[1].str()).parent_path().generic_string();
    std::optional<Layer> to = LayerOf(target);
    if (!to || to->folder == from->folder || to->rank < from->rank) continue;
    std::cout << fs::relative(file, root).generic_string() << ":" << number << ": includes \"" << match[1]
              << "\" (layer " << to->folder << ") from layer " << from->folder << "\n";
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
  int faults = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file() && IsSource(entry.path())) faults += CheckFile(root, entry.path());
  }
  if (faults) std::cout << faults << " include(s) reach a higher or sibling layer\n";
  return faults ? 1 : 0;
}
