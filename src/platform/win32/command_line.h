#pragma once
// Pieces of process creation shared by the Windows launchers.
#include <string>
#include <vector>

// The command line for `program` and `arguments`, each quoted by the rules Windows programs parse their
// command line with, so that every argument arrives exactly as given.
std::string CommandLine(const std::string& program, const std::vector<std::string>& arguments);

// This process's environment with the "NAME=value" entries of `overrides` replacing inherited variables of
// the same name (names compare without regard to case), as a block for CreateProcess.
std::string EnvironmentBlock(const std::vector<std::string>& overrides);
