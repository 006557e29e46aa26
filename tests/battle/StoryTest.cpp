/*
 * Checks the story told between a won battle and its result screen, both as it plays and as text.
 * The first test drives one story by taps, from the growing box through its pages to the result,
 * then wins again to see it left out. The second measures every page in both languages against the
 * label of a real story box.
 */
#include "BattleTest.h"

#include "battle/BattleStoryLayer.h"
#include "battle/StoryPages.h"
#include "ui/Labels.h"

#include <set>

using namespace engine;

namespace {

using StoryTest = BattleTest;

TEST_F(StoryTest, OnlyTheFirstWinOfAnAreaIsFollowedByItsStory) {
    startBattle(MapMode::Normal, 0, kLastRound);
    ASSERT_TRUE(stepToState(BattleState::Won));
    ASSERT_TRUE(m_battle->m_bStory);
    // Kept so that the end of the story can show that reading it didn't add to the battle time,
    // which is also what the rubies are paid by.
    const float time = data().m_pStage->m_fTime;
    const BattleStoryLayer& story = *m_battle->m_pStoryLayer;
    const auto pages = storyPages(MapMode::Normal, 0);

    tap({10, 500}); // The box is still growing.
    back();
    background();
    foreground();
    // Neither back nor leaving the app may pause the battle here, and the early tap mustn't start
    // or skip any text.
    EXPECT_FALSE(m_battle->m_bPause);
    EXPECT_EQ(story.m_pTextLabel->text(), "");
    ASSERT_TRUE(stepUntil([&] { return story.isPageComplete(); }));
    EXPECT_TRUE(findLabel(pages[0].english));

    // The first tap turns to the second page and the next one completes its text at once. This
    // area has two pages, so a third tap closes the box, and the result follows within 6 frames.
    tap({10, 500});
    tap({10, 500});
    EXPECT_TRUE(findLabel(pages[1].english));
    tap({10, 500});
    step(6);
    EXPECT_TRUE(m_battle->m_bResult);
    EXPECT_FALSE(findPicture("intro/textbox"));
    EXPECT_EQ(data().m_pStage->m_fTime, time);

    // The area now counts as won, so the same victory goes straight to the result.
    startBattle(MapMode::Normal, 0, kLastRound);
    ASSERT_TRUE(stepToState(BattleState::Won));
    EXPECT_TRUE(m_battle->m_bResult);
}

TEST_F(StoryTest, EveryPageIsItsOwnAndFitsTheBoxWithoutWrapping) {
    startBattle();
    // Started only to get the label in its box, whose size is the room every page must fit.
    m_battle->startStory(BattleStoryLayer::kAreaStory);
    const Size room = m_battle->m_pStoryLayer->m_pTextLabel->size();
    constexpr Grid<std::size_t, kModeCount, kAreaCount> kPageCounts{
        {{2, 2, 2, 2, 2, 2, 2, 2}, {2, 2, 2, 2, 2, 2, 2, 3}, {2, 2, 2, 2, 2, 2, 4, 3}}};
    std::set<std::string> seen;
    for (const int language : {Language::Korean, Language::English}) {
        applyLanguage(language);
        for (int mode = 0; mode < kModeCount; ++mode) {
            for (int area = 0; area < kAreaCount; ++area) {
                EXPECT_EQ(storyPages(mode, area).size(), kPageCounts[mode][area]);
                for (const Translation& page : storyPages(mode, area)) {
                    const std::string text = page.in(language);
                    const Size size = textLabel(text, 60, {.outline = 6})->size();
                    // The length is in bytes, not characters, so Korean text reaches the limit
                    // with far fewer letters than English.
                    EXPECT_TRUE(size.width <= room.width && size.height <= room.height && text.size() < 256) << text;
                    seen.insert(text);
                }
            }
        }
    }
    // The set drops repeated texts. The pages add up to 16 + 17 + 19 = 52, so two languages give
    // 104 only if no two texts are alike.
    EXPECT_EQ(seen.size(), 104u);
}

} // namespace
