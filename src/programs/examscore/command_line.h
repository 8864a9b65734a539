#pragma once
// The arguments of examscore (see HELP_TEXT). Options may stand before or after the arguments.
#include <optional>
#include <string>
#include <vector>

enum class Action { Score, Bank, Lint, Draft, Help, Version };
enum class Output { Text, Json, Csv };

struct ScoreCommand {
  Action action = Action::Score;
  std::string type;                    // word, excel, windows; for lint the --type given, else empty
  std::vector<std::string> documents;  // word and excel documents or folders of them; lint: criteria files
  std::string criteria;                // empty for bank and lint
  std::string bank;                    // bank: the web root walked
  std::string webRoot;                 // empty: the folder two levels above the criteria file's folder
  Output output = Output::Text;
  bool explain = false;
  int jobs = 1;
};

// nullopt for a usage error.
std::optional<ScoreCommand> ParseScoreCommand(const std::vector<std::string>& arguments);

inline constexpr const char* USAGE_TEXT =
    "usage: examscore word|excel DOCUMENT... CRITERIA [options]\n"
    "       examscore windows CRITERIA [options]\n"
    "       examscore bank WEBROOT [--type word|excel|windows] [options]\n"
    "       examscore lint CRITERIA... [--type word|excel|windows] [--webroot DIR]\n"
    "       examscore draft word|excel MODEL_ANSWER\n"
    "       examscore --help | --version\n";

inline constexpr const char* HELP_TEXT =
    "Scores Word, Excel and Windows operation questions with the exam host's scorers, and helps question\n"
    "authors write their criteria files.\n"
    "\n"
    "  word|excel DOCUMENT... CRITERIA  score each document (or every file of a folder) against CRITERIA\n"
    "  windows CRITERIA                 score the Windows question of CRITERIA on this machine\n"
    "  bank WEBROOT                     score every question of a bank laid out as the exam site does:\n"
    "                                   operation/<rid>/<type>/<file> against score/<type>/<file stem>.ini\n"
    "  lint CRITERIA...                 check criteria files without starting Office; the type is taken\n"
    "                                   from the folder (score/<type>/) unless --type is given\n"
    "  draft word|excel MODEL_ANSWER    print a criteria skeleton (GBK) read from a model answer\n"
    "\n"
    "Options:\n"
    "  --webroot DIR   the web root whose score/info/ holds the message-text files (default: two levels\n"
    "                  above the criteria file's folder)\n"
    "  --json          one JSON object per document, one line each\n"
    "  --csv           one CSV row per document, after a header row\n"
    "  --explain       every check with the value read, the value expected and the points given\n"
    "  -j N, --jobs N  score N documents at a time, each in its own Office (default 1)\n"
    "  --type TYPE     the question type for bank and lint\n"
    "  --help          this text;  --version  the program's version\n"
    "\n"
    "Exit status: 0 scored (or no lint findings); 1 lint findings, or a document was missing; 2 usage\n"
    "error; 3 an error left a scorer (that document's row says which).\n"
    "The criteria keys are documented in docs/criteria.md and man examscore.\n";
