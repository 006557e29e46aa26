// The creature list, the team slots and their save.

#include "ranch/MonsterClass.h"

#include "core/TeamSave.h"
#include "ranch/FarmScene.h"
#include "ranch/RanchSave.h"
#include "tutorial/TutoScript.h"
#include "ui/Ui.h"

#include <utility>

using namespace engine;

// Keeps the creatures of the ranch and of the team, and stores both. m_nodes owns every creature,
// while the linked list from m_pHead and the array m_aBT tell where each one stands. Changes are
// written at once, but with m_bSave set the flush waits until roop finds nothing hatching. Loading
// the team puts creatures into the frames of the interface, so the layer's m_pUi must have its
// slots before this runs.
void MonsterClass::init(FarmScene* layer) {
    m_pLayer = layer;
    loadMonster();
    loadMonsterBT();
}

// The order matters: abandonHatches may still write the list and the team, and after
// removeMonsterAll it would store an empty ranch.
void MonsterClass::release() {
    abandonHatches();
    removeMonsterAll();
}

void MonsterClass::roop(float) {
    roopSave();
}

// The spot is for the middle of the picture's bottom edge. A picture 200 high gets a y from 150 to
// 600, so its top stays within 800.
Vec2 MonsterClass::randomSpot(Size size) {
    const float x = randomReal(size.width / 2, winW() - size.width / 2);
    return {x, randomReal(kMeadowBottom, kMeadowTop - size.height)};
}

CreaturePicture* MonsterClass::addPicture(int id) {
    return m_pLayer->add(std::make_shared<CreaturePicture>(id), {.z = RanchZ::Creature});
}

// The node is owned from here on but stands nowhere yet; the caller links it into the list or puts
// it into a slot. Its address stays valid when m_nodes grows, because the vector holds pointers.
_MonsterData* MonsterClass::createMonster(int id) {
    return m_nodes.emplace_back(std::make_unique<_MonsterData>(MonsterDBClass::getMonster(id), addPicture(id))).get();
}

// Call it only for a node already unlinked. A held node is also let go of here, so m_pSelect can't
// point to freed memory.
void MonsterClass::destroyMonster(_MonsterData* node) {
    if (m_pSelect == node)
        m_pSelect = nullptr;
    node->m_pSprite->remove();
    std::erase_if(m_nodes, [node](const auto& owned) { return owned.get() == node; });
}

void MonsterClass::addMonster(_MonsterData* node) {
    node->m_pNext = nullptr;
    node->m_pPrev = m_pTail;
    (m_pTail ? m_pTail->m_pNext : m_pHead) = node;
    m_pTail = node;
}

void MonsterClass::joinRanch(_MonsterData* node) {
    addMonster(node);
    ++m_nCount;
}

// The node must be in the list: one without neighbours is taken for the only entry, and both ends
// would become null. With `destroy` false it lives on, as when it moves into a team slot.
void MonsterClass::delMonster(_MonsterData* node, bool destroy) {
    (node->m_pPrev ? node->m_pPrev->m_pNext : m_pHead) = node->m_pNext;
    (node->m_pNext ? node->m_pNext->m_pPrev : m_pTail) = node->m_pPrev;
    --m_nCount;
    if (destroy)
        destroyMonster(node);
}

void MonsterClass::removeMonsterAll() {
    for (const auto& node : m_nodes)
        node->m_pSprite->remove();
    m_nodes.clear();
    m_pHead = m_pTail = m_pSelect = nullptr;
    m_nCount = 0;
    m_aBT = {};
}

void MonsterClass::setIdleAction(bool stop) {
    for (const _MonsterData* node = m_pHead; node; node = node->m_pNext) {
        if (stop) {
            node->m_pSprite->stopActions();
            // Stopping can cut the wobble off midway, so the scale is put back.
            node->m_pSprite->setScale(1);
        } else {
            node->m_pSprite->startWobble();
        }
    }
}

bool MonsterClass::addMonsterBT(int slot, _MonsterData* node) {
    if (m_aBT[slot])
        return false;
    m_aBT[slot] = node;
    showInSlot(slot);
    return true;
}

// Both slots must be filled, because showInSlot dereferences each. Equal slots are fine and just
// show the creature again.
void MonsterClass::changeMonsterBT(int a, int b) {
    std::swap(m_aBT[a], m_aBT[b]);
    showInSlot(a);
    showInSlot(b);
    saveUnlessDeferred();
}

void MonsterClass::showInSlot(int slot) {
    const _MonsterData& node = *m_aBT[slot];
    node.m_pSprite->takeTeamForm(m_pLayer->m_pUi->m_aSlot[slot]->position());
    node.m_pSprite->setZ(RanchZ::TeamCreature);
    m_pLayer->m_pUi->setMonsterSlot(slot, node.m_pDB->m_nType, node.rank());
}

bool MonsterClass::isMonsterBT() const {
    return std::ranges::any_of(m_aBT, [](const _MonsterData* node) { return node != nullptr; });
}

void MonsterClass::loadMonster() {
    for (const int id : loadRanchIds()) {
        _MonsterData* node = createMonster(id);
        // Positions aren't part of the save, so creatures get a new random spot at each load.
        node->m_pSprite->setPosition(randomSpot(node->m_pSprite->size()));
        node->m_pSprite->faceAtRandom();
        node->m_pSprite->startWobble();
        joinRanch(node);
    }
}

// Team creatures don't join the list, so m_nCount leaves them out.
void MonsterClass::loadMonsterBT() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (const std::optional<int> id = loadTeamSlot(slot))
            addMonsterBT(slot, createMonster(*id));
    }
}

void MonsterClass::writeMonsters() const {
    std::vector<int> ranch;
    for (const _MonsterData* node = m_pHead; node; node = node->m_pNext)
        ranch.push_back(node->m_pDB->m_nID);
    saveRanchIds(ranch);
    // Empty slots are written too, so that a creature which left the team doesn't remain in the
    // save.
    for (int slot = 0; slot < kSlotCount; ++slot)
        saveTeamSlot(slot, m_aBT[slot] ? std::optional(m_aBT[slot]->m_pDB->m_nID) : std::nullopt);
}

void MonsterClass::saveMonster() {
    writeMonsters();
    m_pLayer->reportToTutorial(TutoSource::CreaturesSaved);
    store().flush();
}

void MonsterClass::saveUnlessDeferred() {
    if (m_bSave)
        writeMonsters();
    else
        saveMonster();
}

void MonsterClass::roopSave() {
    if (getHatchEggCount() == 0)
        saveWaiting();
}

void MonsterClass::saveWaiting() {
    // The flag is cleared as it is read, so one deferral leads to one save.
    if (std::exchange(m_bSave, false))
        saveMonster();
}

void MonsterClass::abandonHatches() {
    // With a save waiting, its flush stores the eggs and the creatures together.
    g_GData->returnHatchingEggs(m_bSave ? kNoFlush : kFlush);
    for (NodeArray* pending : {&m_pEggArray, &m_pBuffArray}) {
        for (const auto& picture : std::exchange(*pending, {}))
            picture->remove();
    }
    saveWaiting();
}
