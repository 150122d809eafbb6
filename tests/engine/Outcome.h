// SPDX-License-Identifier: MIT
// What one engine call gave, or what a test expects of it: an answer, or a failure whose message
// holds a text; and the readable case names that GoogleTest tables are listed by. The engine's
// tests, the number module's included, all read their calls' outcomes through this one helper.
#pragma once

#include "Failure.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

namespace enginetest {

struct Outcome {
    bool failed = false;
    std::string text; // the answer, or the failure's message

    static Outcome answer(std::string text) { return { false, std::move(text) }; }
    static Outcome failure(std::string message) { return { true, std::move(message) }; }

    // The same answer, or a failure with the same whole message: two paths that must agree.
    bool operator==(const Outcome &) const = default;
};

// The expectations of a table's rows, written short.
inline Outcome answer(std::string text)
{
    return Outcome::answer(std::move(text));
}
inline Outcome failure(std::string text)
{
    return Outcome::failure(std::move(text));
}

inline void PrintTo(const Outcome &outcome, std::ostream *stream)
{
    *stream << (outcome.failed ? "a failure saying [" : "the answer [") << outcome.text << "]";
}

// Runs the call, catching the engine's failure.
template <typename Call> Outcome outcomeOf(Call &&call)
{
    try {
        return Outcome::answer(call());
    } catch (const qorvevm::Failure &failure) {
        return Outcome::failure(failure.message());
    }
}

// An expected answer must match exactly; an expected failure's text must be in the message.
inline testing::AssertionResult matches(const Outcome &expected, const Outcome &actual)
{
    if (expected.failed && actual.failed && actual.text.find(expected.text) != std::string::npos)
        return testing::AssertionSuccess();
    if (!expected.failed && !actual.failed && actual.text == expected.text)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
        << "expected " << (expected.failed ? "a failure saying [" : "the answer [") << expected.text
        << "], got " << (actual.failed ? "a failure saying [" : "the answer [") << actual.text
        << "]";
}

// GoogleTest wants names of letters, digits and "_".
inline std::string caseName(const std::string &description)
{
    std::string name;
    for (const char character : description)
        name += std::isalnum(static_cast<unsigned char>(character)) ? character : '_';
    return name;
}

template <typename Case> std::string nameOf(const testing::TestParamInfo<Case> &info)
{
    return caseName(info.param.name);
}

} // namespace enginetest
