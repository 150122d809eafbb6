// SPDX-License-Identifier: MIT
// The work meter's estimates come from sizes alone: each is made over texts that cannot be read
// (a view of memory that faults on any access), so a statement past a limit is refused before
// any operand is read, at the same cost whatever the operands' sizes.
#include "Failure.h"
#include "Limits.h"
#include "Work.h"

#include <gtest/gtest.h>

#include <sys/mman.h>

#include <atomic>
#include <functional>

namespace {

using qorvevm::limits::Mebibyte;

// Address space that any read faults on, as large as the biggest value.
class Unreadable {
public:
    static constexpr std::size_t Bytes = 16 * Mebibyte;

    Unreadable()
        : m_start(mmap(nullptr, Bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0))
    {
    }
    ~Unreadable() { munmap(m_start, Bytes); }
    Unreadable(const Unreadable &) = delete;
    Unreadable &operator=(const Unreadable &) = delete;

    bool mapped() const { return m_start != MAP_FAILED; }
    std::string_view text(std::size_t bytes) const
    {
        return { static_cast<char *>(m_start), bytes };
    }

private:
    void *m_start;
};

struct EstimateCase {
    std::string name;
    friend void PrintTo(const EstimateCase &row, std::ostream *out) { *out << row.name; }
    std::function<std::size_t(std::string_view, std::string_view)> estimate;
};

class SizeEstimate : public testing::TestWithParam<EstimateCase> {
protected:
    Unreadable memory;
};

TEST_P(SizeEstimate, ReadsNoOperandAndGrowsWithTheirSizes)
{
    ASSERT_TRUE(memory.mapped());
    const auto &estimate = GetParam().estimate;
    const std::size_t small = estimate(memory.text(1000), memory.text(1000));
    const std::size_t huge
        = estimate(memory.text(Unreadable::Bytes), memory.text(Unreadable::Bytes));
    EXPECT_GT(huge, small) << "a larger statement must cost more";
}

namespace work = qorvevm::work;

INSTANTIATE_TEST_SUITE_P(Work, SizeEstimate,
    testing::Values(EstimateCase { "sum", work::ofSum },
        EstimateCase { "product", work::ofProduct }, EstimateCase { "quotient", work::ofQuotient },
        EstimateCase { "remainder", work::ofRemainder },
        EstimateCase { "comparison", work::ofComparison },
        EstimateCase { "reading", work::ofReading },
        EstimateCase { "case mapping", work::ofCaseMapping },
        EstimateCase { "counting", work::ofCounting },
        EstimateCase { "magnitude", work::ofMagnitude }, EstimateCase { "sign", work::ofSign },
        EstimateCase { "square root", work::ofSquareRoot },
        EstimateCase { "rounding", work::ofRounding }, EstimateCase { "power", work::ofPower },
        EstimateCase { "characters", work::ofCharacters },
        EstimateCase { "search", work::ofSearch }, EstimateCase { "repeat", work::ofRepeat },
        EstimateCase { "negation",
            [](std::string_view value, std::string_view) { return work::ofNegation(value); } },
        EstimateCase { "a product as a member statement",
            [](std::string_view left, std::string_view right) {
                return work::ofMemberStatement(work::ofProduct, left, right);
            } }),
    [](const testing::TestParamInfo<EstimateCase> &info) {
        std::string name = info.param.name;
        for (char &character : name)
            if (character == ' ')
                character = '_';
        return name;
    });

// A queued statement past what the account still holds fails at the size step: no operand read.
TEST(QueuedRefusal, FailsBeforeTheOperandsAreRead)
{
    const Unreadable memory;
    ASSERT_TRUE(memory.mapped());
    const std::atomic<bool> stopRequested = false;
    qorvevm::WorkMeter meter(stopRequested, qorvevm::WorkMeter::Unlimited, 1'000'000);
    const std::string_view operand = memory.text(Unreadable::Bytes);
    EXPECT_THROW(
        meter.charge(work::ofMemberStatement(work::ofProduct, operand, operand)), qorvevm::Failure);
    EXPECT_EQ(meter.used(), 0u) << "a refused step is not counted";
}

} // namespace
