// SPDX-License-Identifier: MIT
// What ends a handler whose engine call was cut short by the program's end: there is nobody
// left to tell, so the guard reports nothing.
#pragma once

#include <exception>

namespace foundations {

class Stopped : public std::exception {
public:
    const char *what() const noexcept override
    {
        return "The program ended during an engine call.";
    }
};

} // namespace foundations
