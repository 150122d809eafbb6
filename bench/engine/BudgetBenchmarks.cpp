// SPDX-License-Identifier: MIT
// The slowest programs the work budget allows: each repeats one large operation until the
// budget stops it. The time is the whole program's, to compare with the goal of about two
// seconds; "operations" is how many of its operations ran before the budget ended it.
#include "Failure.h"
#include "Machine.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

std::string randomDigits(std::size_t count, unsigned seed)
{
    std::mt19937 random(seed);
    std::string digits(count, '0');
    for (char &digit : digits)
        digit = static_cast<char>('0' + random() % 10);
    digits.front() = '1';
    return digits;
}

// The references every program works on, made once.
qorvevm::Machine &machine()
{
    static qorvevm::Machine instance;
    static const bool made = [] {
        const std::string wide = randomDigits(2'000'000, 2);
        std::string wideNeighbour = wide;
        wideNeighbour.back() = wide.back() == '9' ? '8' : '9';
        const std::pair<const char *, std::string> values[] = {
            { "million", randomDigits(1'000'000, 1) }, // 1,000,000 digits
            { "another", randomDigits(1'000'000, 3) }, // as many, other digits: no square
            { "wide", wide }, // 2,000,000 digits
            { "neighbour", wideNeighbour }, // differs from wide in the last digit
            { "far", wide + "e1000000" },
            { "lifted", randomDigits(1'000'000, 1) + "e1000000" }, // written out, 2,000,000 digits
            { "tiny", "1e-1000000" },
            // Terms further apart than the digit bound whose leading digits cancel: the
            // general path aligns them in binary.
            { "tenfold", "1000" + randomDigits(1'999'996, 7) + "e1" },
            { "nines", "99" + randomDigits(1'999'998, 8) },
            { "nineTenths", "9" + randomDigits(1'999'999, 9) + "e-1000000" },
            { "millionTenfold", "1000" + randomDigits(999'996, 10) + "e1" },
            { "text", std::string(16 * 1024 * 1024, 'a') },
            { "half", std::string(8 * 1024 * 1024, 'a') },
            { "fraction", "-" + randomDigits(1'000'000, 3) + "." + randomDigits(1'000'000, 4) },
            { "thousand", randomDigits(1000, 5) },
            { "nearOne", "1." + randomDigits(999'999, 6) },
            { "count", "0" },
            { "y", "" },
        };
        for (const auto &[name, value] : values) {
            instance.newReference(name);
            instance.evaluateMember(name, "set", "<" + value + ">", "");
        }
        return true;
    }();
    (void)made;
    return instance;
}

// The operation as a statement, then a count of it, repeated past what the budget allows.
void slowestProgram(benchmark::State &state, const std::string &statement)
{
    qorvevm::Machine &engine = machine();
    std::string program;
    for (int index = 0; index < 2000; ++index)
        program += statement + "; count := count + 1; ";
    std::string outcome;
    for (auto _ : state) {
        state.PauseTiming();
        engine.evaluateMember("count", "set", "<0>", "");
        state.ResumeTiming();
        try {
            engine.evaluateString("", program, "");
            outcome = "ended";
        } catch (const qorvevm::Failure &failure) {
            outcome = failure.message();
        }
    }
    const std::string count = engine.getMember("count", "value", "");
    state.counters["operations"] = std::stod(count.substr(1, count.size() - 2));
    state.SetLabel(outcome.substr(0, 40));
}

#define SLOWEST(name, statement)                                                                   \
    BENCHMARK_CAPTURE(slowestProgram, name, statement)                                             \
        ->Iterations(1)                                                                            \
        ->Repetitions(3)                                                                           \
        ->Unit(benchmark::kMillisecond)

SLOWEST(million_digit_products, "million * million");
SLOWEST(million_digit_products_of_two_numbers, "million * another");
SLOWEST(sums_aligning_a_far_exponent, "million + tiny");
SLOWEST(sums_of_two_million_digits, "wide + neighbour");
SLOWEST(sums_of_far_exponents, "1e1000000 - 1e-999999");
SLOWEST(differences_of_terms_further_apart_than_the_digit_bound, "tenfold - nines");
SLOWEST(differences_across_the_exponent_bound, "1e1000000 - nineTenths");
SLOWEST(differences_of_a_million_digits_across_the_exponent_bound, "millionTenfold - nineTenths");
SLOWEST(negations, "-wide");
SLOWEST(negations_written_out_in_full, "-lifted");
SLOWEST(comparisons, "wide < neighbour");
SLOWEST(comparisons_across_a_far_exponent, "far > tiny");
SLOWEST(quotients, "wide / million");
SLOWEST(quotients_checked_exactly, "wide / wide"); // exactly 1: decided against both operands
SLOWEST(remainders, "wide % million");
SLOWEST(remainders_of_a_far_exponent, "far % million");
SLOWEST(joins, "y := half & half");
SLOWEST(case_mapping, "y := text.upper");
SLOWEST(counting_characters, "y := text.length");
SLOWEST(field_writes, "y.field := text");
SLOWEST(small_sums, "1 + 2");
SLOWEST(absolute_values, "y := fraction.abs");
SLOWEST(signs, "fraction.sign");
SLOWEST(square_roots, "wide.sqrt");
SLOWEST(roundings_to_places, "y := fraction.round(3)");
SLOWEST(roundings_to_tens_of_a_short_number, "y := <5>.ceil(-1000000)");
SLOWEST(powers_near_the_digit_bound, "y := thousand ^ 1999");
SLOWEST(first_powers_of_two_million_digits, "y := wide ^ 1");
SLOWEST(squares_of_a_million_digits, "y := million ^ 2");
SLOWEST(powers_of_two_near_the_digit_bound, "y := 2 ^ 6600000");
SLOWEST(reciprocals_of_a_million_digits_near_one, "nearOne ^ -1");
SLOWEST(reciprocal_squares_of_a_million_digits_near_one, "nearOne ^ -2");
SLOWEST(negative_powers_near_the_exponent_bound, "2 ^ -3300000");
SLOWEST(larger_of_two, "y := wide.max(neighbour)");
SLOWEST(first_characters, "y := text.left(16000000)");
SLOWEST(last_characters, "y := text.right(16000000)");
SLOWEST(searches, "text.find(half & <b>)");
SLOWEST(repeats, "y := half.repeat(2)");
SLOWEST(repeats_of_one_character, "y := <a>.repeat(16000000)");

} // namespace
