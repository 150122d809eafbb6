// SPDX-License-Identifier: MIT
// The work meter, and the cost of each step as measured at the bounds (bench/engine's
// budget_benchmarks runs the slowest programs the budget allows).
#include "Work.h"

#include "Failure.h"
#include "number/Bounds.h"

#include <algorithm>

namespace qorvevm {

namespace {

// Units per digit of number work: at the digit bound the slowest program of each operation
// runs at most about 0.85 ns a unit here. A number is read into binary and written out of it,
// each superlinear in its digits. Sums, remainders and comparisons line their operands up, so
// there an exponent makes as many digits of work as it says; elsewhere it only adds zeros to
// write.
struct NumberWeight {
    std::size_t perDigit;
    std::size_t perExponent;
};

constexpr NumberWeight SumWeight { 120, 220 };
constexpr NumberWeight ProductWeight { 40, 1 }; // in decimal limbs: no conversion to binary
constexpr NumberWeight QuotientWeight { 10, 1 }; // at worst one exact pass over both operands
constexpr NumberWeight RemainderWeight { 125, 125 };
constexpr NumberWeight NegationWeight { 10, 1 }; // copies the digits, with the sign changed
constexpr NumberWeight ComparisonWeight { 10, 0 }; // reads the digits in place, writes nothing

// Copying or comparing a large text, fresh pages and all, takes about an eighth of a nanosecond a
// byte; case mapping looks at every byte, and counting characters too.
constexpr std::size_t BytesPerCopyUnit = 4;
constexpr std::size_t CaseUnitsPerByte = 2;
constexpr std::size_t CountUnitsPerByte = 1;

// What a number text stands for: the digits written, up to the digit bound, and its exponent.
struct NumberSize {
    std::size_t digits = 0;
    std::size_t exponent = 0;
};

std::size_t exponentOf(std::string_view exponentText)
{
    constexpr auto ceiling = static_cast<std::size_t>(number::maximumExponent) + 1;
    std::size_t value = 0;
    for (const char digit : exponentText) {
        if (digit < '0' || digit > '9')
            continue;
        value = value * 10 + static_cast<std::size_t>(digit - '0');
        if (value >= ceiling)
            return ceiling; // past the bound: the number fails as soon as it is read
    }
    return value;
}

// A text that is not a number fails at once and costs only its reading: no digits.
NumberSize numberSize(std::string_view text)
{
    if (!number::isNumber(text))
        return {};
    constexpr auto digitBound = static_cast<std::size_t>(number::maximumDigits);
    const std::size_t marker = std::min(text.find_first_of("eE"), text.size());
    return { std::min(marker, digitBound), exponentOf(text.substr(marker)) };
}

std::size_t numberWork(NumberWeight weight, NumberSize size)
{
    return weight.perDigit * size.digits + weight.perExponent * size.exponent;
}

NumberWeight arithmeticWeight(number::Operator arithmetic)
{
    switch (arithmetic) {
    case number::Operator::Add:
    case number::Operator::Subtract:
        return SumWeight;
    case number::Operator::Multiply:
        return ProductWeight;
    case number::Operator::Divide:
        return QuotientWeight;
    case number::Operator::Remainder:
        return RemainderWeight;
    }
    return SumWeight;
}

[[noreturn]] void failStopped()
{
    throw Failure("The engine was stopped before the statement ended");
}

} // namespace

WorkMeter::WorkMeter(
    const std::atomic<bool> &stopRequested, std::size_t programLimit, std::size_t accountLeft)
    : m_stopRequested(stopRequested)
    , m_programLimit(programLimit)
    , m_accountLeft(accountLeft)
{
}

void WorkMeter::charge(std::size_t units)
{
    // Relaxed: the flag carries no data, and the step after it is seen is soon enough.
    if (m_stopRequested.load(std::memory_order_relaxed))
        failStopped();
    const std::size_t total = m_used + units;
    if (total > m_programLimit)
        throw Failure("The program does more work than the limit allows, and was stopped");
    if (total > m_accountLeft)
        throw Failure("The statement was not run to its end: the statements queued since the "
                      "engine was last idle have done as much work as the queue allows");
    m_used = total;
}

namespace work {

std::size_t ofCopy(std::size_t bytes)
{
    return (bytes + BytesPerCopyUnit - 1) / BytesPerCopyUnit;
}

std::size_t ofValueMember(const Member &member, std::string_view value)
{
    switch (member.kind) {
    case MemberKind::Upper:
    case MemberKind::Lower:
        return CaseUnitsPerByte * value.size();
    case MemberKind::Length:
        return CountUnitsPerByte * value.size();
    case MemberKind::Field:
        return 0; // the field's own value is copied, and counted as a copy
    default:
        return ofCopy(value.size());
    }
}

std::size_t ofApply(const Member &member, std::string_view left, std::string_view right)
{
    const std::size_t reading = ofCopy(left.size() + right.size());
    if (member.kind != MemberKind::Arithmetic && member.kind != MemberKind::Comparison)
        return reading;
    const NumberSize leftSize = numberSize(left);
    const NumberSize rightSize = numberSize(right);
    // Only two numbers compare by value; any other pair compares as texts.
    if (member.kind == MemberKind::Comparison && (leftSize.digits == 0 || rightSize.digits == 0))
        return reading;
    const NumberWeight weight = member.kind == MemberKind::Comparison
        ? ComparisonWeight
        : arithmeticWeight(member.arithmetic);
    return reading + numberWork(weight, leftSize) + numberWork(weight, rightSize);
}

std::size_t ofNegation(std::string_view value)
{
    return ofCopy(value.size()) + numberWork(NegationWeight, numberSize(value));
}

std::size_t ofMemberStatement(const Member &member, std::string_view left, std::string_view right)
{
    // into the reference set, as the member's answer, and as the statement's
    constexpr std::size_t answerCopies = 3;
    return StepUnits + ofApply(member, left, right)
        + answerCopies * ofCopy(left.size() + right.size());
}

} // namespace work

} // namespace qorvevm
