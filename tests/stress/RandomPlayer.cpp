/*
 * Plays the game as a player with no plan would: move() rolls one kind of move, the move aims at
 * something on screen, and some frames pass. Single touches go through touch(), which keeps
 * m_fingersDown in step with what the host was told, so a drag may leave a finger down for a later
 * move to shift or lift. After each touch, key, frame or change between background and foreground,
 * called() lets the owner look at the state. Every choice comes from m_dice, so a seed repeats its
 * game only while the order of the draws stays the same.
 */
#include "stress/RandomPlayer.h"

#include "battle/BattlePauseLayer.h"
#include "battle/BattleResultLayer.h"
#include "battle/BattleScene.h"
#include "core/GDataClass.h"
#include "core/GameClock.h"
#include "core/PlatformBridge.h"
#include "headless/ShownNodes.h"
#include "ranch/FarmScene.h"
#include "stress/Stage.h"
#include "title/WmapScene.h"
#include "tutorial/TutoLayer.h"

using namespace engine;
using namespace platform;

namespace {

// Limits on the screen box that keep out small decorations, by height, and wide pictures such as
// backgrounds, by width.
constexpr float kSmallestWidget = 50;
constexpr float kLargestWidget = 900;

/// The topmost layer that is shown and takes touches, or else the scene.
Node& frontLayer() {
    Node* front = director().runningScene();
    for (const auto& child : sceneLayer<Layer>()->children()) {
        if (const auto* frame = dynamic_cast<TouchFrame*>(child.get()); frame && frame->m_bTouch && frame->isShown())
            front = child.get();
    }
    return *front;
}

// Creatures and the parts of their pictures are left out: they would outnumber the buttons, and
// dragCreature() deals with them.
bool looksLikeWidget(const Sprite& sprite) {
    const Rect box = sprite.screenBox();
    return sprite.isShown() && box.height >= kSmallestWidget && box.width <= kLargestWidget &&
           director().visibleRect().contains(box.centre()) && !dynamic_cast<const CreaturePicture*>(&sprite) &&
           !dynamic_cast<const CreaturePicture*>(sprite.parent());
}

// Null during a fade as well.
const TutoLayer* waitingTutorial() {
    const auto* tutorial = dynamic_cast<const TutoLayer*>(&frontLayer());
    return tutorial && !director().isFading() ? tutorial : nullptr;
}

} // namespace

void RandomPlayer::move() {
    // The weights must add up to 100. With less, a high roll would run past the end of the table;
    // with more, the last moves would come up too seldom or not at all.
    static constexpr std::pair<int, void (RandomPlayer::*)()> kMovesByPercent[]{
        {30, &RandomPlayer::tapWidget},
        {8, &RandomPlayer::catchEvent},
        {5, &RandomPlayer::tapAnywhere},
        {5, &RandomPlayer::drum},
        {2, &RandomPlayer::tapTwoAtOnce},
        {5, &RandomPlayer::dragAnywhere},
        {10, &RandomPlayer::dragCreature},
        {4, &RandomPlayer::headForBattle},
        {4, &RandomPlayer::holdWidget},
        {3, &RandomPlayer::moveHeldFinger},
        {8, &RandomPlayer::endHeldFinger},
        {6, &RandomPlayer::pressBack},
        {2, &RandomPlayer::leaveAndReturn},
        {2, &RandomPlayer::shiftClock},
        {2, &RandomPlayer::changeVideoOutcome},
        {1, &RandomPlayer::answerVideoUnasked},
        {3, &RandomPlayer::watch},
    };
    // A finger that stays down shuts the others out of most screens.
    if (!m_fingersDown.empty() && m_dice.oneIn(3))
        endHeldFinger();

    if (waitingTutorial() && m_dice.oneIn(2)) {
        followTutorial();
    } else if (m_warlike && m_dice.oneIn(2)) {
        headForBattle();
    } else {
        int roll = m_dice.between(0, 99);
        const auto* move = kMovesByPercent;
        // Takes off one weight after another until the roll drops below zero: 40 - 30 = 10, 10 - 8
        // = 2, 2 - 5 = -3, which picks tapAnywhere.
        while ((roll -= move->first) >= 0)
            ++move;
        (this->*move->second)();
    }
    // First the longest pause, then its length. At least one time in four it is zero, and the next
    // input follows with no frame in between.
    step(m_dice.between(0, m_dice.among({0, 3, 12, 30})));
}

void RandomPlayer::liftFingers() {
    while (!m_fingersDown.empty())
        endHeldFinger();
}

void RandomPlayer::tapWidget() {
    tap(widget());
}

// Quick taps on one spot, chosen once. On the ranch half of them go to the hatch button, where
// they start many eggs.
void RandomPlayer::drum() {
    const auto* ranch = sceneLayer<FarmScene>();
    const Vec2 at = ranch && m_dice.oneIn(2) ? ranch->m_pUi->m_pHatchBtn->position() : widget();
    for (int taps = m_dice.between(2, 12); taps > 0; --taps)
        tap(at);
}

void RandomPlayer::tapTwoAtOnce() {
    // These ids lie beyond the ones press() hands out, so they can't clash with a held finger.
    // Both touches arrive in one call, past touch(), and are never in m_fingersDown.
    const std::array<Touch, 2> pair{{{kFingerCount, widget()}, {kFingerCount + 1, widget()}}};
    m_host.runtime().touch(TouchPhase::Began, pair);
    called();
    step(m_dice.between(0, 3));
    m_host.runtime().touch(TouchPhase::Ended, pair);
    called();
}

void RandomPlayer::dragAnywhere() {
    const Vec2 from = widget();
    drag(from, m_dice.oneIn(2) ? anywhere() : widget());
}

void RandomPlayer::dragCreature() {
    const auto* ranch = sceneLayer<FarmScene>();
    // Dice::among needs at least one creature, so an empty meadow gets a tap instead.
    if (!ranch || !ranch->m_pMonster->m_pHead)
        return tapWidget();

    const auto meadow = onMeadow(*ranch->m_pMonster);
    const _MonsterData* held = m_dice.among(meadow);
    // Another creature of the same rank, the kind of pair that can merge.
    const auto twin = std::ranges::find_if(
        meadow, [held](const _MonsterData* other) { return other != held && other->rank() == held->rank(); });
    const auto slot = [&] { return m_dice.among(ranch->m_pUi->m_aSlot)->position(); };

    // One time in five from a team slot, which may be empty, so that members are also taken out or
    // swapped.
    const Vec2 from = m_dice.oneIn(5) ? slot() : held->m_pSprite->centre();
    // With a twin, two in three drags try a merge. The others, and all those without one, end in a
    // slot or, one time in three, anywhere.
    if (twin != meadow.end() && !m_dice.oneIn(3))
        drag(from, (*twin)->m_pSprite->centre());
    else
        drag(from, m_dice.oneIn(3) ? anywhere() : slot());
}

void RandomPlayer::headForBattle() {
    const int mode = g_GData->m_nMode;
    if (const auto* ranch = sceneLayer<FarmScene>()) {
        tap(ranch->m_pUi->m_pWmapDoor->position());
    } else if (const auto* map = sceneLayer<WmapScene>()) {
        // The frontier, where a victory changes the most.
        tap(map->m_bZoom ? map->m_aRoundBtn[g_GData->m_aLastRound[mode]]->position()
                         : map->m_aAreaBtn[mode][g_GData->m_aLastArea[mode]]->position());
    } else if (const auto* battle = sceneLayer<BattleScene>(); battle && battle->m_pResultLayer->m_bBtn) {
        // There may be no such button on the result, and then any widget will do.
        const Sprite* next = battle->m_pResultLayer->m_aBtn[EndButton::Next];
        tap(next ? next->position() : widget());
    } else if (battle && battle->m_pPauseLayer->m_bTouch) {
        tap(battle->m_pPauseLayer->m_pReturnBtn->position());
    } else if (battle && !battle->m_bPause && !battle->m_bResult && !battle->m_bStory) {
        // Nothing stands in the way of the fight, so it is left to run for a while.
        step(m_dice.between(30, 300));
    } else {
        tapAnywhere();
    }
}

void RandomPlayer::catchEvent() {
    const auto* ranch = sceneLayer<FarmScene>();
    if (ranch && ranch->m_pUi->m_pEvent && !ranch->m_bLayerOpen)
        tap(ranch->m_pUi->m_pEvent->position());
    else
        tapWidget();
}

void RandomPlayer::followTutorial() {
    // The caller must have seen waitingTutorial() return a layer, with no frame or input since
    // then; move() asks just before.
    const TutoLayer& tutorial = *waitingTutorial();
    if (tutorial.m_nMode == TutoKind::Text) {
        for (int taps = m_dice.between(1, 4); taps > 0; --taps)
            tapAnywhere();
    } else if (tutorial.m_nMode == TutoKind::Touch) {
        tap(tutorial.m_pGuide->position());
    } else if (const auto path = tuto::dragPath(tutorial, findTutoStep(tutorial.m_nStep)->gesture)) {
        // No path means nothing to drag at the moment, and no input is made.
        drag(path->from, path->to);
    }
}

void RandomPlayer::moveHeldFinger() {
    if (!m_fingersDown.empty()) {
        const int finger = m_dice.among(m_fingersDown).first;
        touch(TouchPhase::Moved, anywhere(), finger);
    }
}

void RandomPlayer::endHeldFinger() {
    if (!m_fingersDown.empty()) {
        // A copy of the entry, since touch() erases it from the map.
        const auto [finger, at] = m_dice.among(m_fingersDown);
        touch(m_dice.oneIn(3) ? TouchPhase::Cancelled : TouchPhase::Ended, at, finger);
    }
}

void RandomPlayer::pressBack() {
    m_host.runtime().releaseKey(Key::Back);
    called();
}

void RandomPlayer::leaveAndReturn() {
    m_host.runtime().enterBackground();
    called();
    // The game gets no end of touch for these fingers; their ids are simply free again.
    m_fingersDown.clear();
    for (int frames = m_dice.between(0, 600); frames > 0; --frames) {
        // Steps the host directly, so frames in the background are not added to m_frames.
        m_host.step();
        called();
    }
    if (m_dice.oneIn(3))
        shiftClock();
    m_host.runtime().enterForeground();
    called();
}

void RandomPlayer::shiftClock() {
    // From a few seconds to beyond the end of a drink, a day and two full periods of the game
    // clock. One shift in four goes backwards.
    const int reach = m_dice.among({10, kDrinkSeconds, 2 * kDrinkSeconds, 86'400, 2 * GameClock::kPeriod});
    const int seconds = m_dice.between(0, reach);
    m_host.shiftClock(m_dice.oneIn(4) ? -seconds : seconds);
}

void RandomPlayer::changeVideoOutcome() {
    using enum VideoOutcome;
    m_host.setVideoOutcome(m_dice.among({Watched, Skipped, None, Unreachable}));
}

void RandomPlayer::answerVideoUnasked() {
    // An answer about a video that the game may not have asked for. The plus turns each lambda
    // into a plain function pointer, which gives all three the one type that among() needs.
    m_dice.among({+[] { cppVideoEnd(); }, +[] { cppVideoSkip(); }, +[] { cppVideoNone(); }})();
}

void RandomPlayer::watch() {
    step(m_dice.between(30, 200));
}

Vec2 RandomPlayer::anywhere() {
    // A mouse can be dragged beyond the window.
    constexpr int kMargin = 100;
    return {m_dice.between(-kMargin, 1920 + kMargin), m_dice.between(-kMargin, 1080 + kMargin)};
}

Vec2 RandomPlayer::widget() {
    // By picture first, so that a list of many like rows doesn't outweigh its one close button.
    std::map<std::string, std::vector<Vec2>> byPicture;
    // One time in eight from the whole scene, so that widgets behind an open menu are tried too
    // and must not react.
    Node& layer = m_dice.oneIn(8) ? *director().runningScene() : frontLayer();
    layer.visit([&byPicture](Node& node) {
        if (const auto* sprite = dynamic_cast<Sprite*>(&node); sprite && looksLikeWidget(*sprite))
            byPicture[pictureOf(*sprite)].push_back(sprite->screenBox().centre());
    });
    // Twenty rows with one picture and a single close button: the button is hit one time in two,
    // not one in 21. The map is sorted by name, so the same roll finds the same picture in every
    // run.
    return byPicture.empty() ? anywhere() : m_dice.among(m_dice.among(byPicture).second);
}

// Takes the lowest id that is free. If all are down, the last one is used again.
int RandomPlayer::press(Vec2 at) {
    int finger = 0;
    while (finger < kFingerCount - 1 && m_fingersDown.contains(finger))
        ++finger;
    touch(TouchPhase::Began, at, finger);
    return finger;
}

// The end or cancelling of a touch must erase the finger here, or liftFingers() would never
// finish.
void RandomPlayer::touch(TouchPhase phase, Vec2 at, int finger) {
    if (phase == TouchPhase::Began || phase == TouchPhase::Moved)
        m_fingersDown[finger] = at;
    else
        m_fingersDown.erase(finger);
    m_host.touch(phase, at, finger);
    called();
}

void RandomPlayer::tap(Vec2 at) {
    const int finger = press(at);
    step(m_dice.between(0, 4));
    touch(TouchPhase::Ended, at, finger);
}

void RandomPlayer::drag(Vec2 from, Vec2 to) {
    const int finger = press(from);
    const int moves = m_dice.between(1, 8);
    for (int move = 1; move <= moves; ++move) {
        step(m_dice.between(0, 3));
        // Even steps along the way: with 4 moves the first goes a quarter of it, and the last
        // lands exactly on `to`.
        touch(TouchPhase::Moved, from + (to - from) * (static_cast<float>(move) / static_cast<float>(moves)), finger);
    }
    // One drag in six leaves its finger down, and this is where held fingers mostly come from.
    if (!m_dice.oneIn(6))
        touch(TouchPhase::Ended, to, finger);
}

// Stops early when the game ends, so m_frames counts only frames that were played.
void RandomPlayer::step(int frames) {
    for (; frames > 0 && !m_host.runtime().hasEnded(); --frames) {
        m_host.step();
        ++m_frames;
        called();
    }
}

// The callback is optional: random play gives none, while the kill tests audit the save in it.
void RandomPlayer::called() {
    if (m_afterEachCall)
        m_afterEachCall();
}
