// Hatching, and what every new creature brings.

#include "ranch/MonsterClass.h"

#include "ranch/FarmScene.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

// Turns eggs into creatures and pays for each new one. addEgg spends an egg and shakes its
// picture, whose action ends in hatchMonster; the drawn creature joins the ranch at once or first
// appears as an interim picture that rank drinks raise. m_pEggArray and m_pBuffArray hold the
// pictures still under way, and while either has an entry roopSave holds back the deferred flush.
// Hatches and merges share payRewards for quests, experience and gold.
constexpr float kInterimSeconds = 0.5f;
constexpr float kExperienceDrinkFactor = 1.2f;
constexpr Color kExperienceColor{0, 183, 238};

void forget(NodeArray& pending, const Node* picture) {
    std::erase_if(pending, [picture](const Ref<Node>& entry) { return entry.get() == picture; });
}

// An interim creature has no node; its id travels in the picture's tag.
int nextRankOf(const Node& interim) {
    return MonsterClass::getComposeID(MonsterDBClass::getMonster(interim.tag()).get());
}

} // namespace

void MonsterClass::addEgg() {
    if (!g_GData->hatchEgg())
        return;
    // True just when the egg came from a full store: with a maximum of 10, going from 10 to 9
    // stores the time, and going from 9 to 8 doesn't.
    if (g_GData->m_nEggCount + 1 == m_pLayer->m_pLv->m_nMaxEgg)
        g_GData->saveLastEggTime();
    m_pLayer->m_pUi->setKeepEggCount();

    const auto picture = eggPicture(g_GData->m_nEggGrade);
    // Anchored at the bottom, the egg rocks on its foot, and this fits randomSpot, which gives the
    // place of the bottom edge.
    Sprite* egg = m_pLayer->add(picture, {.at = randomSpot(picture->size()), .anchor = kBottom, .z = RanchZ::Egg});
    m_pEggArray.push_back(picture);

    // The angles are absolute and end at 0, so each shake starts upright. One takes 0.75 seconds
    // with its pause, so after the first half second and three shakes the egg hatches at 2.75
    // seconds.
    const auto shake = sequence(rotateTo(0.05f, 10), rotateTo(0.05f, -20), rotateTo(0.05f, 20), rotateTo(0.05f, -10),
                                rotateTo(0.05f, 0), wait(0.5f));
    egg->run(sequence(wait(0.5f), repeat(3, shake), call([this, egg] { eggHatch(egg); }), removeSelf()));
    g_Sound->playEff(sfx::kEggButton);
}

void MonsterClass::eggHatch(Node* egg) {
    hatchMonster(egg);
    // The egg is dropped from the array only after its creature is on the ranch or waits in
    // m_pBuffArray, so the count of hatches doesn't reach zero too early.
    forget(m_pEggArray, egg);
}

int MonsterClass::getHatchEggCount() const {
    return static_cast<int>(m_pEggArray.size() + m_pBuffArray.size());
}

// Draws any rank from the lowest to the top one, then splits it into kind and grade: with five
// grades, an index of 7 would give kind 1 and grade 2.
int MonsterClass::getHatchID(int topRankIndex) {
    const int rankIndex = randomInt(0, topRankIndex);
    return creatureId(rankIndex / kGradeCount, randomInt(0, kTypeCount - 1), rankIndex % kGradeCount);
}

void MonsterClass::hatchMonster(const Node* at) {
    const int id = getHatchID(g_GData->m_nEggGrade);
    // One active rank drink raises the creature once, and both raise it twice.
    const int boosts = g_GData->m_aBuffOn[Drink::VideoRank] + g_GData->m_aBuffOn[Drink::BonusRank];
    if (boosts == 0)
        hatchMonster_List(at, id);
    else
        hatchMonster_Buff(at, id, boosts == 2);
}

void MonsterClass::hatchMonster_List(const Node* at, int id) {
    const _MonsterData* node = spawn(id, at->position());
    // The egg leaves the save together with the creature that it became. The flush waits until the
    // last hatch, but any other flush before then commits the two together.
    writeMonsters();
    g_GData->finishHatch();
    payRewards(*node, Origin::Hatch);
    m_pLayer->setAutoC(true);
    // From here on saveUnlessDeferred writes without a flush, until roopSave finds no hatch under
    // way or saveWaiting is called.
    m_bSave = true;
}

// The interim creature is only a picture: it isn't in the list, the count or the save. Its egg
// counts as unfinished until hatchMonster_List, so abandonHatches can still give it back.
void MonsterClass::hatchMonster_Buff(const Node* at, int id, bool twice) {
    CreaturePicture* interim = addPicture(id);
    interim->setTag(id);
    appear(*interim, id, at->position());
    // Even behind a drag, the player can watch the rank go up.
    interim->child(CreaturePicture::RankTag)->setOpacity(255);

    const auto rankUp = [this, interim, twice] { twice ? buffUpMonster_2st(interim) : buffUpMonster_1st(interim); };
    // The callback runs before the picture goes, because it still reads the picture's tag and
    // position.
    interim->run(sequence(wait(kInterimSeconds), call(rankUp), removeSelf()));
    recordFind(id);
    m_pBuffArray.push_back(interim->shared_from_this());
}

void MonsterClass::buffUpMonster_1st(Node* interim) {
    hatchMonster_List(interim, nextRankOf(*interim));
    forget(m_pBuffArray, interim);
}

// Shows a second interim creature, now with a single rise left. With both drinks, a drawn rank of
// 4 shows as 4, then as 5, and joins the ranch as 6.
void MonsterClass::buffUpMonster_2st(Node* interim) {
    hatchMonster_Buff(interim, nextRankOf(*interim), false);
    forget(m_pBuffArray, interim);
}

void MonsterClass::makeMonster(int kind, int grade, int type) {
    const int id = creatureId(kind, type < 0 ? randomInt(0, kTypeCount - 1) : type, grade);
    spawn(id, screenCentre());
    recordFind(id);
    saveUnlessDeferred();
    m_pLayer->setAutoC(true);
}

// Links and counts the new creature but doesn't save; that is left to the caller.
_MonsterData* MonsterClass::spawn(int id, Vec2 at) {
    _MonsterData* node = createMonster(id);
    appear(*node->m_pSprite, id, at);
    joinRanch(node);
    return node;
}

void MonsterClass::appear(CreaturePicture& picture, int id, Vec2 at) {
    picture.setPosition(at);
    picture.faceAtRandom();
    picture.startWobble();
    picture.showName();
    // A drag may be under way, and its dimming was set before this picture existed.
    picture.setDimmed(m_pSelect && m_pSelect->rank() != rankOfId(id));
    bombEff(picture.centre());
    g_Sound->playEff(sfx::kEggHatch);
}

void MonsterClass::bombEff(Vec2 point) {
    const char* const sheet = "farmui/bombeff.png";
    const auto frames = sheetFrames(sheet, 4, 2, 8);
    Sprite* puff = m_pLayer->add(sprite(sheet, frames.front()), {.at = point, .z = RanchZ::Puff});
    puff->run(sequence(animate(0.05f, frames), removeSelf()));
}

void MonsterClass::payRewards(const _MonsterData& node, Origin origin) {
    m_pLayer->setQuestData(origin == Origin::Hatch ? QuestKind::Hatch : QuestKind::Merge, 1);
    // This quest is given the rank reached, while the one above counts single events.
    m_pLayer->setQuestData(QuestKind::HighestRank, node.rank());
    gainExperience(node, origin);
    dropItem(node.m_pSprite->position(), node.m_pSprite->size(), node.rank());
    g_GData->plusDdongCount();
    recordFind(node.m_pDB->m_nID);
}

void MonsterClass::gainExperience(const _MonsterData& node, Origin origin) {
    const bool hatched = origin == Origin::Hatch;
    int amount = hatched ? LvDBClass::getHatchExp(node.rank()) : LvDBClass::getComposeExp(node.rank());
    if (g_GData->m_aBuffOn[Drink::Experience])
        amount = truncateToInt(static_cast<float>(amount) * kExperienceDrinkFactor);
    const int credited = hatched ? g_GData->hatchExpUp(amount) : g_GData->composeExpUp(amount);
    // Without credited points there is no label, and the level can't have changed.
    if (credited <= 0)
        return;

    const float size = hatched ? 50 : 40;
    const Vec2 top{node.m_pSprite->x(), node.m_pSprite->box().top()};
    m_pLayer
        ->add(latinLabel(format("+%d Exp", credited), size, {.color = kExperienceColor, .outline = size / 10}),
              {.at = top, .z = RanchZ::ExpLabel})
        ->run(sequence(together(moveBy(1, {0, 150}), fadeOut(1)), removeSelf()));

    if (g_GData->farmCheckLvUp()) {
        m_pLayer->farmLvUp();
        m_pLayer->setQuestData(QuestKind::RanchLevel, g_GData->m_nLv);
    }
    // Comes last, so that it shows the state after a rise in level.
    m_pLayer->m_pUi->setLvUi();
}

void MonsterClass::dropItem(Vec2 point, Size size, int rank) {
    // Gold grows with the square of the rank, and both steps drop the fraction. Rank 10 gives (35
    // + 30) * 0.3 = 19.5, so 19; with a bonus of 20 percent that is 22.8, so 22.
    const int base = truncateToInt((static_cast<float>(rank + 25) + static_cast<float>(rank * rank) * 0.3f) * 0.3f);
    const float bonus = static_cast<float>(m_pLayer->m_pLv->m_nBonusPer) * 0.01f + 1;
    const int gold = truncateToInt(static_cast<float>(base) * bonus);
    m_pLayer->m_pUi->dropItem(ItemKind::Gold, gold, point, size, RanchZ::Drop, false);
    m_pLayer->setQuestData(QuestKind::EarnGold, gold);
    // No flush here: the gold is committed with the creature by the flush that follows the hatch
    // or merge.
    g_GData->getGold(gold, kNoFlush);
}

void MonsterClass::recordFind(int id) {
    const int kind = creatureKind(id);
    // Kinds beyond the book are never looked up in it, but the tutorial check below runs for them
    // too.
    if (kind < kBookKindCount && g_GData->bookCheck(id))
        m_pLayer->openNewPopup(id);
    m_pLayer->checkTutoTrans(kind);
}
