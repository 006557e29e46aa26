#pragma once

#include "ranch/FarmScene.h"
#include "support/TutorialTest.h"

class WmapScene;

/// A player of the whole game. It may look at anything, but it acts only by touching the screen.
/// Each move starts and ends on a ranch that takes touches, and throws when the game doesn't go along.
class Player : public TutorialTest {
protected:
    using RanchButton = engine::Sprite* FarmUiClass::*;

    /// From the launch, through the title and any story and tutorial.
    void startPlaying();
    /// Deals with whatever comes up, until the hatches are over and the ranch is free.
    void settle();
    /// Leaves the game in the background for a while.
    void stayAway(int seconds);

    void hatchEggs();
    /// Drags creatures onto their equals until no pair is left, except at the top rank.
    void mergePairs();
    void fillTeam();

    /// Opens a menu, lets `act` use it, and closes it.
    void visit(RanchButton door, const MenuFrame* menu, const engine::Node* closeButton,
               const std::function<void()>& act);
    /// Taps a menu's button and waits for any show to end.
    void buy(const engine::Node* button);

    /// Goes by the map into a round of the current mode, and by the map home. True for a victory.
    bool fight(int area, int round);

    FarmScene& ranch() const;
    FarmUiClass& ui() const { return *ranch().m_pUi; }
    /// Of the creatures outside the team, in rising order.
    std::vector<int> ranchRanks() const;

private:
    void waitFor(const char* what, const std::function<bool()>& done, double seconds = 30);
    /// Taps now and then until the scene has arrived.
    template <class Scene>
    Scene& tapUntilScene(Spot at);

    /// The button that gets rid of the ranch's open popup, or null.
    const engine::Node* wayOutOfPopup() const;
    bool isUnderButton(engine::Vec2 point) const;
    bool mergeOnePair();
    void waitForMap(const WmapScene& map);
    bool fightToTheEnd();
};
