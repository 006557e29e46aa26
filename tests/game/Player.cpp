/*
 * Turns looks at the game's state and taps on the screen into whole moves such as hatching,
 * merging, shopping and fighting. They rest on waitFor, which steps the game until a condition
 * holds and throws when that takes too long, so a stuck game fails the test instead of hanging it.
 * Between moves, settle clears popups and tutorials until the ranch takes touches again. A change
 * of scene ends the life of references into the old one.
 */
#include "game/Player.h"

#include "battle/BattleFailedLayer.h"
#include "battle/BattleResultLayer.h"
#include "battle/BattleScene.h"
#include "menus/Menus.h"
#include "title/WmapScene.h"

#include <algorithm>
#include <typeinfo>

using namespace engine;

namespace {

/// No scene has a button or a creature here.
constexpr Vec2 kNowhere{5, 1075};

// A menu can be visible before it takes touches, and a tap in between would be lost.
bool standsOpen(const MenuFrame* menu) {
    return menu->isVisible() && menu->m_bTouch;
}

} // namespace

// Asks before the first step, so a condition that already holds costs no frame. The limit is in
// the host's seconds and is looked at only between calls of `done`.
void Player::waitFor(const char* what, const std::function<bool()>& done, double seconds) {
    // `done` may make moves, so the frames are not all counted by `stepUntil`.
    for (const auto start = host().unixSeconds(); !done(); step()) {
        if (host().unixSeconds() - start > seconds)
            throw std::runtime_error(format("Waited in vain for %s, seeing ", what) + testing::PrintToString(texts()));
    }
}

template <class Scene>
Scene& Player::tapUntilScene(Spot at) {
    // Taps only while the old scene stands and no fade runs, so no tap is aimed at the new scene.
    // One that has no effect is repeated a frame later.
    const auto hasArrived = [&] {
        if (!director().isFading() && !find<Scene>())
            tap(at);
        return !director().isFading() && find<Scene>();
    };
    waitFor(typeid(Scene).name(), hasArrived, 60);
    return *find<Scene>();
}

FarmScene& Player::ranch() const {
    if (FarmScene* scene = find<FarmScene>())
        return *scene;
    throw std::runtime_error("The player is not on the ranch");
}

std::vector<int> Player::ranchRanks() const {
    std::vector<int> ranks;
    for (const _MonsterData* node = ranch().m_pMonster->m_pHead; node; node = node->m_pNext)
        ranks.push_back(node->rank());
    // Sorted, so that two ranches can be compared whatever the order of their lists.
    std::ranges::sort(ranks);
    return ranks;
}

void Player::startPlaying() {
    launchGame();
    tapUntilScene<FarmScene>(kNowhere);
    if (const auto played = playTutorial(); !played)
        throw std::runtime_error(played.message());
    settle();
}

const Node* Player::wayOutOfPopup() const {
    const FarmScene& scene = ranch();
    if (standsOpen(scene.m_pNewPopup))
        return scene.m_pNewPopup->m_pBackBtn;
    if (standsOpen(scene.m_pLvUp))
        return scene.m_pLvUp;
    // Null also stands for a popup that takes no touches yet; settle then asks again a frame
    // later.
    if (!scene.m_pPopup->m_bTouch)
        return nullptr;
    switch (scene.m_pPopup->m_nPopupType) {
    case PopupType::Event:
        return scene.m_pPopup->m_pEventBtn;
    case PopupType::Facebook:
        return scene.m_pPopup->m_aFacebookBtn[OfferButton::Later];
    case PopupType::Review:
        return scene.m_pPopup->m_aReviewBtn[OfferButton::Later];
    default:
        return nullptr;
    }
}

void Player::settle() {
    const FarmScene& scene = ranch();
    // Each call deals with one thing, a tutorial or a single popup button, and then looks whether
    // anything is left.
    const auto isFree = [&] {
        if (g_GData->m_bTutoOn) {
            if (const auto played = playTutorial(); !played)
                throw std::runtime_error(played.message());
        } else if (const Node* button = wayOutOfPopup()) {
            tap(button);
        }
        return scene.m_bTouch && !scene.m_bLayerOpen && !scene.m_bAds && !scene.m_bAutoBT && !g_GData->m_bTutoOn &&
               scene.m_pMonster->getHatchEggCount() == 0;
    };
    waitFor("a free ranch", isFree, 300);
}

void Player::stayAway(int seconds) {
    background();
    host().shiftClock(seconds);
    foreground();
    // waitFor asks before it steps, so without this frame settle could judge the ranch by its
    // state from before the return.
    step();
    settle();
}

void Player::hatchEggs() {
    // The count is read once, so eggs that arrive meanwhile wait for the next call.
    for (int eggs = g_GData->m_nEggCount; eggs > 0; --eggs) {
        if (!ranch().m_bTouch)
            settle();
        tap(ui().m_pHatchBtn);
    }
    settle();
}

bool Player::isUnderButton(Vec2 point) const {
    return std::ranges::any_of(std::array{ui().m_pWmapDoor, ui().m_pAutoCBtn, ui().m_pAutoBTBtn, ui().m_pHatchBtn,
                                          ui().m_pEggLabHouse, ui().m_pShopHouse, ui().m_pGymHouse},
                               [point](const Sprite* button) {
                                   return button->isVisible() && TouchFrame::isTouchInside(button, {0, point});
                               });
}

bool Player::mergeOnePair() {
    const MonsterClass& creatures = *ranch().m_pMonster;
    for (const _MonsterData* node = creatures.m_pHead; node; node = node->m_pNext) {
        const Vec2 from = node->m_pSprite->centre();
        const _MonsterData* partner = creatures.nearMonster(from, node);
        // Only the start of the drag has to be clear of buttons. A creature under one can still be
        // the partner of another.
        if (partner && node->rank() < kRankCount && !isUnderButton(from)) {
            drag(from, partner->m_pSprite->centre(), 2);
            // One merge a call, because it changes the list that the loop walks.
            return true;
        }
    }
    return false;
}

void Player::mergePairs() {
    const auto isDone = [this] {
        settle();
        // Droppings would take the touch that is meant for a creature under them.
        if (const Sprite* droppings = ui().m_pDdong) {
            tap(droppings);
            return false;
        }
        return !mergeOnePair();
    };
    waitFor("the last merge", isDone, 600);
}

void Player::fillTeam() {
    tap(ui().m_pAutoBTBtn);
    settle();
}

void Player::visit(RanchButton door, const MenuFrame* menu, const Node* closeButton, const std::function<void()>& act) {
    // An event item may be floating past the door.
    waitFor("the menu", [&] {
        settle();
        // The door is looked up anew for each try. If no menu stands open within two seconds,
        // settle clears whatever came up instead and the tap is repeated.
        tap(ui().*door);
        return stepUntil([menu] { return standsOpen(menu); }, 2);
    });
    act();
    tap(closeButton);
    settle();
}

void Player::buy(const Node* button) {
    tap(button);
    // A fixed wait, which doesn't tell whether the purchase went through; that is left to the
    // caller.
    stepSeconds(3);
}

void Player::waitForMap(const WmapScene& map) {
    waitFor("the map", [&map] { return map.m_bTouch; });
}

bool Player::fight(int area, int round) {
    waitFor("the way to the map", [this] {
        settle();
        tap(ui().m_pWmapDoor);
        return director().isFading();
    });
    const WmapScene& map = tapUntilScene<WmapScene>(kNowhere);
    waitForMap(map);
    tap(map.m_aAreaBtn[g_GData->m_nMode][area]);
    waitForMap(map);
    tapUntilScene<BattleScene>(map.m_aRoundBtn[round]);

    const bool won = fightToTheEnd();
    // The map is looked up again, because `map` belongs to the scene that the battle replaced.
    tapUntilScene<FarmScene>(find<WmapScene>()->m_pBackBtn);
    settle();
    return won;
}

bool Player::fightToTheEnd() {
    const BattleScene& battle = *find<BattleScene>();
    // The taps turn the story's pages, cut the count-up short and close a level-up.
    const auto buttonsAreIn = [&] {
        tap(kNowhere);
        return battle.m_pResultLayer->m_bBtn || battle.m_pFailedLayer->m_bTouch;
    };
    waitFor("the battle's end", buttonsAreIn, 1200);

    // Read before the leave button is tapped, as the battle's layers go with their scene.
    const bool won = battle.m_pResultLayer->m_bBtn;
    const auto& buttons = won ? battle.m_pResultLayer->m_aBtn : battle.m_pFailedLayer->m_aBtn;
    waitForMap(tapUntilScene<WmapScene>(buttons[EndButton::Leave]));
    return won;
}
