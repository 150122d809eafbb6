// SPDX-License-Identifier: MIT
// Reads the two operand files of the multiplication programs; fails loudly on a bad command line.
#pragma once

#include <string>
#include <utility>

// The contents of the two files named on the command line, without a trailing newline.
std::pair<std::string, std::string> readOperandFiles(int argumentCount, char **arguments);
