// SPDX-License-Identifier: MIT
// Reads the operand files of the benchmark programs; fails loudly on a bad command line.
#pragma once

#include <string>
#include <utility>

// The contents of one file, without a trailing newline; exits when it cannot be read.
std::string readOperandFile(const char *path);

// The contents of the two files named on the command line, without a trailing newline.
std::pair<std::string, std::string> readOperandFiles(int argumentCount, char **arguments);
