/*
 * Turns the argument list into a ScoreCommand in two steps. ParseScoreCommand takes out the
 * options and gathers the other arguments, then TakePositional reads those according to the first
 * word. An unknown option, a missing value or a wrong number of arguments gives nullopt, and so
 * does repeating an option that takes a value.
 */
#include "command_line.h"

#include <charconv>

namespace {

bool IsType(const std::string& type) { return type == "word" || type == "excel" || type == "windows"; }

// Fills the command's fields from the positional arguments after the first one; false when they do not fit.
bool TakePositional(ScoreCommand& command, const std::string& first, std::vector<std::string> rest) {
  if (first == "lint") {
    command.action = Action::Lint;
    command.documents = std::move(rest);
    return !command.documents.empty();
  }
  if (first == "draft") {
    command.action = Action::Draft;
    // A type set by --type is refused here, because draft takes its type as an argument.
    if (rest.size() != 2 || (rest[0] != "word" && rest[0] != "excel") || !command.type.empty()) return false;
    command.type = rest[0];
    command.documents = {rest[1]};
    return true;
  }
  if (first == "bank") {
    command.action = Action::Bank;
    if (rest.size() != 1) return false;
    command.bank = rest[0];
    return true;
  }
  if (!command.type.empty()) return false;  // --type belongs to bank and lint
  command.type = first;
  if (first == "windows") {
    if (rest.size() != 1) return false;
    command.criteria = rest[0];
    return true;
  }
  if ((first != "word" && first != "excel") || rest.size() < 2) return false;
  // The last argument is the criteria file and those before it are documents: "word a.docx b.docx
  // c.ini" leaves a.docx and b.docx as documents.
  command.criteria = rest.back();
  rest.pop_back();
  command.documents = std::move(rest);
  return true;
}

}  // namespace

std::optional<ScoreCommand> ParseScoreCommand(const std::vector<std::string>& arguments) {
  ScoreCommand command;
  std::vector<std::string> positional;
  bool webRootGiven = false, outputGiven = false, jobsGiven = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Advances the loop index, so the value is not read again as an argument of its own; null when
    // the option stands last.
    auto value = [&]() -> const std::string* { return i + 1 < arguments.size() ? &arguments[++i] : nullptr; };
    if (argument == "--help" || argument == "-h") {
      // Returns at once: later arguments are not looked at, though an error before this one has
      // already ended the parse.
      command.action = Action::Help;
      return command;
    } else if (argument == "--version") {
      command.action = Action::Version;
      return command;
    } else if (argument == "--json" || argument == "--csv") {
      if (outputGiven) return std::nullopt;
      command.output = argument == "--json" ? Output::Json : Output::Csv;
      outputGiven = true;
    } else if (argument == "--explain") {
      command.explain = true;
    } else if (argument == "--webroot") {
      const std::string* folder = value();
      if (!folder || folder->empty() || webRootGiven) return std::nullopt;
      command.webRoot = *folder;
      webRootGiven = true;
    } else if (argument == "--type") {
      const std::string* type = value();
      if (!type || !IsType(*type) || !command.type.empty()) return std::nullopt;
      command.type = *type;
    } else if (argument == "-j" || argument == "--jobs" || (argument.starts_with("-j") && argument.size() > 2)) {
      // "-j4" carries its count attached and yields "4"; "-j" and "--jobs" yield an empty string
      // here and take the next argument instead.
      std::string attached = argument.size() > 2 && argument[1] == 'j' ? argument.substr(2) : "";
      const std::string* count = attached.empty() ? value() : &attached;
      if (!count || jobsGiven) return std::nullopt;
      // The number must use up the whole text, so "4x" is refused just like a count outside 1 to
      // 64.
      auto [end, error] = std::from_chars(count->data(), count->data() + count->size(), command.jobs);
      if (error != std::errc() || end != count->data() + count->size() || command.jobs < 1 || command.jobs > 64)
        return std::nullopt;
      jobsGiven = true;
    } else if (argument.starts_with("-") && argument.size() > 1) {
      return std::nullopt;
    } else {
      // A lone "-" also arrives here, since the option test above needs more than one character.
      positional.push_back(argument);
    }
  }
  if (positional.empty()) return std::nullopt;
  std::string first = positional.front();
  positional.erase(positional.begin());
  if (!TakePositional(command, first, std::move(positional))) return std::nullopt;
  return command;
}
