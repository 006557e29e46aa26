// Automatic merging and team filling, which move creatures just as a player's drag does.

#include "ranch/MonsterClass.h"

#include "ranch/FarmScene.h"
#include "tutorial/TutoScript.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

// Plays merges and team filling as a chain of moves: hold marks a creature, carry animates it
// under a hand, and its two callbacks lift and drop it through the same methods as a drag. The
// drop's callback then starts the next move. Merging goes on until no pair is left or it is
// switched off, and team filling takes the slots in order. The layer's m_bAutoC and m_bAutoBT are
// true while a move or a filling runs.
constexpr float kMergeMoveSeconds = 0.1f;
constexpr float kTeamMoveSpeed = 3000;
constexpr int kMergeHandZ = 19;

/// A hand comes down on the creature, `start` picks it up, and `end` drops it after the move.
void carry(CreaturePicture& picture, Vec2 to, float seconds, int handZ, Action start, Action end) {
    // The creature is lifted after 0.2 seconds, sets off after 0.4 and is dropped on arrival; a
    // merge move of 0.1 seconds ends at 0.5. The hand below waits as long and starts to fade just
    // then.
    picture.run(sequence(wait(0.2f), std::move(start), wait(0.2f), moveTo(seconds, to), std::move(end)));

    Sprite* hand = picture.add(sprite("farmui/guide.png"),
                               {.at = picture.middle(), .anchor = kTop, .z = handZ, .scale = 2, .opacity = 0});
    hand->run(sequence(together(fadeIn(0.2f), scaleTo(0.2f, 1)), wait(0.2f + seconds),
                       together(fadeOut(0.3f), scaleTo(0.3f, 2)), removeSelf()));
}

// There is no check for the end of the list, so the caller must know that such a creature follows.
_MonsterData* firstOfRank(_MonsterData* node, int rank) {
    while (node->rank() != rank)
        node = node->m_pNext;
    return node;
}

} // namespace

void MonsterClass::autoComposeMonster() {
    const std::optional<int> rank = lowestPairedRank();
    if (!rank)
        return m_pLayer->m_pUi->selectAutoC(false);

    _MonsterData* first = firstOfRank(m_pHead, *rank);
    // lowestPairedRank counted at least two of this rank, so a second one must come after the
    // first.
    const _MonsterData* second = firstOfRank(first->m_pNext, *rank);
    m_pLayer->m_bAutoC = true;
    hold(first);
    carry(*first->m_pSprite, second->m_pSprite->position(), kMergeMoveSeconds, kMergeHandZ,
          call([this] { autoCMMoveStart(); }), call([this] { autoCMMoveEnd(); }));
}

void MonsterClass::autoCMMoveStart() {
    liftFromRanch();
}

void MonsterClass::autoCMMoveEnd() {
    dropMonster(DropTarget::Ranch);
    m_pLayer->m_bAutoC = false;
    // An open layer or a running tutorial ends the chain. Otherwise it goes on while the switch is
    // on, and autoComposeMonster ends it when no pair is left.
    if (m_pLayer->m_bLayerOpen || g_GData->m_bTutoOn)
        m_pLayer->m_pUi->selectAutoC(false);
    else if (m_pLayer->m_pUi->m_bAutoCOn)
        autoComposeMonster();
}

void MonsterClass::autoBTSetting() {
    m_nAutoBTSlot = 0;
    m_pLayer->m_bAutoBT = true;
    autoBTSlot();
}

void MonsterClass::autoBTSlot() {
    _MonsterData* choice = chooseForTeam();
    if (!choice)
        return autoBTSettingEnd();

    hold(choice);
    CreaturePicture& picture = *choice->m_pSprite;
    const Vec2 frame = m_pLayer->m_pUi->m_aSlot[m_nAutoBTSlot]->position();
    const float seconds = static_cast<float>(blockDistance(frame, picture.position())) / kTeamMoveSpeed;
    // A frame's position is its middle but a creature's is its bottom edge, hence the half height:
    // for a frame at y = 85 and a picture 120 high, the target is y = 25.
    carry(picture, {frame.x, frame.y - picture.height() / 2}, seconds, 0, call([this] { autoBTMoveStart(); }),
          call([this] { autoBTMoveEnd(); }));
}

// Picks the highest rank among the slots not yet handled and the ranch; a tie keeps the earlier
// find, so the team goes before the ranch. With ranks 5 and 3 in the first two slots and 7 and 3
// on the ranch, the first slot gets 7, its 5 goes to the ranch, and the second slot then gets that
// 5.
_MonsterData* MonsterClass::chooseForTeam() {
    _MonsterData* choice = nullptr;
    const auto beatsChoice = [&choice](const _MonsterData* node) { return !choice || node->rank() > choice->rank(); };
    for (int slot = m_nAutoBTSlot; slot < kSlotCount; ++slot) {
        if (m_aBT[slot] && beatsChoice(m_aBT[slot])) {
            choice = m_aBT[slot];
            m_bAutoBTFromBT = true;
            m_nAutoBTFromSlot = slot;
        }
    }
    for (_MonsterData* node = m_pHead; node; node = node->m_pNext) {
        if (beatsChoice(node)) {
            choice = node;
            m_bAutoBTFromBT = false;
        }
    }
    return choice;
}

void MonsterClass::autoBTMoveStart() {
    if (m_bAutoBTFromBT)
        liftFromSlot(m_nAutoBTFromSlot, m_vStartPos);
    else
        liftFromRanch();
}

void MonsterClass::autoBTMoveEnd() {
    // The choice may already sit in this very slot; the drop then swaps the slot with itself, and
    // the creature stays.
    if (m_bAutoBTFromBT)
        dropMonsterBT(m_nAutoBTSlot);
    else
        dropMonster(m_nAutoBTSlot);

    if (++m_nAutoBTSlot < kSlotCount)
        autoBTSlot();
    else
        autoBTSettingEnd();
}

void MonsterClass::autoBTSettingEnd() {
    m_pLayer->reportToTutorial(TutoSource::TeamFilled);
    m_pLayer->m_bAutoBT = false;
}
