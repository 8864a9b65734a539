/*
 * Formats a finished ScoreReport as JSON, plain text or CSV, and single checks as readable lines.
 * Nothing here converts encodings: text is copied byte for byte apart from escaping and the
 * handling of "<br>", so it must already be UTF-8 when it arrives. The functions keep no state and
 * return strings, leaving the writing to the caller.
 */
#include "score_report.h"

#include <cstdio>
#include <string_view>

namespace {

// Escapes quotes, backslashes and control characters; UTF-8 bytes from 0x80 up pass unchanged,
// which the cast to unsigned char ensures where char is signed.
std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// A CSV field, quoted when it holds a comma, a quote or a line end.
std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string out = "\"";
  for (char c : text) {
    // A quote inside a quoted field is doubled, so a"b is written as "a""b".
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

std::string Points(double points) {
  char text[32];
  // %g drops trailing zeros: 2.0 prints as 2 and 0.5 as 0.5.
  std::snprintf(text, sizeof text, "%g", points);
  return text;
}

std::string CheckJson(const CheckRecord& check) {
  return "{\"rule\": " + JsonString(check.rule) + ", \"source\": " + JsonString(check.source) +
         ", \"read\": " + JsonString(check.actual) +
         ", \"expected\": " + JsonString(check.expected) + ", \"held\": " + (check.held ? "true" : "false") +
         ", \"points\": " + Points(check.points) + ", \"item\": " + JsonString(check.item) + "}";
}

}  // namespace

std::string ReportJson(const ScoreReport& report) {
  std::string json = "{";
  // The file entry brings its own trailing comma because type always follows; error and checks
  // start with a comma instead, so leaving any of them out keeps the object valid.
  if (!report.file.empty()) json += "\"file\": " + JsonString(report.file) + ", ";
  json += "\"type\": " + JsonString(report.type) + ", \"result\": " + std::to_string(report.result) +
          ", \"maximum\": " + std::to_string(report.maximum) + ", \"achieved\": " + std::to_string(report.achieved) +
          ", \"rs\": " + JsonString(report.rs) + ", \"msg\": " + JsonString(report.msg);
  if (report.error) json += ", \"error\": " + JsonString(*report.error);
  if (!report.checks.empty()) {
    json += ", \"checks\": [";
    for (size_t i = 0; i < report.checks.size(); ++i) json += (i ? ", " : "") + CheckJson(report.checks[i]);
    json += "]";
  }
  return json + "}\n";
}

std::string ReportText(const ScoreReport& report) {
  std::string text;
  if (!report.file.empty()) text += "file: " + report.file + "\n";
  text += "type: " + report.type + "\nresult: " + std::to_string(report.result) +
          "\nmaximum: " + std::to_string(report.maximum) + "\nachieved: " + std::to_string(report.achieved) +
          "\nrs: " + report.rs + "\n";
  if (report.error) text += "error: " + *report.error + "\n";
  text += "feedback:\n";
  constexpr std::string_view kItemEnd = "<br>";
  std::string_view rest = report.msg;
  // "a<br>b<br>" gives the lines a and b: nothing remains after the last mark, so no blank line
  // follows. Text without a closing mark is still printed as a last line.
  while (!rest.empty()) {
    size_t end = rest.find(kItemEnd);
    text += std::string(rest.substr(0, end)) + "\n";
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + kItemEnd.size());
  }
  if (!report.checks.empty()) {
    text += "checks:\n";
    for (const CheckRecord& check : report.checks) text += "  " + CheckLine(check) + "\n";
  }
  return text;
}

std::string CsvHeader() { return "file,type,result,maximum,achieved,rs,msg,error\n"; }

// The columns must stay in the order of CsvHeader. Type and rs are written without CsvField, so
// they must not contain commas, quotes or line ends.
std::string ReportCsv(const ScoreReport& report) {
  return CsvField(report.file) + "," + report.type + "," + std::to_string(report.result) + "," +
         std::to_string(report.maximum) + "," + std::to_string(report.achieved) + "," + report.rs + "," +
         CsvField(report.msg) + "," + CsvField(report.error.value_or("")) + "\n";
}

// Builds, for example: Bold: read P1 "1", expected "1", held, 2 points. An empty source is left
// out, while an empty value read shows as (nothing).
std::string CheckLine(const CheckRecord& check) {
  std::string line = check.rule + ": read " + (check.source.empty() ? "" : check.source + " ") +
                     (check.actual.empty() ? "(nothing)" : "\"" + check.actual + "\"") +
                     ", expected \"" + check.expected + "\", " + (check.held ? "held" : "failed") + ", " +
                     Points(check.points) + " points";
  std::string item = check.item;
  // Marks between items become " / " and one at the very end is dropped, so "a<br>b<br>" turns
  // into "a / b".
  for (size_t at; (at = item.find("<br>")) != std::string::npos;) item.replace(at, 4, item.size() > at + 4 ? " / " : "");
  if (!item.empty()) line += ", item \"" + item + "\"";
  return line;
}
