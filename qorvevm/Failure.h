// The engine's own failure: a message for a person. The plugin shell turns it into a status;
// it never leaves the component.
#pragma once

#include <stdexcept>
#include <string>

namespace qorvevm {

class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string &message) : std::runtime_error(message) {}
};

} // namespace qorvevm
