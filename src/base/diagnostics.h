#pragma once
// Diagnostic lines on standard error, for whoever runs a program from a terminal or reads its log (an
// administrator, a test): why something failed, with the cause the OS gave. Each line is
// "<program>: <text>", <program> being the running executable's name, in UTF-8, written with one call so
// that lines of two threads never mix. The exam site never sees them.
#include <string_view>

void Diagnose(std::string_view text);

// A line of a kind a reader filters on: "<program> <kind>: <text>" (the start-up trace).
void Diagnose(std::string_view kind, std::string_view text);
