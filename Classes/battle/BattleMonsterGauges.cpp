// What hangs over the combatants: gauges, balloons and the target marker.

#include "battle/BattleMonsterClass.h"

#include "battle/BattleDataClass.h"
#include "battle/BattleScene.h"
#include "battle/BattleZ.h"
#include "ui/Ui.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr Vec2 kGaugeOverHead{30, 20};
// The sheet holds two balloons, one above the other.
constexpr Size kBalloonCell{276, 208};
// How far the health gauge sits above the speed gauge, by side.
constexpr std::array<float, kSideCount> kHpGaugeRise{21, 19};
// Taken off the balloon's width for its text, by side: of 276, the team keeps 226 and the enemies
// 206.
constexpr std::array<float, kSideCount> kBalloonMargins{50, 70};

struct BalloonStyle {
    bool towardsFoe; ///< The side of the speaker that it hangs on.
    bool aboutSkill;
    // In time units, so balloons go faster when the battle does.
    float time;
};

/// By `Situation`.
constexpr auto kBalloonStyles = std::to_array<BalloonStyle>({
    {.towardsFoe = true, .aboutSkill = false, .time = 1},  // Attack
    {.towardsFoe = false, .aboutSkill = false, .time = 1}, // Hurt
    {.towardsFoe = true, .aboutSkill = true, .time = 1},   // Skill
    {.towardsFoe = false, .aboutSkill = true, .time = 1},  // Defense
    {.towardsFoe = true, .aboutSkill = true, .time = 1},   // Haste
    {.towardsFoe = true, .aboutSkill = true, .time = 1},   // Heal
    {.towardsFoe = true, .aboutSkill = false, .time = 2},  // Help
});

// Lines about skills use the lower balloon, which starts at y 208.
Rect balloonCell(bool aboutSkill) {
    return {0, aboutSkill ? kBalloonCell.height : 0, kBalloonCell.width, kBalloonCell.height};
}

} // namespace

// Takes the settled scale from `m_aScale`, not the sprite's current one, so gauges don't shake
// with the breathing. A creature 200 high at scale 1.5 has its head 300 above its feet.
Vec2 BattleMonsterClass::headOf(int side, int slot) const {
    const Sprite& creature = *m_aMonster[side][slot];
    return creature.position() + Vec2{0, creature.height() * m_aScale[side][slot]};
}

void BattleMonsterClass::roopGageMove() {
    for (const int side : {Side::Team, Side::Enemy}) {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            // A hidden creature still has its sprite, so both cases have to be checked.
            if (!m_aMonster[side][slot] || !m_aMonster[side][slot]->isVisible())
                continue;
            m_aGageBack[side][slot]->setPosition(headOf(side, slot) + kGaugeOverHead);
            // A hidden balloon can wait, since `on_Bulloon()` places it when it shows it.
            if (m_aBulloon[side][slot]->isVisible())
                placeBalloon(side, slot);
        }
    }
    // The pick is kept in the stage's data and can outlast its enemy, so the slot may be empty by
    // now.
    if (const int pick = data().m_pStage->m_nTarget; pick != kNoSlot && m_aMonster[Side::Enemy][pick])
        placeTargetMarker(pick);
}

// Goes by the sprite's current y, not its place in `m_aPos`, as the attacker leaves that place.
// `m_nAtkSide` and `m_nAtkIdx` must name a creature that exists.
void BattleMonsterClass::roopAtkZoder() {
    Sprite& attacker = *m_aMonster[m_nAtkSide][m_nAtkIdx];
    attacker.setZ(BattleZ::atHeight(attacker.y()));
}

// Gauges.

void BattleMonsterClass::addGauges(int side, int slot) {
    const int type = data().combatant(side, slot)->m_pMonster->m_nType;
    // Everything else in the gauge hangs from this frame, so `roopGageMove()` has to move only one
    // node. `headOf()` needs the creature and its scale to be set already.
    Sprite* frame = m_aGageBack[side][slot] =
        m_pLayer->add(sprite("battle/gage_back.png"), {.at = headOf(side, slot) + kGaugeOverHead, .z = BattleZ::Gauge});
    // Speed starts empty and health full. Both bars are anchored on the left, so that end stays
    // put when the visible part changes.
    m_aSpeedGage[side][slot] = frame->add(sprite("battle/speed_gage.png", gaugeBar(0, 1)), {.anchor = kBottomLeft});
    Sprite* hpFrame = m_aHpGageBack[side][slot] =
        frame->add(sprite("battle/gage_back.png"), {.at = {0, kHpGaugeRise[side]}, .anchor = kBottomLeft});
    m_aHpGage[side][slot] = hpFrame->add(sprite("battle/hp_gage.png", gaugeBar(1, 1)), {.anchor = kBottomLeft});
    // The icons lie side by side, 64 wide: type 3 is cut out at x 192.
    m_aTypeIcon[side][slot] =
        frame->add(sprite("battle/icon_type.png", {64 * type, 0, 64, 64}), {.at = {-2, -5}, .anchor = kBottomRight});
}

// Shows what the record holds, so it has to be called after each change to it. An empty slot is
// ignored.
void BattleMonsterClass::set_SpeedGage(int side, int slot) {
    if (const _BattleMonster* record = data().combatant(side, slot))
        m_aSpeedGage[side][slot]->setTextureRect(gaugeBar(record->m_fGage, record->m_fGageMax));
}

void BattleMonsterClass::set_HpGage(int side, int slot) {
    if (const _BattleMonster* record = data().combatant(side, slot))
        m_aHpGage[side][slot]->setTextureRect(
            gaugeBar(static_cast<float>(record->m_nHp), static_cast<float>(record->m_nMaxHp)));
}

// The target marker.

void BattleMonsterClass::addTargetMarker() {
    // One marker serves the whole battle. It pulses from the start, even while hidden, so showing
    // it takes no more than a place and `setVisible()`.
    m_pTarget = m_pLayer->add(sprite("battle/target.png"), {.anchor = kTop, .z = BattleZ::Target, .visible = false});
    // These times are plain seconds, so the pulse keeps its pace at any battle speed.
    m_pTarget->run(forever(sequence(sineInOut(scaleTo(0.5f, 1.2f, 0.8f)), sineInOut(scaleTo(0.1f, 1)))));
}

void BattleMonsterClass::placeTargetMarker(int slot) {
    m_pTarget->setPosition(headOf(Side::Enemy, slot) + Vec2{0, 170});
}

void BattleMonsterClass::on_Target(int slot) {
    // A tap on an empty slot or a hidden enemy changes nothing, and an earlier pick stands.
    if (const Sprite* enemy = m_aMonster[Side::Enemy][slot]; !enemy || !enemy->isVisible())
        return;
    data().m_pStage->m_nTarget = slot;
    m_pTarget->setVisible(true);
    // Placed at once, or it could first appear over the enemy picked before.
    placeTargetMarker(slot);
    g_Sound->playEff(sfx::kPick);
}

void BattleMonsterClass::off_Target() {
    data().m_pStage->m_nTarget = kNoSlot;
    m_pTarget->setVisible(false);
}

// Balloons.

void BattleMonsterClass::addBalloon(int side, int slot) {
    // Starts hidden and with the plain balloon; `on_Bulloon()` chooses picture, side and text each
    // time.
    Sprite* balloon = m_aBulloon[side][slot] = m_pLayer->add(
        sprite("battle/bulloon.png", balloonCell(false)), {.anchor = kBottom, .z = BattleZ::Balloon, .visible = false});
    const TextStyle style{.outline = 3,
                          .box = {balloon->width() - kBalloonMargins[side], balloon->height()},
                          .align = Align::Centre,
                          .valign = VAlign::Centre};
    m_aBulloonText[side][slot] = balloon->add(textLabel("", 34, style), {.at = balloon->middle()});
}

// Reads which way the balloon is flipped, so the flip has to be set first.
void BattleMonsterClass::placeBalloon(int side, int slot) {
    const Sprite& creature = *m_aMonster[side][slot];
    Sprite& balloon = *m_aBulloon[side][slot];
    // The picture's tail is on its right, so the mirrored balloon is the one to the speaker's right.
    const float offset = 25 * facing(side) + (balloon.isFlippedX() ? 125.0f : -125.0f);
    // The hindmost slots leave it no room behind the speaker.
    const float x = std::clamp(creature.x() + offset, balloon.width() / 2, winW() - balloon.width() / 2);
    // The balloon's foot lies 50 below the top of a creature at scale 1.
    balloon.setPosition({x, creature.y() + creature.height() - 50});
}

// `kind` picks the row of `kBalloonStyles` unchecked, so a new `Situation` needs a row at the same
// position.
void BattleMonsterClass::on_Bulloon(int side, int slot, int kind, float ratio) {
    const BalloonStyle& style = kBalloonStyles[kind];
    Sprite& balloon = *m_aBulloon[side][slot];
    balloon.setVisible(true);
    // Foes are to the team's right and to the enemies' left. So a team member's attack line is
    // flipped and hangs on the right, and so does an enemy's hurt line, behind its speaker.
    balloon.setFlippedX(style.towardsFoe == (side == Side::Team));
    balloon.setTextureRect(balloonCell(style.aboutSkill));
    m_aBulloonText[side][slot]->setText(BattleTextDBClass::line(kind, ratio));
    placeBalloon(side, slot);
    // Drops the hiding still due from an earlier line, which would cut this one short.
    balloon.stopActions();
    balloon.run(sequence(wait(style.time * timeUnit()), hide()));
}
