#pragma once

#include "support/GameTest.h"
#include "tutorial/TutoLayer.h"

#include <vector>

/// A `GameTest` with a player who knows nothing of the game: it taps the doctor's text and does what
/// the guide hand does.
///
///     enter<FarmScene>();
///     ASSERT_TRUE(playUntilStep(44));
///     ASSERT_TRUE(playTutorial());
class TutorialTest : public GameTest {
protected:
    /// Plays until `done` holds, which is asked between moves. Fails after two minutes without a new step.
    [[nodiscard]] testing::AssertionResult playUntil(const std::function<bool()>& done);
    /// Until the step waits for the player.
    [[nodiscard]] testing::AssertionResult playUntilStep(int step);
    /// Until the main tutorial is finished and has given the ranch back.
    [[nodiscard]] testing::AssertionResult playTutorial();

    /// The running scene's overlay, or null.
    TutoLayer* overlay() const { return find<TutoLayer>(); }
    /// The step that waits for the player now, if any.
    std::optional<int> waitingStep() const;
    /// Watches one round of a drag step's hand.
    TutoPath watchDrag();
    /// Does what the waiting step asks for, or else lets a frame pass.
    void makeMove();

    /// Every step that has waited for the player, in order.
    std::vector<int> m_stepsMet;
};
