// SPDX-License-Identifier: MIT
// Number members over the number module, and the reading of their places.
#include "NumberMembers.h"

#include "Failure.h"
#include "FailureTexts.h"
#include "number/Bounds.h"

#include <cstdlib>

namespace qorvevm::members {

namespace {

// A null meter means the statement is not metered, and the call then does nothing; callers can
// charge without testing for it.
void charge(WorkMeter *work, std::size_t units)
{
    if (work)
        work->charge(units);
}

// Shared by the four rounding members, which differ only in the mode and in the name used for
// messages.
std::string rounded(std::string_view member, number::Rounding rounding, std::string_view value,
    Params params, WorkMeter *work)
{
    // Read before the value, so when both texts are bad the failure is about the places.
    const std::int64_t places = placesOf(member, params);
    const number::NumberReading reading = number::readNumber(value);
    // The charge needs both the reading and the places, and must precede the rounding it pays for.
    // The same reading is then passed on, so the value is not read twice.
    charge(work, work::ofNegationExponent(reading) + work::ofPlaces(places));
    return number::roundToPlaces(reading, rounding, places);
}

} // namespace

std::string absolute(std::string_view value, Params, WorkMeter *work)
{
    const number::NumberReading reading = number::readNumber(value);
    charge(work, work::ofNegationExponent(reading));
    return number::absolute(reading);
}

std::string signOf(std::string_view value, Params, WorkMeter *)
{
    // Takes the text directly and adds no charge; the cost in the member's table row covers it.
    return std::to_string(number::sign(value));
}

std::string squareRoot(std::string_view value, Params, WorkMeter *work)
{
    const number::NumberReading reading = number::readNumber(value);
    charge(work, work::ofNegationExponent(reading));
    return number::squareRoot(reading);
}

std::string power(std::string_view value, Params params, WorkMeter *work)
{
    const number::NumberReading base = number::readNumber(value);
    // Dereferenced without a test: the row for "^" takes a value, so checkParams must already have
    // refused a call without one.
    const number::NumberReading exponent = number::readNumber(*params);
    // The digit estimate serves only the meter, so it is worked out only when there is one.
    if (work)
        work->charge(
            work::ofPowerDigits(number::powerDigitsAtMost(base, exponent), exponent.negative));
    return number::power(base, exponent);
}

std::int64_t placesOf(std::string_view member, Params params)
{
    if (!params)
        return 0;
    constexpr std::int64_t bound = number::maximumExponent;
    const std::optional<std::int64_t> places = number::wholeValue(*params, bound + 1);
    // Params that give no whole value and those beyond the bound on either side fail alike; the
    // bound itself and its negative are accepted.
    if (!places || std::abs(*places) > bound)
        throw Failure(failures::notPlaces(member, *params));
    return *places;
}

std::string roundHalfEven(std::string_view value, Params params, WorkMeter *work)
{
    // The name given here appears in the failure for bad places, so it should stay the same as the
    // name in the member table.
    return rounded("round", number::Rounding::HalfEven, value, params, work);
}

std::string roundFloor(std::string_view value, Params params, WorkMeter *work)
{
    return rounded("floor", number::Rounding::Floor, value, params, work);
}

std::string roundCeiling(std::string_view value, Params params, WorkMeter *work)
{
    return rounded("ceil", number::Rounding::Ceiling, value, params, work);
}

std::string roundTruncate(std::string_view value, Params params, WorkMeter *work)
{
    return rounded("trunc", number::Rounding::Truncate, value, params, work);
}

} // namespace qorvevm::members
