// How the three kinds of step answer the player's finger.

#include "tutorial/TutorialScenes.h"

#include "menus/GymLayer.h"

using namespace engine;

namespace {

using StepInput = TutorialScenes;

// Runs in two languages because the Korean letter takes several bytes in UTF-8: the label must
// gain whole letters, so the first text seen has to equal that letter and not a part of it.
TEST_F(StepInput, TextIsTypedCompletedAndTurned) {
    for (const auto& [language, firstLetter] : {std::pair{Language::English, "T"}, std::pair{Language::Korean, "여"}}) {
        startNewGame(1, language);
        const TutoLayer& tutorial = *overlay();
        stepSeconds(0.9);
        // This tap comes while the box is still at scale 0. The label is still empty half a second
        // later, so an early tap must not be kept and used to complete the page.
        tap(screenCentre());
        EXPECT_EQ(tutorial.m_pTextBox->scaleX(), 0);
        stepSeconds(0.5);
        EXPECT_EQ(tutorial.m_pTextLabel->text(), "");
        ASSERT_TRUE(stepUntil([&] { return !tutorial.m_pTextLabel->text().empty(); }, 0.15));
        EXPECT_EQ(tutorial.m_pTextLabel->text(), firstLetter);

        // A cancelled touch leaves the page typing, while a full tap completes it, even in the
        // corner: a text step takes the whole screen as its target.
        press(screenCentre());
        cancelTouch();
        EXPECT_FALSE(tutorial.isPageComplete());
        tap({5, 5});
        EXPECT_TRUE(tutorial.isPageComplete());
        EXPECT_EQ(tutorial.m_pTextLabel->text(), tutorial.m_sText);

        // On a complete page the same tap turns it. Of the four taps in this test only the two
        // that turn a page may play the page sound, which gives the count of 2 below.
        tap({5, 5});
        EXPECT_EQ(tutorial.m_nPage, 1);
        ASSERT_TRUE(stepUntil([&] { return tutorial.isPageComplete(); }));
        tap({5, 5});
        stepSeconds(0.15);
        EXPECT_EQ(waitingStep(), 1);
        EXPECT_EQ(findPicture("intro/textbox"), nullptr);
        EXPECT_EQ(timesPlayed(sfx::kPage), 2);
    }
}

TEST_F(StepInput, TapsBesideTheHandAndTheBackKeyDoNothing) {
    // Sweeps the screen in a grid of 60 and taps each point that no target of the waiting step
    // contains. Text steps are left out, since there a tap anywhere counts.
    const auto tapEverywhereElse = [this] {
        const std::optional<int> waiting = waitingStep();
        if (!waiting || overlay()->m_nMode != TutoKind::Touch)
            return;
        const TutoTargets targets = findTutoStep(*waiting)->targets(*overlay());
        // Empties the record first, so that the effects compared below come from this sweep and
        // the Back key alone.
        clearEvents();
        for (int x = 20; x < winW(); x += 60) {
            for (int y = 20; y < winH(); y += 60) {
                const Touch touch{.at = {x, y}};
                if (std::ranges::none_of(targets, [&](const TutoTarget& target) { return target.contains(touch); })) {
                    press(touch.at);
                    lift(touch.at);
                }
            }
        }
        host().runtime().releaseKey(Key::Back);
        EXPECT_EQ(effects(), std::vector<std::string>{}) << "step " << *waiting;
        EXPECT_EQ(waitingStep(), waiting);
    };

    startNewGame();
    // The comma runs the sweep at each check and passes on only the right-hand condition, so the
    // sweep visits the steps while the tutorial is being played.
    ASSERT_TRUE(playUntil([&] { return tapEverywhereElse(), g_GData->m_nTutoStep == kTutorialFinished; }));
    // The level has to be saved before restart(), which boots the game from the store.
    g_GData->m_nLv = FarmScene::kRubyLevel;
    g_GData->saveAllData();
    for (int chapter = 0; chapter < 2; ++chapter) {
        restart();
        ASSERT_TRUE(playUntil([&] { return tapEverywhereElse(), !g_GData->m_bTutoOn; }));
    }
    // Guards against a loop that ends early because m_bTutoOn was already false: step 81 must
    // really have come up.
    EXPECT_TRUE(met(81));
}

TEST_F(StepInput, APressThatSlidesOffOrIsCancelledBringsTheHandBack) {
    startAt(8);
    ASSERT_TRUE(playUntilStep(9));
    const Sprite* house = ranch().m_pUi->m_pShopHouse;
    // Both endings run on the same step. The first must leave step 9 waiting and the layer closed,
    // or the second round would not start from the state it needs.
    for (const bool cancelled : {false, true}) {
        press(hand().position());
        tap(hand().position(), 1);
        stepSeconds(1);
        EXPECT_FLOAT_EQ(house->scaleX(), kPressedScale);
        EXPECT_FALSE(hand().isVisible());
        EXPECT_EQ(findPicture("tuto/guide_eff"), nullptr);

        cancelled ? cancelTouch() : lift({5, 5});
        // Waits for the house to return to full size and for the hand's effect to be back in the
        // same frame, as the two need not happen together.
        EXPECT_TRUE(stepUntil([&] { return house->scaleX() == 1 && findPicture("tuto/guide_eff"); }, 1));
        EXPECT_EQ(waitingStep(), 9);
        EXPECT_FALSE(ranch().m_bLayerOpen);
    }
}

TEST_F(StepInput, TheHatchButtonWaitsForAnEgg) {
    prepare(SaveKey::EggCount, 0);
    startAt(13);
    // Checks the premise of the test: with an egg in stock, the tap below would prove nothing
    // about waiting.
    ASSERT_EQ(g_GData->m_nEggCount, 0);
    tap(hand().position());
    EXPECT_EQ(waitingStep(), 13);
    EXPECT_TRUE(hand().isVisible());
    EXPECT_TRUE(playUntilStep(14));
}

TEST_F(StepInput, TheLevelBoardOpensOnThePressAndClosesOnTheRelease) {
    startAt(19);
    // Kept by value, because the same spot is pressed and released again after the hand's step is
    // over.
    const Vec2 board = hand().position();
    press(board);
    EXPECT_TRUE(ranch().m_pUi->m_bLvInfo);
    // The same finger's release is no tap on the text that follows.
    ASSERT_TRUE(stepUntil([&] { return waitingStep() == 20; }));
    lift(board);
    EXPECT_FALSE(overlay()->isPageComplete());

    ASSERT_TRUE(playUntilStep(21));
    // Holding for a second must keep the board open, so its closing below is owed to the release
    // and not to time passing.
    press(board);
    stepSeconds(1);
    EXPECT_TRUE(ranch().m_pUi->m_bLvInfo);
    lift(board);
    stepSeconds(0.5);
    EXPECT_FALSE(ranch().m_pUi->m_bLvInfo);
    EXPECT_EQ(timesPlayed(sfx::kBaseLevel), 2);
    EXPECT_EQ(timesPlayed(sfx::kButton), 0);
}

TEST_F(StepInput, AnyTypeMayBeTrained) {
    // Stored progress is already kTutorialFinished, yet step 73 still has to come up, with the
    // level set in the store before the game boots.
    prepare(SaveKey::Level, FarmScene::kGymLevel);
    startAt(kTutorialFinished);
    ASSERT_TRUE(playUntilStep(73));
    tap(ranch().m_pGym->m_aLvUpBtn[CreatureType::Agility]);
    // Only the third entry rises, the one for Agility, so the training went to the type that was
    // tapped.
    EXPECT_EQ(g_GData->m_aTypeLv, (std::array{0, 0, 1, 0}));
}

TEST_F(StepInput, AMergeThatMissesIsShownAgainFromWhereTheCreaturesAre) {
    startAt(6, {0, 3});
    const TutoPath first = watchDrag();
    press(first.from);
    moveFinger(screenCentre());
    EXPECT_FALSE(hand().isVisible());
    cancelTouch();
    EXPECT_TRUE(hand().isVisible());

    // Picks the side away from the other creature, so the drop cannot merge by chance: a partner
    // in the right half gives x 200, any other gives 1700.
    const Vec2 emptyGround{first.to.x > winW() / 2 ? 200 : 1700, 500};
    drag(first.from, emptyGround);
    // The path is watched afresh, since the hand must now start from where the creature was
    // dropped and not from its first place.
    const TutoPath second = watchDrag();
    EXPECT_NEAR(second.from.x, emptyGround.x, 1);
    EXPECT_NEAR(second.from.y, emptyGround.y, 1);
    EXPECT_EQ(waitingStep(), 6);

    // Drags against the direction shown, from the second creature to the first, which must merge
    // them just as well. One creature is left and the stored progress moves on to 8.
    drag(second.to, second.from);
    EXPECT_EQ(ranch().m_pMonster->m_nCount, 1);
    EXPECT_EQ(flushed(SaveKey::TutoStep), 8);
}

TEST_F(StepInput, AnySlotTakesTheCreatureAndAMissSendsItBack) {
    startAt(43, {2});
    ASSERT_TRUE(playUntilStep(44));
    const Node* creature = ranch().m_pMonster->m_pHead->m_pSprite;
    const Vec2 home = creature->position();
    // The drop point is outside the slots, so the creature must be back at exactly its old
    // position with the step still waiting.
    drag(watchDrag().from, {1000, 700});
    EXPECT_EQ(creature->position(), home);
    EXPECT_EQ(waitingStep(), 44);

    drag(watchDrag().from, ranch().m_pUi->m_aSlot[3]);
    EXPECT_NE(ranch().m_pMonster->m_aBT[3], nullptr);
    EXPECT_EQ(flushed(SaveKey::TutoStep), 45);
}

} // namespace
