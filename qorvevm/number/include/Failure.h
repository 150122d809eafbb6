// SPDX-License-Identifier: MIT
// The engine's own failure: a message for a person. The plugin shell turns it into a status;
// it never leaves the component.
#pragma once

#include <stdexcept>
#include <string>

namespace qorvevm {

class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string &message)
        : std::runtime_error(message)
        , m_message(message)
    {
    }

    // The whole message: it quotes the texts it was given, and what() would end it at the
    // first NUL character among them.
    const std::string &message() const noexcept { return m_message; }

private:
    std::string m_message;
};

} // namespace qorvevm
