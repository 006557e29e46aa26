// A turn as it is shown: the attack, the hit and the defender's reaction.

#include "battle/BattleMonsterClass.h"

#include "battle/AttackMotion.h"
#include "battle/BattleDataClass.h"
#include "battle/BattleScene.h"
#include "battle/BattleUiClass.h"
#include "battle/BattleZ.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGuardColor{0, 255, 100};
constexpr Color kHardDamageColor{255, 50, 20};
constexpr Color kHardHitColor{255, 50, 0};
constexpr Color kSuckingColor{255, 50, 50};
constexpr Color kSpeedUpColor{200, 200, 0};

// Overshoots to 1.5 and settles at 1, for labels that start at scale 0.
Action stamp(float t) {
    return sequence(scaleTo(0.1f * t, 1.5f), scaleTo(0.05f * t, 1));
}

// Removes the node at its end, so it has to be the last part of a sequence.
Action driftAway(float seconds, float rise) {
    return sequence(together(fadeOut(seconds), moveBy(seconds, {0, rise})), removeSelf());
}

} // namespace

// Starts a turn. The motion's contact calls action_Hit, which resolves the hit and starts the
// defender's reaction while the attacker is still on its way back. The two therefore finish
// separately: action_AtkEnd sets the first flag, and for a death action_DieEnd sets the second.
void BattleMonsterClass::set_AtkState(int side, int slot) {
    m_bAtkEnd = false;
    m_bDefEnd = false;
    action_Atk(side, slot);
}

void BattleMonsterClass::action_Atk(int side, int slot) {
    // The later callbacks find attacker and defender through these three members, so a second
    // attack must not start while one is running.
    m_nAtkSide = side;
    m_nAtkIdx = slot;
    m_nDefIdx = data().getAtkTarget(side, slot);
    Sprite* attacker = m_aMonster[side][slot];
    if (!attacker || m_nDefIdx == kNoSlot)
        return;

    // The idle motion would go on moving the sprite during the attack; action_AtkEnd starts it
    // again.
    m_aIdleAction[side][slot].stop();
    on_Bulloon(side, slot, Situation::Attack);
    const int style = data().combatant(side, slot)->m_pMonster->m_nAtkType;
    // attackMotion indexes its table with this unchecked.
    if (style < 0 || style >= kAttackMotionCount)
        return;

    const AttackRoute route{.home = m_aPos[side][slot],
                            .target = m_aPos[otherSide(side)][m_nDefIdx],
                            .facing = facing(side),
                            .mirrored = attacker->isFlippedX(),
                            .shadowLift = kShadowLift * m_aScale[side][slot],
                            .timeUnit = timeUnit()};
    AttackMotion motion = attackMotion(style, route, call([this, attacker] { action_Hit(attacker); }));
    // The end callback hangs on the body's timeline alone, after the return to the slot.
    attacker->run(sequence(std::move(motion.body), call([this, attacker] { action_AtkEnd(attacker); })));
    m_aShadow[side][slot]->run(std::move(motion.shadow));
    if (Sprite* glow = m_aGlow[side][slot])
        glow->run(std::move(motion.glow));
}

void BattleMonsterClass::action_Hit(const Sprite* attacker) {
    const int defendingSide = otherSide(m_nAtkSide);
    // Must come first: the effects, the reaction and the texts below all read the hit record that
    // this fills.
    data().set_HitData(m_nAtkSide, m_nAtkIdx, m_nDefIdx);
    set_HitEff(attacker, m_nAtkSide, m_nAtkIdx);
    g_Sound->playEff(sfx::kAttack2);
    action_Def(defendingSide, m_nDefIdx);
    set_HitText(attacker, m_aMonster[defendingSide][m_nDefIdx]);
}

void BattleMonsterClass::action_AtkEnd(const Sprite* attacker) {
    _BattleMonster& record = *data().combatant(m_nAtkSide, m_nAtkIdx);
    record.m_fGage = 0;
    // The hit record still belongs to this attack. An attack empties the gauge, but a speed-up
    // leaves it half full: 0.4 for a maximum of 0.8.
    if (data().m_pHitData->m_bSpeedUp) {
        record.m_fGage = record.m_fGageMax / 2;
        showWord(*attacker, "SpeedUp", kSpeedUpColor);
        on_Bulloon(m_nAtkSide, m_nAtkIdx, Situation::Haste);
    }
    set_SpeedGage(m_nAtkSide, m_nAtkIdx);
    m_bAtkEnd = true;
    action_Idle(m_nAtkSide, m_nAtkIdx);
}

// The defender.

void BattleMonsterClass::action_Def(int side, int slot) {
    const _BattleHit& hit = *data().m_pHitData;
    // Death is tested before the guard, so a blow that kills through a guard shows the fall.
    if (hit.m_bDie) {
        die(side, slot);
    } else if (hit.m_bDefense) {
        on_Bulloon(side, slot, Situation::Defense);
        flinch(side, slot, kGuardColor, 40);
    } else {
        const auto maxHp = static_cast<float>(data().combatant(side, slot)->m_nMaxHp);
        // Passes the damage as a share of the maximum: 30 out of 120 is 0.25.
        on_Bulloon(side, slot, Situation::Hurt, static_cast<float>(hit.m_nDamage) / maxHp);
        flinch(side, slot, kRed, -80);
    }
    set_HpGage(side, slot);
}

// distance counts towards the opponent: a guard steps 40 forward and a hurt creature is thrown 80
// back. Jolt and recovery cancel out, so it ends where it stood. Body and shadow both take 0.41 t,
// since the tint fits within the 0.3 t wait.
void BattleMonsterClass::flinch(int side, int slot, Color tint, float distance) {
    const float t = timeUnit();
    const Action jolt = moveBy(0.01f * t, {distance * facing(side), 0});
    const Action recover = moveBy(0.1f * t, {-distance * facing(side), 0});
    Sprite& defender = *m_aMonster[side][slot];
    defender.setColor(tint);
    defender.run(
        sequence(jolt, together(wait(0.3f * t), tintTo(0.2f * t, kWhite)), recover, call([this] { action_DefEnd(); })));
    m_aShadow[side][slot]->run(sequence(jolt, wait(0.3f * t), recover));
}

void BattleMonsterClass::die(int side, int slot) {
    const float t = timeUnit();
    const Vec2 away{-700 * facing(side), 0};
    Sprite& fallen = *m_aMonster[side][slot];
    // Ends whatever still moves or tints the sprite, so that only the fall acts on it.
    fallen.stopActions();
    fallen.setColor(kRed);
    fallen.run(sequence(together(jumpBy(0.6f * t, away, 100), rotateBy(0.6f * t, -150 * facing(side)),
                                 sequence(wait(0.3f * t), tintTo(0.2f * t, kWhite))),
                        call([this] { action_DieEnd(); })));
    m_aShadow[side][slot]->run(moveBy(0.6f * t, away));
    g_Sound->playEff(sfx::kDeath);
    if (side == Side::Enemy)
        m_pLayer->m_pBattleUi->action_DropItem(&fallen);
}

void BattleMonsterClass::action_DieEnd() {
    // Takes the fallen from the current attack's members, so it must run before the next attack
    // replaces them.
    const int side = otherSide(m_nAtkSide);
    const int slot = m_nDefIdx;
    m_aMonster[side][slot]->stopActions();
    for (Sprite* node : {m_aMonster[side][slot], m_aShadow[side][slot], m_aGageBack[side][slot]})
        node->setVisible(false);
    m_bDefEnd = true;
    // The records learn of the death only now, when the fall is over, though the hit points
    // reached zero at the contact.
    data().set_Die(side, slot);
    // Drops the player's pick if it was this enemy.
    if (side == Side::Enemy && data().m_pStage->m_nTarget == slot)
        off_Target();
}

// Effects and floating texts.

void BattleMonsterClass::set_HitEff(const Sprite* attacker, int side, int slot) {
    const float t = timeUnit();
    const int picture = data().combatant(side, slot)->m_pMonster->m_nHitEff;
    // 75 ahead of the attacker and at half its height, where it stands at contact.
    const Vec2 at = attacker->position() + Vec2{75 * facing(side), attacker->height() / 2};
    Sprite* spark =
        m_pLayer->add(sprite(format("battle/eff_hit_%d.png", picture)), {.at = at, .z = attacker->z(), .scale = 0});
    spark->run(
        sequence(scaleTo(0.07f * t, 1.8f), scaleTo(0.03f * t, 1.4f), wait(0.2f * t), fadeOut(0.5f * t), removeSelf()));

    if (data().m_pHitData->m_bHardHit)
        on_Bulloon(side, slot, Situation::Skill);
    if (data().m_pHitData->m_bSucking)
        on_Bulloon(side, slot, Situation::Heal);
}

void BattleMonsterClass::set_HitText(const Sprite* attacker, const Sprite* target) {
    const _BattleHit& hit = *data().m_pHitData;
    // Shows the calculated damage, which can exceed what the defender had left.
    showNumber(*target, format("-%d", hit.m_nDamage), hit.m_bHardHit ? kHardDamageColor : kWhite);
    if (hit.m_bHardHit)
        showWord(*attacker, "HardHit", kHardHitColor);
    if (hit.m_bSucking) {
        showWord(*attacker, "Sucking", kSuckingColor);
        showNumber(*attacker, format("+%d", hit.m_nDamage / 2), kRed);
        // action_Def refreshes the defender's bar only, so the healed attacker's is done here.
        set_HpGage(m_nAtkSide, m_nAtkIdx);
    }
    if (hit.m_bDefense && !hit.m_bDie)
        showWord(*target, "Defense", kGuardColor);
}

void BattleMonsterClass::showNumber(const Node& creature, std::string_view text, Color color) {
    const float t = timeUnit();
    Label* number =
        m_pLayer->add(latinLabel(text, 55, {.color = color, .outline = 5}),
                      {.at = creature.position() + Vec2{0, creature.width() / 2}, .z = BattleZ::Number, .scale = 0});
    // Lasts 0.85 t, as does the word in showWord, so both vanish together. They sit on the layer
    // at the position read here and do not follow the creature.
    number->run(sequence(stamp(t), driftAway(0.7f * t, 100)));
}

void BattleMonsterClass::showWord(const Node& creature, std::string_view text, Color color) {
    const float t = timeUnit();
    Label* word =
        m_pLayer->add(latinLabel(text, 60, {.color = color, .outline = 6}),
                      {.at = creature.position() + Vec2{0, creature.height() + 50}, .z = BattleZ::Word, .scale = 0});
    word->run(sequence(stamp(t), wait(0.4f * t), driftAway(0.3f * t, 30)));
}
