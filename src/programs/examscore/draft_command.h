#pragma once
// examscore draft: a criteria skeleton read from a model answer, printed in GBK.
#include "command_line.h"

int RunDraft(const ScoreCommand& command);
