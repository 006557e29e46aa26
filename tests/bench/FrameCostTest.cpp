// The costs of a frame that are counts, and so the same on every machine. pebblekin-bench has the timings.

#include "battle/BattleScene.h"
#include "bench/Allocations.h"
#include "bench/LateGame.h"
#include "ranch/FarmScene.h"
#include "ui/Ui.h"

#include <gtest/gtest.h>

using namespace bench;

namespace {

constexpr std::size_t kMostDrawCalls = 40;

TEST(FrameCostTest, AFullRanchIdlesWithoutAllocatingInFewDrawCalls) {
    // Korean has the most glyphs to fit on the shared page.
    LateGame game({.language = Language::Korean});
    ASSERT_GT(allocationsIn([&] { game.enterRanch(); }), 0u) << "the game's allocations aren't counted";
    auto& ranch = runningLayer<FarmScene>();
    ASSERT_EQ(ranch.m_pMonster->getMonsterCount(), kFullRanch);
    for (int drink = 0; drink < kDrinkCount; ++drink)
        ranch.buyShopBuff(drink);

    // Until the drinks' timers have shown every digit.
    game.advance(11 * kSecond);
    EXPECT_EQ(allocationsIn([&] { game.advance(5 * kSecond); }), 0u);
    EXPECT_LE(game.advance().batches().size(), kMostDrawCalls);
}

TEST(FrameCostTest, AMasterBattleWaitsWithoutAllocatingInFewDrawCalls) {
    LateGame game;
    // A first fight shows every digit of the clock.
    for (const BattleScene& first = game.enterBattle(); !first.m_bResult;)
        game.advance();

    int idleFrames = 0;
    std::size_t idleAllocations = 0;
    std::size_t drawCalls = 0;
    for (const BattleScene& battle = game.enterBattle(); !battle.m_bResult;) {
        std::size_t allocations = 0;
        const auto frame = [&] { drawCalls = std::max(drawCalls, game.advance().batches().size()); };
        if (game.isIdleDuring([&] { allocations = allocationsIn(frame); })) {
            ++idleFrames;
            idleAllocations += allocations;
        }
    }
    ASSERT_GT(idleFrames, kSecond);
    EXPECT_EQ(idleAllocations, 0u);
    EXPECT_LE(drawCalls, kMostDrawCalls);
}

} // namespace
