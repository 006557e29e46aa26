/*
 * Checks the random numbers and the store through the calls that a game would use. The fixture
 * launches an empty game before each test, and a launch restarts the random numbers from
 * m_options.seed, so a test can launch again to replay them.
 */
#include "support/HostTest.h"

#include <climits>
#include <optional>
#include <set>

using namespace engine;

namespace {

class ServicesTest : public HostTest {
protected:
    void SetUp() override { launchEmpty(); }

    static std::vector<int> draws(int count) {
        std::vector<int> numbers;
        for (int i = 0; i < count; ++i)
            numbers.push_back(randomInt(0, 1'000'000));
        return numbers;
    }
};

TEST_F(ServicesTest, RandomIntegersReachBothEndsOfTheirRangeAndNoFurther) {
    const struct {
        int low;
        int high;
    } ranges[] = {{0, 0}, {0, 1}, {-2, 2}, {1, 6}, {INT_MIN, INT_MAX}};
    for (const auto [low, high] : ranges) {
        std::set<int> seen;
        for (int draw = 0; draw < 4000; ++draw) {
            const int number = randomInt(low, high);
            ASSERT_TRUE(number >= low && number <= high) << low << ".." << high << ": " << number;
            seen.insert(number);
        }
        // The difference is taken in 64 bits because INT_MAX - INT_MIN overflows an int. A small
        // range must show every value. The full one can't in 4000 draws, so there both signs and
        // hardly any repeats have to do.
        if (std::int64_t{high} - low < 10)
            EXPECT_EQ(seen.size(), static_cast<std::size_t>(high - low + 1)) << low << ".." << high;
        else
            EXPECT_TRUE(*seen.begin() < 0 && *seen.rbegin() > 0 && seen.size() > 3990);
    }
}

TEST_F(ServicesTest, RandomRealsStayBelowTheirTop) {
    // Both start at the wrong end, so that the first draw replaces them.
    float lowest = 1;
    float highest = -1;
    for (int draw = 0; draw < 4000; ++draw) {
        const float unit = randomReal(0, 1);
        ASSERT_TRUE(unit >= 0 && unit < 1) << unit;
        const float anySign = randomReal(-1, 1);
        lowest = std::min(lowest, anySign);
        highest = std::max(highest, anySign);
    }
    // About 4000 * 0.01 / 2 = 20 draws can be expected this close to each end.
    EXPECT_LT(lowest, -0.99f);
    EXPECT_GT(highest, 0.99f);
    EXPECT_EQ(randomReal(2.5f, 2.5f), 2.5f);
}

TEST_F(ServicesTest, TheSeedAloneDecidesTheNumbers) {
    const std::vector<int> first = draws(20);
    launchEmpty();
    EXPECT_EQ(draws(20), first);
    m_options.seed += 1;
    launchEmpty();
    EXPECT_NE(draws(20), first);
}

TEST_F(ServicesTest, TheFlushesOfAFrameMakeOneCommitWithAllOfItsWrites) {
    // The launch may have flushed already, so the checks count from here.
    const int before = m_store.flushCount();
    // Stays empty if the callback never runs, and then the comparison with false fails too.
    std::optional<bool> seenMidFrame;
    director().runningScene()->after(0, [&] {
        store().setInt("paid", 1);
        store().flush();
        seenMidFrame = m_store.flushed().contains("paid");
        store().setInt("bought", 1);
        store().flush();
    });
    step();
    EXPECT_EQ(seenMidFrame, false);
    EXPECT_EQ(m_store.flushCount(), before + 1);
    EXPECT_TRUE(m_store.flushed().contains("paid") && m_store.flushed().contains("bought"));

    // Outside the engine's calls, a flush commits at once.
    store().setInt("later", 1);
    store().flush();
    EXPECT_EQ(m_store.flushCount(), before + 2);
    EXPECT_TRUE(m_store.flushed().contains("later"));
}

} // namespace
