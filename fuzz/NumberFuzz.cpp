// SPDX-License-Identifier: MIT
// Checks the number module against itself on arbitrary operands: the fast paths (the short one,
// the digit loop of sums and differences, products in decimal, the leading digits of quotients
// and their estimate, the text path of comparisons) must answer as the general path does, the
// decimal product and the estimated quotient at every size and not only where apply takes them,
// an operation on one reading as on its texts, answers must read back in canonical form, and
// comparisons, sums and remainders must keep their laws. The input's first byte picks the
// operation (modulo 8: the five operators, then compare, negate and normalize, then the members
// of one number with the right operand as places, then powers); the rest, split at the first
// line break, gives the two operands.
#include "EstimatedQuotient.h"
#include "Failure.h"
#include "GeneralReference.h"
#include "LongProduct.h"
#include "number/Number.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace qorvevm::number;

// An answer, or the failure's message after a mark no answer starts with.
std::string outcomeOf(auto &&call)
{
    try {
        return call();
    } catch (const qorvevm::Failure &failure) {
        return "!" + failure.message();
    }
}

bool failed(const std::string &outcome)
{
    return !outcome.empty() && outcome.front() == '!';
}

[[noreturn]] void report(
    std::string_view law, std::string_view left, std::string_view right, std::string_view detail)
{
    std::fprintf(stderr, "%.*s\nleft:  %.*s\nright: %.*s\n%.*s\n", int(law.size()), law.data(),
        int(left.size()), left.data(), int(right.size()), right.data(), int(detail.size()),
        detail.data());
    std::abort();
}

std::string_view magnitude(std::string_view number)
{
    if (!number.empty() && (number.front() == '-' || number.front() == '+'))
        number.remove_prefix(1);
    return number;
}

void checkAnswer(
    Operator op, std::string_view left, std::string_view right, const std::string &answer)
{
    if (!isNumber(answer))
        report("an answer is not a number", left, right, answer);
    const bool eNotation = answer.find('e') != std::string::npos;
    if (!eNotation && outcomeOf([&] { return normalize(answer); }) != answer)
        report("an answer is not in canonical form", left, right, answer);
    if (op == Operator::Add) {
        const std::string back
            = outcomeOf([&] { return apply(Operator::Subtract, answer, right); });
        if (!failed(back) && compare(back, left) != 0)
            report("(left + right) - right is not left", left, right, back);
    }
    if (op == Operator::Remainder) {
        if (compare(answer, "0") * compare(right, "0") < 0)
            report("a remainder's sign does not follow the divisor", left, right, answer);
        if (compare(magnitude(answer), magnitude(right)) >= 0)
            report("a remainder is not smaller than the divisor", left, right, answer);
    }
}

void checkSameOutcome(std::string_view what, std::string_view left, std::string_view right,
    const std::string &fast, const std::string &general)
{
    if (fast != general)
        report(what, left, right, fast + " / " + general);
}

// compare, negate and normalize read texts by their digits; the general path converts them.
void checkTextPath(std::string_view left, std::string_view right)
{
    checkSameOutcome("compare differs from the general path", left, right,
        outcomeOf([&] { return std::to_string(qorvevm::number::compare(left, right)); }),
        outcomeOf([&] { return std::to_string(compareGenerally(left, right)); }));
    for (const std::string_view text : { left, right }) {
        checkSameOutcome("negate differs from the general path", text, {},
            outcomeOf([&] { return negate(text); }),
            outcomeOf([&] { return negateGenerally(text); }));
        checkSameOutcome("normalize differs from the general path", text, {},
            outcomeOf([&] { return normalize(text); }),
            outcomeOf([&] { return normalizeGenerally(text); }));
    }
}

void checkComparison(std::string_view left, std::string_view right)
{
    const std::string forward
        = outcomeOf([&] { return std::to_string(qorvevm::number::compare(left, right)); });
    const std::string backward
        = outcomeOf([&] { return std::to_string(-qorvevm::number::compare(right, left)); });
    if (failed(forward) != failed(backward) || (!failed(forward) && forward != backward))
        report("compare is not antisymmetric", left, right, forward + " / " + backward);
    const std::string difference
        = outcomeOf([&] { return apply(Operator::Subtract, left, right); });
    if (failed(forward) || failed(difference))
        return;
    const int order = std::stoi(forward);
    const int sign = qorvevm::number::compare(difference, "0");
    if ((order > 0) != (sign > 0) || (order < 0) != (sign < 0))
        report("compare disagrees with the difference's sign", left, right, difference);
}

void checkDecimalPath(
    Operator op, std::string_view left, std::string_view right, const std::string &general)
{
    if (op == Operator::Multiply)
        checkSameOutcome("the decimal product and the general path differ", left, right,
            outcomeOf([&] { return longProduct(readNumber(left), readNumber(right)); }), general);
    if (op != Operator::Divide)
        return;
    const std::string estimated = outcomeOf(
        [&] { return estimatedQuotient(readNumber(left), readNumber(right)).value_or(general); });
    checkSameOutcome(
        "the estimated quotient and the general path differ", left, right, estimated, general);
}

// What the work meter sizes an operand by must match what the operation then does with it.
void checkReadings(
    Operator op, std::string_view left, std::string_view right, const std::string &answer)
{
    const NumberReading leftReading = readNumber(left);
    const NumberReading rightReading = readNumber(right);
    checkSameOutcome("an operation on readings differs from one on texts", left, right,
        outcomeOf([&] { return apply(op, leftReading, rightReading); }), answer);
    for (const NumberReading &reading : { leftReading, rightReading }) {
        if (reading.hasNumberForm() != isNumber(reading.text))
            report("a reading's form differs from isNumber", left, right, reading.text);
        const std::string normalized = outcomeOf([&] { return normalize(reading); });
        const bool resultTooLong = normalized.starts_with("!The result has more than");
        if (reading.isWithinBounds() == (failed(normalized) && !resultTooLong))
            report("a reading within the bounds does not read, or one past them does", left, right,
                normalized);
    }
}

// abs, sign and the roundings against the ordering, which reads the same digits another way.
void checkOneNumberMembers(std::string_view number, std::string_view placesText)
{
    const std::string sign
        = outcomeOf([&] { return std::to_string(qorvevm::number::sign(number)); });
    const std::string order
        = outcomeOf([&] { return std::to_string(qorvevm::number::compare(number, "0")); });
    checkSameOutcome("sign differs from the comparison with 0", number, {}, sign, order);
    if (failed(sign))
        return;
    const std::string expected
        = outcomeOf([&] { return std::stoi(sign) < 0 ? negate(number) : normalize(number); });
    checkSameOutcome("abs differs from negate or normalize", number, {},
        outcomeOf([&] { return absolute(number); }), expected);
    const std::int64_t places = wholeValue(placesText, 40).value_or(0);
    const auto rounded = [&](Rounding rounding) {
        return outcomeOf([&] { return roundToPlaces(number, rounding, places); });
    };
    const std::string down = rounded(Rounding::Floor);
    const std::string up = rounded(Rounding::Ceiling);
    const std::string nearest = rounded(Rounding::HalfEven);
    const std::string cut = rounded(Rounding::Truncate);
    if (failed(down) || failed(up) || failed(nearest) || failed(cut))
        return;
    if (compare(down, number) > 0 || compare(up, number) < 0)
        report("floor and ceil do not hold the number between them", number, placesText,
            down + " / " + up);
    if (nearest != down && nearest != up)
        report("round is neither floor nor ceil", number, placesText, nearest);
    if (cut != (std::stoi(sign) < 0 ? up : down))
        report("trunc is not the rounding toward zero", number, placesText, cut);
    const std::string step = outcomeOf([&] { return apply(Operator::Subtract, up, down); });
    const std::string unit = "1e" + std::to_string(-places);
    if (!failed(step) && compare(step, "0") != 0 && compare(step, unit) != 0)
        report("ceil and floor are further apart than one place", number, placesText, step);
}

// Small powers against the products and the quotient they stand for.
void checkPower(std::string_view base, std::string_view exponentText)
{
    const std::int64_t exponent = wholeValue(exponentText, 4).value_or(0);
    const std::string raised = outcomeOf([&] { return power(base, std::to_string(exponent)); });
    std::string expected = outcomeOf([&] { return normalize(base); });
    if (exponent == 0 && !failed(expected))
        expected = "1";
    for (std::int64_t factor = 1; factor < std::abs(exponent) && !failed(expected); ++factor)
        expected = outcomeOf([&] { return apply(Operator::Multiply, expected, base); });
    if (exponent < 0 && !failed(expected))
        expected = outcomeOf([&] { return apply(Operator::Divide, "1", expected); });
    if (failed(raised) || failed(expected))
        return;
    checkSameOutcome(
        "a small power differs from its products", base, exponentText, raised, expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view input(reinterpret_cast<const char *>(data) + 1, size - 1);
    const std::size_t split = input.find('\n');
    const std::string_view left = input.substr(0, split);
    const std::string_view right
        = split == std::string_view::npos ? std::string_view {} : input.substr(split + 1);
    const int choice = data[0] % 8;
    if (choice == 5) {
        checkTextPath(left, right);
        checkComparison(left, right);
        return 0;
    }
    if (choice == 6) {
        checkOneNumberMembers(left, right);
        return 0;
    }
    if (choice == 7) {
        checkPower(left, right);
        return 0;
    }
    const auto op = static_cast<Operator>(choice);
    const std::string answer = outcomeOf([&] { return apply(op, left, right); });
    const std::string general = outcomeOf([&] { return applyGenerally(op, left, right); });
    checkSameOutcome("the fast path and the general path differ", left, right, answer, general);
    checkDecimalPath(op, left, right, general);
    checkReadings(op, left, right, answer);
    if (!failed(answer))
        checkAnswer(op, left, right, answer);
    return 0;
}
