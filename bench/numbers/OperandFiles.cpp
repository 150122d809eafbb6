// SPDX-License-Identifier: MIT
// Whole-file reads for the benchmark programs.
#include "OperandFiles.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

// Reads operand files whole, as bytes; a wrong argument count or a file that cannot be opened ends
// the process with code 2.
std::string readOperandFile(const char *path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::cerr << "cannot read " << path << '\n';
        std::exit(2);
    }
    std::ostringstream contents;
    contents << file.rdbuf();
    std::string text = contents.str();
    // Strips every line end at the tail, so "12\r\n\n" becomes "12"; trailing spaces stay.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

std::pair<std::string, std::string> readOperandFiles(int argumentCount, char **arguments)
{
    // The program's name counts too: two files make three.
    if (argumentCount != 3) {
        std::cerr << "usage: " << arguments[0] << " LEFT-FILE RIGHT-FILE\n";
        std::exit(2);
    }
    return { readOperandFile(arguments[1]), readOperandFile(arguments[2]) };
}
