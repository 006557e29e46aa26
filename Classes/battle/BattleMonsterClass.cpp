// The combatants' set-up, entrances, idling and bonus displays.

#include "battle/BattleMonsterClass.h"

#include "battle/AttackMotion.h"
#include "battle/BattleDataClass.h"
#include "battle/BattleScene.h"
#include "battle/BattleZ.h"
#include "ui/Ui.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace {

/// The team's places. The enemies' mirror them.
constexpr std::array<Vec2, kSlotCount> kSlotPlaces{{{300, 300}, {400, 480}, {200, 120}, {550, 390}, {450, 210}}};
// A member starts its entrance this far left of its resting place, so slot 2, at x 200, sets out
// from -300.
constexpr Vec2 kWalk{500, 0};
// Divides a creature's width to give the scale of its shadow: a creature 330 wide gets a shadow at
// 1.5.
constexpr float kShadowWidth = 220;

// In plain seconds, not in time units. At a unit of 1 it equals the advance of 2 s plus the 0.1 s
// in which a walker straightens up.
constexpr float kTeamBuffDelay = 2.1f;
constexpr float kDarkeningDelay = 1.5f;
constexpr float kGrownScale = 1.3f;
constexpr float kGrownBossScale = 1.5f;
constexpr float kWaveHealShare = 0.2f;
/// The texts of a full team rise side by side.
constexpr float kGainWidth = 190;

constexpr Color kPowerColor{243, 152, 0};
constexpr Color kHpColor{235, 104, 119};
constexpr Color kChanceColor{140, 151, 203};

// Transcendent kinds are numbered from `kBookKindCount` upwards.
bool isTranscendent(const _BattleMonster& record) {
    return record.m_pMonster->m_nKind >= kBookKindCount;
}

// The aura is a child of the creature, so it follows it and grows with it. It swells, pulses eight
// times, bursts and removes itself: 0.2 + 8 * 0.2 + 0.3 = 2.1 time units, just longer than the 2
// that `grow()` takes.
void showAura(Sprite& creature, const char* picture, float t) {
    Sprite* aura = creature.add(sprite(picture), {.at = {creature.width() / 2, -30}, .anchor = kBottom, .scale = 0});
    aura->run(sequence(scaleTo(0.2f * t, 1), repeat(8, sequence(scaleTo(0.1f * t, 0.8f), scaleTo(0.1f * t, 1))),
                       together(scaleTo(0.3f * t, 1.5f), fadeOut(0.3f * t)), removeSelf()));
}

} // namespace

BattleDataClass& BattleMonsterClass::data() const {
    return *m_pLayer->m_pBattleData;
}

// Durations are multiplied by this when an action is built. A running action keeps its old pace,
// so a change of speed needs `reAction_Idle()`.
float BattleMonsterClass::timeUnit() const {
    return m_pLayer->m_fActionTime;
}

// Set-up.

void BattleMonsterClass::initData() {
    m_aPos[Side::Team] = kSlotPlaces;
    // Only x is mirrored: on a screen 1280 wide, the enemy in slot 0 stands at 980, 300.
    std::ranges::transform(kSlotPlaces, m_aPos[Side::Enemy].begin(), [](Vec2 at) { return Vec2{winW() - at.x, at.y}; });
    m_vBossPos = {winW() - 450, 300};
}

// Needs the places from `initData()`. The team may have gaps, so the first member found carries
// the delayed bonus display for all.
void BattleMonsterClass::initImg() {
    Sprite* first = nullptr;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (!data().combatant(Side::Team, slot))
            continue;
        addCombatant(Side::Team, slot);
        walkIn(slot);
        first = first ? first : m_aMonster[Side::Team][slot];
    }
    // Scheduled once, since `action_StartBuff()` goes through the whole team, and after the loop,
    // since `walkIn()` stops a member's actions and would drop the wait.
    if (first)
        first->run(sequence(wait(kTeamBuffDelay), call([this] { action_StartEnd(); })));
    initEnemyImg();
    addTargetMarker();
}

void BattleMonsterClass::initEnemyImg() {
    bool awaitsDarkening = data().stage().m_nMode == MapMode::Master;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Comes before the check for an empty slot, so that a creature of the last wave also goes
        // where the new wave has none.
        removeEnemy(slot);
        const _BattleMonster* enemy = data().combatant(Side::Enemy, slot);
        if (!enemy)
            continue;
        // Creature, shadow and gauges all take their place from `m_aPos`, so it has to change
        // before `addCombatant()`.
        if (data().isBossWave())
            m_aPos[Side::Enemy][slot] = m_vBossPos;
        addCombatant(Side::Enemy, slot);
        startIdling(Side::Enemy, slot);
        // An area's boss is dark already.
        if (awaitsDarkening && enemy->m_nBoss != BossKind::Area) {
            // One enemy carries the wait, because `action_EnemyBuff()` darkens the whole wave at
            // once.
            awaitsDarkening = false;
            m_aMonster[Side::Enemy][slot]->run(
                sequence(wait(kDarkeningDelay), call([this] { action_StartEnemyEnd(); })));
        }
    }
}

// The slot must have a record. Scale and creature are stored first, because the shadow and the
// gauges are placed by them.
void BattleMonsterClass::addCombatant(int side, int slot) {
    const _BattleMonster& record = *data().combatant(side, slot);
    m_aScale[side][slot] = 1;
    // The anchor is at the feet. Depth goes by the place on the ground, so a flier is sorted as if
    // it stood there.
    Sprite* creature = m_aMonster[side][slot] = m_pLayer->add(
        mirrored(sprite(picturePath(side, record)), side == Side::Enemy),
        {.at = restingPlace(side, slot), .anchor = kBottom, .z = BattleZ::atHeight(m_aPos[side][slot].y), .tag = slot});
    if (side == Side::Team && isTranscendent(record))
        m_aGlow[side][slot] = addGlow(*creature);

    const char* shadow = record.m_nBoss == BossKind::Area ? "battle/shadow_boss.png" : "battle/shadow.png";
    m_aShadow[side][slot] =
        m_pLayer->add(sprite(shadow),
                      {.at = shadowPlace(side, slot), .z = BattleZ::Shadow, .scale = creature->width() / kShadowWidth});
    addGauges(side, slot);
    addBalloon(side, slot);
}

// The bars, the type icon and the balloon's text are children of the frame and the balloon, so
// these four nodes take everything along. An empty slot is left as it is.
void BattleMonsterClass::removeEnemy(int slot) {
    // Drops the old hover, which `action_Idle()` would otherwise ask about when the next enemy
    // takes the slot.
    m_aIdleAction[Side::Enemy][slot] = {};
    for (auto* nodes : {&m_aMonster, &m_aShadow, &m_aGageBack, &m_aBulloon})
        if (Sprite* node = std::exchange((*nodes)[Side::Enemy][slot], nullptr))
            node->remove();
}

std::string BattleMonsterClass::picturePath(int side, const _BattleMonster& record) const {
    const _MonsterBattleDB& stats = *record.m_pMonster;
    int look = stats.m_nKind;
    // Master mode's kind numbers rise by two an area, its looks by one.
    if (side == Side::Enemy && data().stage().m_nMode == MapMode::Master)
        look -= 11 + data().stage().m_nArea;
    return record.m_nBoss == BossKind::Area ? format("boss/b_%d_%d_%d.png", look, stats.m_nType, stats.m_nGrade)
                                            : creaturePath(look, stats.m_nType, stats.m_nGrade);
}

// `m_aPos` is the place on the ground; a flier rests `kFlightHeight` above it.
Vec2 BattleMonsterClass::restingPlace(int side, int slot) const {
    return m_aPos[side][slot] + Vec2{0, data().combatant(side, slot)->m_pMonster->m_bFly ? kFlightHeight : 0};
}

// Ignores the flight height, so a flier's shadow stays on the ground. The lift grows with the
// creature: 15 at scale 1, 19.5 at 1.3.
Vec2 BattleMonsterClass::shadowPlace(int side, int slot) const {
    return m_aPos[side][slot] + Vec2{0, kShadowLift * m_aScale[side][slot]};
}

// Idling and walking.

void BattleMonsterClass::startIdling(int side, int slot) {
    m_aMonster[side][slot]->run(breathing(m_aScale[side][slot], timeUnit()));
    action_Idle(side, slot);
}

void BattleMonsterClass::action_Idle(int side, int slot) {
    const _BattleMonster* record = data().combatant(side, slot);
    Handle& hover = m_aIdleAction[side][slot];
    // A second hover on top of a running one would double the movement.
    if (!record || !record->m_pMonster->m_bFly || hover.isRunning())
        return;
    const float seconds = 1.2f * timeUnit();
    // Up and down cancel out, so the creature is back at its starting height after each 2.4 time
    // units.
    hover = m_aMonster[side][slot]->run(
        forever(sequence(sineInOut(moveBy(seconds, {0, 20})), sineInOut(moveBy(seconds, {0, -20})))));
}

void BattleMonsterClass::reAction_Idle() {
    for (const int side : {Side::Team, Side::Enemy}) {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            const _BattleMonster* record = data().living(side, slot);
            if (!record)
                continue;
            // Ends everything the creature is running, not just its idling. The hover must have
            // stopped, or `action_Idle()` would leave the old one in place.
            m_aMonster[side][slot]->stopActions();
            // A hover rises from wherever it starts, so restarts in mid-air would add up.
            if (record->m_pMonster->m_bFly)
                m_aMonster[side][slot]->setPosition(restingPlace(side, slot));
            startIdling(side, slot);
        }
    }
}

void BattleMonsterClass::walkIn(int slot) {
    Sprite& member = *m_aMonster[Side::Team][slot];
    Sprite& shadow = *m_aShadow[Side::Team][slot];
    // The walk out of the last wave may have a step left.
    member.stopActions();
    shadow.stopActions();
    member.setScale(1);
    // `action_StartMove()` moves by a distance, not to a place, so it ends at the resting place
    // only if it starts exactly `kWalk` short of it.
    member.setPosition(restingPlace(Side::Team, slot) - kWalk);
    shadow.setPosition(shadowPlace(Side::Team, slot) - kWalk);
    startIdling(Side::Team, slot);
    action_StartMove(slot);
}

// Serves both ways: from `walkIn()` it brings a member to its place, from `set_RoundClear()` it
// takes it 500 further on.
void BattleMonsterClass::action_StartMove(int slot) {
    const float t = timeUnit();
    const Action advance = moveBy(2 * t, kWalk);
    const bool flies = data().combatant(Side::Team, slot)->m_pMonster->m_bFly;
    // A walker hops along and is turned upright at the end, whatever angle the hops leave it at.
    m_aMonster[Side::Team][slot]->run(
        flies ? advance : sequence(together(advance, hops(4, 0.25f * t, 20, 10)), rotateTo(0.1f * t, 0)));
    // The shadow gets the advance without the hops and so stays on the ground.
    m_aShadow[Side::Team][slot]->run(advance);
}

void BattleMonsterClass::set_RoundClear() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (data().living(Side::Team, slot)) {
            action_StartMove(slot);
            action_HpUp(slot);
        }
    }
}

void BattleMonsterClass::initNextRound() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (data().living(Side::Team, slot)) {
            walkIn(slot);
            // Health needs no redrawing here, as `action_HpUp()` did that when the last wave was
            // cleared.
            set_SpeedGage(Side::Team, slot);
        }
    }
    initEnemyImg();
}

// Bonuses, darkness and recovery.

void BattleMonsterClass::action_StartBuff() {
    bool anyShown = false;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const _BattleMonster* member = data().combatant(Side::Team, slot);
        // A member with no bonus above zero gets neither an aura nor growth.
        if (!member || (member->m_nPlusHp <= 0 && member->m_nPlusAtk <= 0 && member->m_nPlusChance <= 0))
            continue;
        showAura(*m_aMonster[Side::Team][slot], "battle/buff_eff.png", timeUnit());
        if (isTranscendent(*member))
            grow(Side::Team, slot, kGrownScale);
        showBonuses(slot);
        anyShown = true;
    }
    if (anyShown)
        g_Sound->playEff(sfx::kBuff);
}

// `shown` counts the texts already started and so sets the delay of the next. Three bonuses start
// at 0, 0.6 and 1.2 time units; a missing one leaves no gap.
void BattleMonsterClass::showBonuses(int slot) {
    const _BattleMonster& member = *data().combatant(Side::Team, slot);
    int shown = 0;
    if (member.m_nPlusAtk > 0)
        showGain(slot, format("Power +%d", member.m_nPlusAtk), kPowerColor, shown++);
    if (member.m_nPlusHp > 0)
        showGain(slot, format("MaxHp +%d", member.m_nPlusHp), kHpColor, shown++);
    // The chance is held in tenths of a percent: 125 reads as 12.5%.
    if (member.m_nPlusChance > 0)
        showGain(slot, format("Chance +%.1f%%", member.m_nPlusChance / 10.0), kChanceColor, shown);
}

// The label removes itself when its motion ends. It is returned so that the caller can add a
// motion at once, not to be kept.
Label* BattleMonsterClass::showGain(int slot, std::string_view text, Color color, int earlier) {
    const float t = timeUnit();
    const Sprite& creature = *m_aMonster[Side::Team][slot];
    // As the creature's child it would be hidden by the neighbours and their gauges.
    Label* gain =
        m_pLayer->add(latinLabel(text, 50, {.color = color, .outline = 5, .maxWidth = kGainWidth}),
                      {.at = creature.position() + Vec2{0, creature.height() / 2}, .z = BattleZ::Number, .scale = 0});
    gain->run(sequence(wait(static_cast<float>(earlier) * 0.6f * t), scaleTo(0.2f * t, 1),
                       together(moveBy(2 * t, {0, 200}), fadeOut(2 * t)), removeSelf()));
    return gain;
}

void BattleMonsterClass::action_EnemyBuff() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        Sprite* enemy = m_aMonster[Side::Enemy][slot];
        if (!enemy)
            continue;
        showAura(*enemy, "battle/dark_eff.png", timeUnit());
        grow(Side::Enemy, slot, data().isBossWave() ? kGrownBossScale : kGrownScale);
        enemy->setShader(loadShader("shader/gray.vsh", "shader/gray.fsh"));
        if (randomInt(0, 2) == 0)
            on_Bulloon(Side::Enemy, slot, Situation::Help);
    }
    g_Sound->playEff(sfx::kBuff);
}

void BattleMonsterClass::grow(int side, int slot, float scale) {
    const float seconds = 2 * timeUnit();
    // Set before the animation starts, because `shadowPlace()` below must already give the place
    // for the final size.
    m_aScale[side][slot] = scale;
    Sprite* creature = m_aMonster[side][slot];
    // The end of the growth finds the slot by the creature's tag, which `addCombatant()` sets.
    const auto grown = [this, side, creature] {
        side == Side::Team ? action_UserBuffEnd(creature) : action_EnemyBuffEnd(creature);
    };
    // Breathing would fight the growth over the scale. `startIdling()` brings it back, at the new
    // size, when the growth is over.
    creature->stopActions();
    creature->run(sequence(scaleTo(seconds, scale), call(grown)));
    // The shadow's own scale depends on the creature's width, so it is multiplied, not set: 1.5
    // becomes 1.95 at a growth of 1.3.
    m_aShadow[side][slot]->run(together(scaleBy(seconds, scale), moveTo(seconds, shadowPlace(side, slot))));
}

void BattleMonsterClass::action_HpUp(int slot) {
    // Fractions are dropped: a maximum of 1234 gives 246.
    const int amount = truncateToInt(static_cast<float>(data().combatant(Side::Team, slot)->m_nMaxHp) * kWaveHealShare);
    data().set_Hp(Side::Team, slot, amount);
    // The creature is walking off, and the text goes along.
    showGain(slot, format("Hp +%d", amount), kHpColor)->run(moveBy(2 * timeUnit(), kWalk));
    // The gauge is drawn from the record, so this must follow `set_Hp()`.
    set_HpGage(Side::Team, slot);
}
