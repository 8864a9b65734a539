#include "draft_command.h"

#include <iostream>

int RunDraft(const ScoreCommand&) {
  std::cerr << "examscore: draft is not available yet\n";
  return 3;
}
