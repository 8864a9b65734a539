#pragma once
// Whether the program's standard error is a terminal (progress lines are shown only there).
bool StandardErrorIsTerminal();
