/*
 * Finds the places on the ranch, world map and battle screens that complete a tutorial step. Each
 * public function reads the current state of the scene behind the overlay and builds its answer
 * afresh, keeping nothing between calls. A touch target pairs a guide point, fixed at the time of
 * the call, with a test that is run later on the player's touch. The targets hold plain pointers
 * into the scene, so they must not be used after the sprites or lists they refer to are gone. An
 * empty result means that there is nothing to point at, and a step with touch targets is then
 * passed over.
 */
#include "tutorial/TutoTargets.h"

#include "battle/BattleMonsterClass.h"
#include "battle/BattleResultLayer.h"
#include "battle/BattleScene.h"
#include "menus/BookLayer.h"
#include "menus/GymLayer.h"
#include "menus/LvUpLayer.h"
#include "menus/NewPopupLayer.h"
#include "menus/QuestLayer.h"
#include "menus/ShopLayer.h"
#include "ranch/FarmScene.h"
#include "title/WmapScene.h"
#include "tutorial/TutoLayer.h"
#include "ui/Ui.h"

using namespace engine;

namespace tuto {
namespace {

// The condition only picks the result, while the caller has already read the sprite pointer by
// then. That is fine for a hidden popup, since the pointer is not followed unless shown is true.
TutoTargets widgetIf(bool shown, Sprite* sprite) {
    return shown ? widget(sprite) : TutoTargets{};
}

TutoTargets listItem(const ScrollList& list, Sprite* item) {
    // The lists don't scroll during the tutorial, so an item outside the window is out of reach.
    const Vec2 at = list.placeOnScreen(item);
    // The item's own place is tested as if it were a touch, so the scroll window decides by the
    // same rule that it applies to the finger. Only that one point counts: an item that is partly
    // in view but has its point outside gives no target.
    if (!list.isTouchInsideScroll({.at = at}))
        return {};
    // The list is captured by reference and the item by pointer, so this test is valid only while
    // the layer that owns the list exists.
    const auto contains = [&list, item](const Touch& touch) { return list.isTouchInside(item, touch); };
    // The tag travels as the index, which lets the step's action know which entry was touched.
    return {{item, at, contains, item->tag()}};
}

/// Creatures stand on their position.
Vec2 middleOfCreature(const Node* picture) {
    // A creature's position is at its feet, so half the height is added to aim at the body. With a
    // position of (200, 100) and a height of 80, the hand points at (200, 140).
    return picture->position() + Vec2{0, picture->height() / 2};
}

// Takes the first pair of equal rank in list order. The inner loop starts behind the outer
// creature, so no creature is paired with itself and no pair is tried twice. With ranks 2, 0, 2, 0
// the path runs from the first creature to the third.
std::optional<TutoPath> mergePath(const MonsterClass& creatures) {
    for (const _MonsterData* first = creatures.m_pHead; first; first = first->m_pNext) {
        for (const _MonsterData* second = first->m_pNext; second; second = second->m_pNext) {
            // Ranks from kRankCount upwards are left out, even when two creatures share one.
            if (first->rank() == second->rank() && first->rank() < kRankCount)
                return TutoPath{middleOfCreature(first->m_pSprite), middleOfCreature(second->m_pSprite)};
        }
    }
    // Reached with fewer than two creatures, or when no two of them share a rank below kRankCount.
    return std::nullopt;
}

} // namespace

// The sprite must not be null, because its position is read at once. That position is used as a
// screen point without conversion, so a sprite inside a shifted parent needs its own calculation,
// as in gymButtons. The result has exactly one target, with index 0, and visibility is not looked
// at here; callers that depend on it go through widgetIf.
TutoTargets widget(Sprite* sprite) {
    return {{sprite, sprite->position(), std::bind_front(&TouchFrame::isTouchInside, sprite)}};
}

TutoTargets newCreatureBack(const TutoLayer& overlay) {
    const NewPopupLayer& popup = *overlay.ranch().m_pNewPopup;
    return widgetIf(popup.isVisible(), popup.m_pBackBtn);
}

TutoTargets levelUpPopup(const TutoLayer& overlay) {
    // Without this check the target below would accept touches anywhere, even with no popup open.
    if (!overlay.ranch().m_pLvUp->isVisible())
        return {};
    // There is no single sprite to press, so the sprite stays null, every touch counts and the
    // hand points at the middle of the screen.
    return {{nullptr, screenCentre(), [](const Touch&) { return true; }}};
}

TutoTargets videoDrinkButton(const TutoLayer& overlay) {
    return widget(overlay.ranch().m_pShop->m_aBuyBtn[Drink::VideoRank]);
}

TutoTargets completeBookLine(const TutoLayer& overlay) {
    // The marker for no line has to be ruled out before the number is used to look up a box in the
    // batch.
    if (overlay.m_nBookLine == TutoLayer::kNoBookLine)
        return {};
    const BookInLayer& list = overlay.ranch().m_pBook->list();
    // The box may still be outside the scroll window, in which case listItem gives back nothing.
    return listItem(list, list.m_pBoxBatch->at(overlay.m_nBookLine));
}

TutoTargets lineRewardButton(const TutoLayer& overlay) {
    const BookLayer& book = *overlay.ranch().m_pBook;
    // The button counts only while m_bMonInfo is set; lineCloseButton depends on the same flag.
    return widgetIf(book.m_bMonInfo, book.m_pRewardBtn);
}

TutoTargets lineCloseButton(const TutoLayer& overlay) {
    const BookLayer& book = *overlay.ranch().m_pBook;
    return widgetIf(book.m_bMonInfo, book.m_pCloseBtn);
}

TutoTargets goldQuestButton(const TutoLayer& overlay) {
    const QuestInLayer& list = overlay.ranch().m_pQuest->list();
    return listItem(list, list.m_pBtnBatch->at(QuestKind::EarnGold));
}

// Offers one target for each type, so the player is free to choose, while the hand points at type
// 0 because it comes first.
TutoTargets gymButtons(const TutoLayer& overlay) {
    const GymLayer& gym = *overlay.ranch().m_pGym;
    TutoTargets targets;
    for (int type = 0; type < kTypeCount; ++type) {
        const Sprite* box = gym.m_aTypeBox[type];
        Sprite* button = gym.m_aLvUpBtn[type];
        // The button's position is relative to the lower left corner of its box, so that corner is
        // worked out first. For a box at (300, 200) with its middle at (100, 50) and a button at
        // (150, 30), the hand points at (350, 180). The touch test needs the box as well, for the
        // same reason.
        targets.push_back({button, box->position() - box->middle() + button->position(),
                           std::bind_front(&GymLayer::isTouchSpriteInside, box, button), type});
    }
    return targets;
}

TutoTargets firstArea(const TutoLayer& overlay) {
    return widget(overlay.worldMap().m_aAreaBtn[MapMode::Normal][0]);
}

TutoTargets autoRetrySwitch(const TutoLayer& overlay) {
    return widget(overlay.worldMap().m_pAutoPlayBtn);
}

TutoTargets firstRound(const TutoLayer& overlay) {
    return widget(overlay.worldMap().m_aRoundBtn[0]);
}

// Collects the enemies that can be touched right now. The index is the slot and not the place in
// the vector: if slot 0 is empty and slots 1 and 2 are visible, the targets carry 1 and 2, and the
// hand points at slot 1.
TutoTargets enemies(const TutoLayer& overlay) {
    const BattleScene& battle = overlay.battle();
    TutoTargets targets;
    // Once m_bResult is set the loop does not run at all, so the result is empty.
    for (int slot = 0; slot < kSlotCount && !battle.m_bResult; ++slot) {
        Sprite* enemy = battle.m_pBattleMonster->m_aMonster[Side::Enemy][slot];
        const auto contains = [enemy](const Touch& touch) { return BattleScene::isTouchInMonster(enemy, touch); };
        // A slot may hold no sprite, so the pointer is checked before use. Building the test above
        // from a null pointer does no harm, because it is dropped without being called.
        if (enemy && enemy->isVisible())
            targets.push_back({enemy, middleOfCreature(enemy), contains, slot});
    }
    return targets;
}

TutoTargets resultRanchButton(const TutoLayer& overlay) {
    return widget(overlay.battle().m_pResultLayer->m_pFarmBtn);
}

// Merge looks for two creatures of equal rank; any other gesture is treated as joining the team
// and leads from the first creature in the list to the first team slot. The points are those at
// the time of the call, so the path has to be asked for again after creatures have moved.
std::optional<TutoPath> dragPath(const TutoLayer& overlay, TutoGesture gesture) {
    const FarmScene& ranch = overlay.ranch();
    if (gesture == TutoGesture::Merge)
        return mergePath(*ranch.m_pMonster);
    if (const _MonsterData* first = ranch.m_pMonster->m_pHead)
        return TutoPath{middleOfCreature(first->m_pSprite), ranch.m_pUi->m_aSlot[0]->position()};
    // Reached when the ranch has no creature to drag.
    return std::nullopt;
}

} // namespace tuto
