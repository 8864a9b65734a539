#pragma once
// examscore lint: every criteria file of the command checked, one line per finding on standard output.
#include "command_line.h"

// 0 when no file has a finding, 1 otherwise.
int RunLint(const ScoreCommand& command);
