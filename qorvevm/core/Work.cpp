// SPDX-License-Identifier: MIT
// The work meter, and the cost of each step as measured at the bounds (bench/engine's
// budget_benchmarks runs the slowest programs the budget allows).
#include "Work.h"

#include "Failure.h"
#include "FailureTexts.h"
#include "number/Bounds.h"
#include "number/Number.h"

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

// The digit loop adds eight digits a word, under half a nanosecond a digit of its terms, and
// aligns a far exponent by filling its places a word at a time: charged by the word.
constexpr std::size_t DigitsPerWord = 8;
constexpr NumberWeight SumWeightPerWord { 2, 3 };
// Terms further apart than the digit bound go through binary, as all sums once did: a sum of two
// two-million-digit terms there takes half a second.
constexpr NumberWeight GeneralSumWeight { 150, 150 };
constexpr NumberWeight ProductWeight { 40, 1 }; // in decimal limbs: no conversion to binary
constexpr NumberWeight QuotientWeight { 10, 1 }; // at worst one exact pass over both operands
constexpr NumberWeight RemainderWeight { 125, 125 };
constexpr NumberWeight NegationWeight { 10, 1 }; // copies the digits, with the sign changed
constexpr NumberWeight ComparisonWeight { 10, 0 }; // reads the digits in place, writes nothing
// A power is made in binary and written out, as a product is; it is charged by its result, which
// is never shorter than its base. A negative one is only divided into, for 32 digits, and never
// written out: it costs the base read into binary and a division by the power.
constexpr std::size_t PowerUnitsPerDigit = 190;
constexpr NumberWeight ReciprocalBaseWeight { 60, 0 };
constexpr std::size_t ReciprocalPowerUnitsPerDigit = 20;
// The root of seventy leading digits and its rounding, whatever the number's length.
constexpr std::size_t SquareRootUnits = 20'000;

// Copying or comparing a large text, fresh pages and all, takes about an eighth of a nanosecond a
// byte; case mapping looks at every byte, and counting characters too.
constexpr std::size_t BytesPerCopyUnit = 4;
constexpr std::size_t CaseUnitsPerByte = 2;
constexpr std::size_t CountUnitsPerByte = 1;
// Walking characters one by one from either end, as left and right do.
constexpr std::size_t WalkUnitsPerByte = 2;
// A search for a text reads both in linear time, a few times over at worst.
constexpr std::size_t SearchUnitsPerByte = 4;

// The digits a text can hold, as its size tells without reading it: one a byte, and no more than
// the digit bound, past which the operation fails once it has read them. A text that is not a
// number is charged as one of its size: it fails, or compares as a text, for less.
std::size_t digitsAtMost(std::string_view text)
{
    return std::min(text.size(), static_cast<std::size_t>(number::maximumDigits));
}

// Both operands are read, then both are numbers of the weight's work.
std::size_t ofTwoNumbers(NumberWeight weight, std::string_view left, std::string_view right)
{
    return work::ofReading(left, right)
        + weight.perDigit * (digitsAtMost(left) + digitsAtMost(right));
}

// A reading holds an exponent past the bound at one beyond it; one that is not a number has none.
std::size_t exponentSize(const number::NumberReading &reading)
{
    return static_cast<std::size_t>(reading.exponent < 0 ? -reading.exponent : reading.exponent);
}

std::size_t inWords(std::size_t places)
{
    return (places + DigitsPerWord - 1) / DigitsPerWord;
}

// From the highest place either reading writes to the lowest, zeros as written included: never
// fewer than the digit loop lines up.
std::int64_t alignedPlaces(const number::NumberReading &left, const number::NumberReading &right)
{
    const auto top = [](const number::NumberReading &reading) {
        return static_cast<std::int64_t>(reading.integerDigits.size()) + reading.exponent;
    };
    const auto lowest = [](const number::NumberReading &reading) {
        return reading.exponent - static_cast<std::int64_t>(reading.fractionDigits.size());
    };
    return std::max(top(left), top(right)) - std::min(lowest(left), lowest(right));
}

// Terms that fail their reading never reach the general path.
std::size_t ofSumAlignment(
    const number::NumberReading &left, const number::NumberReading &right, std::size_t exponents)
{
    const std::size_t inLoop = SumWeightPerWord.perExponent * inWords(exponents);
    if (!left.isWithinBounds() || !right.isWithinBounds()
        || alignedPlaces(left, right) <= number::maximumDigits)
        return inLoop;
    return inLoop + GeneralSumWeight.perDigit * (left.digitCount() + right.digitCount())
        + GeneralSumWeight.perExponent * exponents;
}

} // namespace

WorkMeter::WorkMeter(
    const std::atomic<bool> &stopRequested, std::size_t programLimit, std::size_t accountLeft)
    : m_stopRequested(stopRequested)
    , m_programLimit(programLimit)
    , m_accountLeft(accountLeft)
    , m_limit(std::min(programLimit, accountLeft))
{
}

void WorkMeter::refuse(std::size_t total) const
{
    if (m_stopRequested.load(std::memory_order_relaxed))
        throw Failure(failures::stopped());
    if (total > m_programLimit)
        throw Failure(failures::workLimit());
    throw Failure(failures::queuedWorkLimit());
}

namespace work {

std::size_t ofCopy(std::size_t bytes)
{
    return (bytes + BytesPerCopyUnit - 1) / BytesPerCopyUnit;
}

std::size_t ofReading(std::string_view value, std::string_view params)
{
    return ofCopy(value.size() + params.size());
}

std::size_t ofCaseMapping(std::string_view value, std::string_view)
{
    return CaseUnitsPerByte * value.size();
}

std::size_t ofCounting(std::string_view value, std::string_view)
{
    return CountUnitsPerByte * value.size();
}

std::size_t ofField(std::string_view, std::string_view)
{
    return 0;
}

std::size_t ofSum(std::string_view left, std::string_view right)
{
    return work::ofReading(left, right)
        + SumWeightPerWord.perDigit * inWords(digitsAtMost(left) + digitsAtMost(right));
}

std::size_t ofProduct(std::string_view left, std::string_view right)
{
    return ofTwoNumbers(ProductWeight, left, right);
}

std::size_t ofQuotient(std::string_view left, std::string_view right)
{
    return ofTwoNumbers(QuotientWeight, left, right);
}

std::size_t ofRemainder(std::string_view left, std::string_view right)
{
    return ofTwoNumbers(RemainderWeight, left, right);
}

// Comparisons read digits in place whatever the exponents, so the sizes tell all.
std::size_t ofComparison(std::string_view left, std::string_view right)
{
    return ofTwoNumbers(ComparisonWeight, left, right);
}

// abs and the roundings read their number once and write it once, at about a tenth of a
// nanosecond a digit each at the bounds; sign and sqrt only read it. An exponent's zeros are the
// reading's to count (ofNegationExponent).
constexpr std::size_t RewriteUnitsPerDigit = 1;

std::size_t ofMagnitude(std::string_view value, std::string_view)
{
    return ofCopy(value.size()) + RewriteUnitsPerDigit * digitsAtMost(value);
}

std::size_t ofSign(std::string_view value, std::string_view)
{
    return ofCopy(value.size());
}

// The root of seventy leading digits, once the number is read; an exact root of a far exponent
// writes half its zeros, which the reading counts.
std::size_t ofSquareRoot(std::string_view value, std::string_view)
{
    return ofCopy(value.size()) + SquareRootUnits;
}

// The zeros of rounding to tens and beyond are counted once the places are read (ofPlaces).
std::size_t ofRounding(std::string_view value, std::string_view places)
{
    return ofMagnitude(value, {}) + ofCopy(places.size());
}

// The power's own digits are counted once both are read (ofPowerDigits). A negative power reads
// its base into binary to divide by it; every power is charged for that, since telling would mean
// reading the exponent, and the power's own digits cost more.
std::size_t ofPower(std::string_view base, std::string_view exponent)
{
    return ofSign(base, {}) + ofCopy(exponent.size())
        + ReciprocalBaseWeight.perDigit * digitsAtMost(base);
}

std::size_t ofPlaces(std::int64_t places)
{
    return places < 0 ? ofCopy(static_cast<std::size_t>(-places)) : 0;
}

std::size_t ofPowerDigits(std::size_t digits, bool reciprocal)
{
    return (reciprocal ? ReciprocalPowerUnitsPerDigit : PowerUnitsPerDigit) * digits;
}

// Characters are counted from the end the count starts at, then copied.
std::size_t ofCharacters(std::string_view value, std::string_view count)
{
    return ofReading(value, count) + WalkUnitsPerByte * value.size();
}

std::size_t ofSearch(std::string_view value, std::string_view wanted)
{
    return SearchUnitsPerByte * (value.size() + wanted.size());
}

// The text made is counted once the count is read (ofRepeated).
std::size_t ofRepeat(std::string_view value, std::string_view count)
{
    return ofReading(value, count);
}

// Made, then copied twice as an answer.
std::size_t ofRepeated(std::size_t bytes)
{
    return 3 * ofCopy(bytes);
}

std::size_t ofNegation(std::string_view value)
{
    return ofCopy(value.size()) + NegationWeight.perDigit * digitsAtMost(value);
}

std::size_t ofExponents(
    number::Operator op, const number::NumberReading &left, const number::NumberReading &right)
{
    const std::size_t exponents = exponentSize(left) + exponentSize(right);
    switch (op) {
    case number::Operator::Add:
    case number::Operator::Subtract:
        return ofSumAlignment(left, right, exponents);
    case number::Operator::Multiply:
        return ProductWeight.perExponent * exponents;
    case number::Operator::Divide:
        return QuotientWeight.perExponent * exponents;
    case number::Operator::Remainder:
        return RemainderWeight.perExponent * exponents;
    }
    return 0;
}

std::size_t ofNegationExponent(const number::NumberReading &value)
{
    return NegationWeight.perExponent * exponentSize(value);
}

std::size_t ofMemberStatement(MemberCost memberCost, std::string_view left, std::string_view right)
{
    // into the reference set, as the member's answer, and as the statement's
    constexpr std::size_t answerCopies = 3;
    return StepUnits + memberCost(left, right) + answerCopies * ofCopy(left.size() + right.size());
}

} // namespace work

} // namespace qorvevm
