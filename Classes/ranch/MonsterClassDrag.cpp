// Picking creatures up, dropping and merging them.

#include "ranch/MonsterClass.h"

#include "ranch/FarmScene.h"
#include "ui/Ui.h"

#include <limits>
#include <utility>

using namespace engine;

namespace {

/// Hatches and merges between two piles of droppings.
constexpr int kDroppingsThreshold = 50;

/// Touching edges count.
bool overlap(Rect a, Rect b) {
    return a.x <= b.right() && b.x <= a.right() && a.y <= b.top() && b.y <= a.top();
}

bool isSlot(int target) {
    return target >= 0 && target < kSlotCount;
}

void settle(CreaturePicture& picture, Vec2 at) {
    picture.setPosition(at);
    picture.setZ(RanchZ::Creature);
    picture.showName();
}

} // namespace

// Each axis is cut to whole units before the sum: from (0, 0) to (3.9, -4.2) it is 3 + 4 = 7. The
// sum saturates, so huge distances can't overflow.
int MonsterClass::blockDistance(Vec2 a, Vec2 b) {
    return saturatingAdd(std::abs(truncateToInt(a.x - b.x)), std::abs(truncateToInt(a.y - b.y)));
}

bool MonsterClass::isTouchInsideMonster(const CreaturePicture* picture, Vec2 point) {
    return picture->box().contains(point);
}

// Null when the list is empty or `ref` has no partner.
_MonsterData* MonsterClass::nearMonster(Vec2 point, const _MonsterData* ref) const {
    _MonsterData* nearest = nullptr;
    int best = std::numeric_limits<int>::max();
    for (_MonsterData* node = m_pHead; node; node = node->m_pNext) {
        if (ref && (node == ref || node->rank() != ref->rank()))
            continue;
        // With <= the later of two equally near creatures wins, and a distance at the limit of int
        // still counts.
        if (const int distance = blockDistance(point, node->m_pSprite->centre()); distance <= best) {
            best = distance;
            nearest = node;
        }
    }
    return nearest;
}

// Only the creature whose centre is nearest is tested, so a point outside its box picks up
// nothing.
bool MonsterClass::touchMonster(Vec2 point) {
    _MonsterData* node = nearMonster(point, nullptr);
    if (!node || !isTouchInsideMonster(node->m_pSprite, point))
        return false;
    // hold records the position before moveMonster changes it; the droppings and a put-back both
    // use the old spot.
    hold(node);
    moveMonster(point);
    liftFromRanch();
    return true;
}

bool MonsterClass::touchMonsterBT(int slot, Vec2 point) {
    if (!m_aBT[slot])
        return false;
    hold(m_aBT[slot]);
    liftFromSlot(slot, point);
    return true;
}

void MonsterClass::hold(_MonsterData* node) {
    m_pSelect = node;
    m_vStartPos = node->m_pSprite->position();
}

void MonsterClass::liftFromRanch() {
    dropDdong(m_vStartPos);
    lift();
}

// The creature stays in m_aBT while it is held; only its picture and the look of the slot change.
// The drop decides whether it leaves, and m_nSelectBT remembers where it came from.
void MonsterClass::liftFromSlot(int slot, Vec2 centre) {
    m_nSelectBT = slot;
    m_pSelect->m_pSprite->takeRanchForm();
    moveMonster(centre);
    m_pLayer->m_pUi->reMonsterSlot(slot);
    lift();
}

void MonsterClass::lift() {
    m_pSelect->m_pSprite->setZ(RanchZ::HeldCreature);
    notComposeHide(true);
    g_Sound->playEff(sfx::kPick);
}

// After a merge, destroyMonster has already cleared m_pSelect, but the other creatures still have
// to be undimmed.
void MonsterClass::letGo() {
    notComposeHide(false);
    m_pSelect = nullptr;
}

void MonsterClass::dropDdong(Vec2 point) {
    if (g_GData->m_nDdongCount >= kDroppingsThreshold)
        m_pLayer->m_pUi->dropDdong(point);
}

void MonsterClass::notComposeHide(bool dim) {
    // Without a held creature nothing is dimmed, and the check of m_pSelect also guards the rank
    // comparison against null.
    for (const _MonsterData* node = m_pHead; node; node = node->m_pNext)
        node->m_pSprite->setDimmed(dim && m_pSelect && node->rank() != m_pSelect->rank());
}

void MonsterClass::moveMonster(Vec2 point) {
    if (m_pSelect)
        m_pSelect->m_pSprite->setCentre(point);
}

// For a creature lifted from the ranch, which stays in the list while it is held. A target that is
// neither the ranch nor a slot puts it back where it was picked up.
bool MonsterClass::dropMonster(int target) {
    if (!m_pSelect)
        return false;
    bool merged = false;
    if (target == DropTarget::Ranch)
        merged = dropOnRanch();
    else if (isSlot(target))
        dropIntoSlot(target);
    else
        settle(*m_pSelect->m_pSprite, m_vStartPos);
    letGo();
    return merged;
}

// The held creature must be in the ranch list, because a merge unlinks it; leaveTeam joins it
// first for that reason.
bool MonsterClass::dropOnRanch() {
    CreaturePicture& picture = *m_pSelect->m_pSprite;
    _MonsterData* partner = nearMonster(picture.centre(), m_pSelect);
    // The partner already has the same rank. The top rank is barred because nothing lies above it.
    if (partner && m_pSelect->rank() < kRankCount && overlap(picture.box(), partner->m_pSprite->box())) {
        composeMonster(partner, m_pSelect);
        return true;
    }
    // The middle of the picture stays on the screen, though its side may stick out. The bottom
    // edge stays between 150 and 800 less the height.
    settle(picture, {std::clamp(picture.x(), 0.0f, winW()),
                     std::clamp(picture.y(), kMeadowBottom, kMeadowTop - picture.height())});
    return false;
}

void MonsterClass::dropIntoSlot(int slot) {
    // Emptying the slot first lets addMonsterBT succeed. The creature that sat there goes to the
    // ranch, to the spot from which the new one was lifted.
    if (_MonsterData* displaced = std::exchange(m_aBT[slot], nullptr)) {
        joinRanch(displaced);
        displaced->m_pSprite->takeRanchForm();
        displaced->m_pSprite->faceAtRandom();
        settle(*displaced->m_pSprite, m_vStartPos);
    }
    addMonsterBT(slot, m_pSelect);
    // Unlinking comes before the save; otherwise the creature would be written both on the ranch
    // and in the team.
    delMonster(m_pSelect, false);
    saveUnlessDeferred();
    g_Sound->playEff(sfx::kTeamSet);
    m_pLayer->setAutoC(true);
}

void MonsterClass::dropMonsterBT(int target) {
    if (!m_pSelect)
        return;
    if (target == DropTarget::Ranch)
        leaveTeam();
    else if (isSlot(target))
        moveWithinTeam(target);
    else
        showInSlot(m_nSelectBT);
    letGo();
}

void MonsterClass::leaveTeam() {
    m_pSelect->m_pSprite->faceAtRandom();
    joinRanch(std::exchange(m_aBT[m_nSelectBT], nullptr));
    // A merge saves by itself, so only a plain drop needs it here.
    if (!dropOnRanch())
        saveUnlessDeferred();
    m_pLayer->setAutoC(true);
}

void MonsterClass::moveWithinTeam(int slot) {
    if (addMonsterBT(slot, m_pSelect)) {
        // addMonsterBT doesn't empty the old slot. Without this line the creature would be saved
        // in two slots.
        m_aBT[m_nSelectBT] = nullptr;
        saveUnlessDeferred();
    } else {
        // The target is taken, possibly by the held creature itself, in which case the swap
        // changes nothing.
        changeMonsterBT(m_nSelectBT, slot);
    }
    g_Sound->playEff(sfx::kTeamSet);
}

// The new creature is made first because it takes its type and place from the two that are then
// destroyed. Neither pointer may be used afterwards.
void MonsterClass::composeMonster(_MonsterData* partner, _MonsterData* held) {
    payRewards(*spawn(getComposeID(held->m_pDB.get()), partner->m_pSprite->position()), Origin::Merge);
    delMonster(partner, true);
    delMonster(held, true);
    saveUnlessDeferred();
    m_pLayer->setAutoC(true);
}

// One grade up within a kind is the next id. After the last grade comes the first grade of the
// next kind: were there five grades, grade 4 of kind 2 would become grade 0 of kind 3.
int MonsterClass::getComposeID(const _MonsterDB* identity) {
    const bool lastGrade = identity->m_nGrade == kGradeCount - 1;
    return lastGrade ? creatureId(identity->m_nKind + 1, identity->m_nType, 0) : identity->m_nID + 1;
}

bool MonsterClass::checkComposeMonster() const {
    return lowestPairedRank().has_value();
}

std::optional<int> MonsterClass::lowestPairedRank() const {
    // Ranks count from 1, so the extra entry leaves room for the top rank at index kRankCount.
    std::array<int, kRankCount + 1> ofRank{};
    for (const _MonsterData* node = m_pHead; node; node = node->m_pNext)
        ++ofRank[node->rank()];
    // The top rank is left out since it can't merge. For ranks 2, 3, 3, 5 and 5 the result is 3.
    for (int rank = 1; rank < kRankCount; ++rank) {
        if (ofRank[rank] >= 2)
            return rank;
    }
    return std::nullopt;
}
