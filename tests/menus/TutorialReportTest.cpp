// A purchase that the tutorial asks for is saved in the same flush as the tutorial's progress,
// so that a killed game neither repeats nor loses it.

#include "core/Core.h"
#include "ranch/FarmScene.h"
#include "support/TutorialTest.h"

namespace {

using TutorialReportTest = TutorialTest;

TEST_F(TutorialReportTest, TheEggLabReportsItsUpgrade) {
    prepare(SaveKey::TutoStep, 33);
    prepare(SaveKey::Gold, 1000);
    enter<FarmScene>();
    ASSERT_TRUE(playUntil([] { return g_GData->m_nEggGrade == 1; }));
    EXPECT_EQ(flushed(SaveKey::EggGrade), 1);
    EXPECT_EQ(flushed(SaveKey::TutoStep), 38);
}

TEST_F(TutorialReportTest, TheRubyExchangeReportsItsEggs) {
    prepare(SaveKey::TutoStep, kTutorialFinished);
    prepare(SaveKey::TutoGym, 1);
    prepare(SaveKey::Level, FarmScene::kRubyLevel);
    enter<FarmScene>();
    ASSERT_TRUE(playUntil([] { return g_GData->m_aQuestCount[QuestKind::ExchangeRuby] == 1; }));
    EXPECT_EQ(flushed(SaveKey::Ruby), 0);
    EXPECT_EQ(flushed(SaveKey::TutoRuby), 1);
}

} // namespace
