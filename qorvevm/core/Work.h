// SPDX-License-Identifier: MIT
// What a statement may still do: its work counted step by step against its limits, and the
// engine's request to stop, which every step checks. The units and what each step costs are here.
#pragma once

#include "Member.h" // MemberCost only
#include "number/Number.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

namespace qorvevm {

class WorkMeter {
public:
    static constexpr std::size_t Unlimited = std::numeric_limits<std::size_t>::max();

    // programLimit is a program's own budget; accountLeft what the queue's shared account
    // still holds, for a queued statement. Either may be Unlimited.
    WorkMeter(
        const std::atomic<bool> &stopRequested, std::size_t programLimit, std::size_t accountLeft);

    // Counts a step before it is done: a Failure when the engine is stopping, or when the step
    // would take the work past a limit, so that no step starts that would overdraw. Inline: every
    // instruction of a program comes through here.
    void charge(std::size_t units)
    {
        const std::size_t total = m_used + units;
        // Relaxed: the flag carries no data, and the step after it is seen is soon enough.
        if (total > m_limit || m_stopRequested.load(std::memory_order_relaxed))
            refuse(total);
        m_used = total;
    }

    std::size_t used() const { return m_used; }

private:
    [[noreturn]] void refuse(std::size_t total) const;

    const std::atomic<bool> &m_stopRequested;
    const std::size_t m_programLimit;
    const std::size_t m_accountLeft;
    const std::size_t m_limit; // the nearer of the two
    std::size_t m_used = 0;
};

// The units a step can cost, each about a nanosecond on the development machine at the largest
// sizes the bounds allow; smaller steps cost less per byte, so they are overcharged, never under.
// The member costs have the shape of a member row's cost (Member.h), params empty when none.
namespace work {

// Any instruction, and any statement, before what it reads and writes.
inline constexpr std::size_t StepUnits = 150;

// Copying bytes: onto the stack, into a reference, into an answer.
std::size_t ofCopy(std::size_t bytes);

// Members that read their texts once, or copy them.
std::size_t ofReading(std::string_view value, std::string_view params);
std::size_t ofCaseMapping(std::string_view value, std::string_view params);
std::size_t ofCounting(std::string_view value, std::string_view params);
// A field's own value is copied, and counted as a copy.
std::size_t ofField(std::string_view value, std::string_view params);

// Number members, from the texts' sizes alone, so that a statement past a limit is refused before
// anything is read: a text has at most one digit a byte. What the exponents add is known only
// from the reading (ofExponents).
std::size_t ofSum(std::string_view left, std::string_view right);
std::size_t ofProduct(std::string_view left, std::string_view right);
std::size_t ofQuotient(std::string_view left, std::string_view right);
std::size_t ofRemainder(std::string_view left, std::string_view right);
std::size_t ofComparison(std::string_view left, std::string_view right);

std::size_t ofMagnitude(std::string_view value, std::string_view params);
std::size_t ofSign(std::string_view value, std::string_view params);
std::size_t ofSquareRoot(std::string_view value, std::string_view params);
std::size_t ofRounding(std::string_view value, std::string_view places);
std::size_t ofPower(std::string_view base, std::string_view exponent);

// Text members that take a count or a text.
std::size_t ofCharacters(std::string_view value, std::string_view count);
std::size_t ofSearch(std::string_view value, std::string_view wanted);
std::size_t ofRepeat(std::string_view value, std::string_view count);

// What the new members add once their operands are read: the zeros of rounding to tens and
// beyond, the digits a power makes or divides by, the text a repeat makes.
std::size_t ofPlaces(std::int64_t places);
std::size_t ofPowerDigits(std::size_t digits, bool reciprocal);
std::size_t ofRepeated(std::size_t bytes);

// Unary minus, from the size alone.
std::size_t ofNegation(std::string_view value);

// What the operands' exponents add to an arithmetic operation, or to a negation, once read.
std::size_t ofExponents(
    number::Operator op, const number::NumberReading &left, const number::NumberReading &right);
std::size_t ofNegationExponent(const number::NumberReading &value);

// A whole member statement with params: the step, the member's work, and the copies of its
// answer, which is never longer than the two texts unless the member's cost already counts it.
std::size_t ofMemberStatement(MemberCost memberCost, std::string_view left, std::string_view right);

} // namespace work

} // namespace qorvevm
