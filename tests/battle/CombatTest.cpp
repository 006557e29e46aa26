/*
 * Checks combat by playing real battles and looking at the battle's data, sprites and sounds. A
 * typical test reaches standby, changes a combatant's numbers to force the case it needs, fills a
 * gauge to start an attack, and then counts frames or waits for a sound or a state. Changes to
 * combatants come after reachStandby(), because that starts a new battle. Frame counts rest on 60
 * frames a second.
 */
#include "BattleTest.h"

#include "battle/AttackMotion.h"
#include "battle/BattlePauseLayer.h"
#include "title/WmapScene.h"

#include <cmath>

using namespace engine;

namespace {

// The motion in which the attacker fades out and back in.
constexpr int kVanish = 7;

class CombatTest : public BattleTest {
protected:
    /// Starts a round of five enemies and steps to its first standby frame.
    void reachStandby(int mode = MapMode::Normal, int round = 1) {
        startBattle(mode, 0, round);
        ASSERT_TRUE(stepToState(BattleState::Standby));
    }

    void attackNow(int side, int slot) {
        // A gauge of 1 is full, so the very next frame has to start the attack.
        data().combatant(side, slot)->m_fGage = 1;
        step();
        ASSERT_EQ(m_battle->m_nBattleState, BattleState::Attack);
    }

    Sprite* enemy(int slot) const { return actors().m_aMonster[Side::Enemy][slot]; }
};

TEST_F(CombatTest, EachMotionStrikesAndEndsOnTimeAtBothSpeeds) {
    // Seconds from the start of the attack to the blow and to the end, by motion, at normal speed
    // and without the fades of kVanish.
    const std::array<std::pair<double, double>, kAttackMotionCount> contactAndEnd{
        {{1.2, 2}, {0.7, 1.5}, {1.33, 2.25}, {0.8, 1.9}, {1.6, 3.2}, {0.8, 1.6}, {1.8, 3.1}, {0.1, 0.2}, {0.7, 1.5}}};
    // A moment between two frames counts for the later one: 1.33 seconds are 79.8 frames, so 80.
    // The small subtraction stops a rounding error from pushing a whole number up by one.
    const auto frames = [](double seconds) { return static_cast<int>(std::ceil(seconds * 60 - 1e-6)); };

    for (const double unit : {1.0, 0.5}) {
        for (const int side : {Side::Team, Side::Enemy}) {
            for (int motion = 0; motion < kAttackMotionCount; ++motion) {
                SCOPED_TRACE(format("motion %d, side %d, unit %.1f", motion, side, unit));
                g_GData->m_bSpeedX2 = unit < 1;
                reachStandby();
                data().combatant(side, 0)->m_pMonster->m_nAtkType = motion;
                attackNow(side, 0);
                // Forgets earlier sounds, so that the first kAttack2 counted belongs to this
                // attack.
                clearEvents();

                // Seconds, which double speed doesn't shorten. At half the unit kVanish strikes
                // after 0.05 + 1 seconds, or 63 frames, and ends after 0.1 + 2, or 126.
                const double fades = motion == kVanish ? 1 : 0;
                const int contact = framesUntil([&] { return timesPlayed(sfx::kAttack2) > 0; });
                EXPECT_EQ(contact, frames(contactAndEnd[motion].first * unit + fades));
                const Sprite& attacker = *actors().m_aMonster[side][0];
                const float reach = actors().m_aPos[otherSide(side)][actors().m_nDefIdx].x - attacker.x();
                // Multiplying by the facing lets one expectation serve both sides: at the blow the
                // attacker stands about 130 short of its target's place.
                EXPECT_NEAR(reach * facing(side), 130, 15);

                // Counted on from the blow, as the table's end times run from the start of the
                // attack.
                const int end = contact + framesUntil([&] { return actors().m_bAtkEnd; });
                EXPECT_EQ(end, frames(contactAndEnd[motion].second * unit + 2 * fades));
                const Vec2 home = actors().m_aPos[side][0];
                EXPECT_NEAR(attacker.x(), home.x, 0.01);
                // Motions 1 and 8 finish 20 off the creature's place in y; the others finish on
                // it.
                EXPECT_NEAR(attacker.y(), home.y + (motion == 1 || motion == 8 ? 20 : 0), 0.01);
                EXPECT_EQ(attacker.isFlippedX(), side == Side::Enemy);
                EXPECT_EQ(attacker.rotation(), 0);
                EXPECT_EQ(attacker.opacity(), 255);
                EXPECT_EQ(actors().m_aShadow[side][0]->position(), home + Vec2(0, 15));
            }
        }
    }
}

TEST_F(CombatTest, AGlowTurnsWithItsCreature) {
    reachStandby();
    data().combatant(Side::Team, 0)->m_pMonster->m_nAtkType = 4;
    attackNow(Side::Team, 0);
    int turnedFrames = 0;
    while (!actors().m_bAtkEnd) {
        step();
        const bool turned = actors().m_aMonster[Side::Team][0]->isFlippedX();
        // Compared on every frame, since a glow that turned one frame late would still end up
        // right.
        ASSERT_EQ(actors().m_aGlow[Side::Team][0]->isFlippedX(), turned);
        turnedFrames += turned;
    }
    // 1.3 seconds. The count also proves that the creature turned at all, without which the
    // comparison above would mean little.
    EXPECT_EQ(turnedFrames, 78);
}

TEST_F(CombatTest, AGlowVanishesWithItsCreature) {
    reachStandby();
    data().combatant(Side::Team, 0)->m_pMonster->m_nAtkType = kVanish;
    attackNow(Side::Team, 0);
    // Well before the blow, which kVanish lands 1.1 seconds in, so the creature is still faded
    // out.
    stepSeconds(0.5);
    ASSERT_LT(actors().m_aMonster[Side::Team][0]->opacity(), 10);
    // The glow is hidden outright, while the creature only loses its opacity. It has to be back by
    // the next standby.
    EXPECT_FALSE(actors().m_aGlow[Side::Team][0]->isVisible());
    ASSERT_TRUE(stepToState(BattleState::Standby));
    EXPECT_TRUE(actors().m_aGlow[Side::Team][0]->isVisible());
}

TEST_F(CombatTest, FullGaugesTakeTurnsSlotBySlotTeamFirst) {
    setTeam({kWeakling, kWeakling});
    reachStandby();
    const std::vector<std::pair<int, int>> order{{Side::Team, 0}, {Side::Enemy, 0}, {Side::Team, 1}, {Side::Enemy, 1}};
    for (const auto& [side, slot] : order) {
        data().combatant(side, slot)->m_fGage = 1;
        // Blows this weak keep all four alive, so that each gets its turn.
        data().combatant(side, slot)->m_pMonster->m_nAtk = 1;
    }
    for (const auto& turn : order) {
        ASSERT_TRUE(stepToState(BattleState::Attack));
        EXPECT_EQ(std::pair(actors().m_nAtkSide, actors().m_nAtkIdx), turn);
        // Waiting for standby keeps the next wait for an attack from matching the same turn again.
        ASSERT_TRUE(stepToState(BattleState::Standby));
    }
}

TEST_F(CombatTest, ThePickedEnemyDiesAndItsCoinsReachTheBar) {
    reachStandby();
    const Vec2 spot = actors().m_aPos[Side::Enemy][2] + Vec2{0, 40};
    tap(spot);
    // A second tap on the same enemy takes the mark off again, so it takes a third to leave it
    // picked.
    tap(spot);
    EXPECT_EQ(data().m_pStage->m_nTarget, kNoSlot);
    tap(spot);
    EXPECT_TRUE(findPicture("battle/target"));

    attackNow(Side::Team, 0);
    ASSERT_TRUE(stepUntil([&] { return timesPlayed(sfx::kDeath) == 1; }));
    const int gold = data().m_pGetItem->m_aItem[ItemKind::Gold];
    // Thirty gold falls as three coins of ten, which are counted among the pictures below.
    ASSERT_EQ(gold, 30);
    EXPECT_EQ(pictures("farmui/itemicon").size(), 2u + 3u); // The bars' icons, and three tens.
    // The coins are still on their way, so the bar hasn't changed although the gold is already
    // booked.
    EXPECT_EQ(hud().m_aItemLabel[ItemKind::Gold]->text(), "0");
    EXPECT_TRUE(findPicture("battle/target"));

    stepSeconds(1.5);
    EXPECT_TRUE(data().combatant(Side::Enemy, 2)->m_bDie);
    EXPECT_EQ(hud().m_aItemLabel[ItemKind::Gold]->text(), "30");
    // The mark went with the enemy, and tapping the dead must not bring it back.
    tap(enemy(2));
    EXPECT_FALSE(findPicture("battle/target"));
}

TEST_F(CombatTest, TheHurtLineGoesByTheShareOfHitPointsLost) {
    reachStandby();
    _MonsterBattleDB& attacker = *data().combatant(Side::Enemy, 0)->m_pMonster;
    attacker.m_nType = CreatureType::Agility;
    // Nine tenths of the target's hit points. Multiplying first matters in whole numbers, where 9
    // / 10 alone would be 0.
    attacker.m_nAtk = data().combatant(Side::Team, 0)->m_nMaxHp * 9 / 10;
    attackNow(Side::Enemy, 0);
    ASSERT_TRUE(stepUntil([&] { return timesPlayed(sfx::kAttack2) == 1; }));
    EXPECT_TRUE(findLabel(BattleTextDBClass::line(Situation::Hurt, 0.9f)));
    // The number shown is the bare attack value, so nothing else may have altered the damage.
    EXPECT_TRUE(findLabel(format("-%d", attacker.m_nAtk)));
    // A tenth of the hit points is left, and 15.2 is a tenth of 152, on top of a fixed 5.
    EXPECT_NEAR(actors().m_aHpGage[Side::Team][0]->width(), 5 + 15.2, 0.1);
    step(2); // The recoil takes the balloon to the screen's edge.
    EXPECT_EQ(actors().m_aBulloon[Side::Team][0]->screenBox().x, 0);
}

TEST_F(CombatTest, AnAttackersLinesPointAtItsFoesAndATargetsAwayFromThem) {
    // Four members, so that slot 3, which speaks below, is filled on the team's side as well.
    setTeam({kWeakling, kWeakling, kWeakling, kWeakling});
    startBattle(MapMode::Normal, 0, 1);
    step();
    const struct {
        int kind;
        bool spokenToFoes; ///< Else away from them.
        bool aboutSkill;
        int seconds;
    } lines[] = {{Situation::Attack, true, false, 1}, {Situation::Hurt, false, false, 1},
                 {Situation::Skill, true, true, 1},   {Situation::Defense, false, true, 1},
                 {Situation::Haste, true, true, 1},   {Situation::Heal, true, true, 1},
                 {Situation::Help, true, false, 2}};
    for (const auto& line : lines) {
        for (const int side : {Side::Team, Side::Enemy}) {
            SCOPED_TRACE(format("kind %d, side %d", line.kind, side));
            const Sprite& speaker = *actors().m_aMonster[side][3];
            const Sprite& balloon = *actors().m_aBulloon[side][3];
            actors().on_Bulloon(side, 3, line.kind);
            // A balloon is mirrored when the team speaks to its foes or an enemy speaks away from
            // them.
            const bool mirrored = line.spokenToFoes == (side == Side::Team);
            EXPECT_EQ(balloon.isFlippedX(), mirrored);
            // Lines about skills use a second balloon, 208 down the same texture.
            EXPECT_EQ(balloon.textureRect().y, line.aboutSkill ? 208 : 0);
            const float offset = side == Side::Team ? (mirrored ? 150 : -100) : (mirrored ? 100 : -150);
            EXPECT_NEAR(balloon.x() - speaker.x(), offset, 0.01);
            EXPECT_NEAR(balloon.y() - speaker.y(), speaker.height() - 50, 0.01);
            // One frame short of the balloon's time, and then one past it: for a second, it shows
            // at frame 59 and is gone at 61.
            step(60 * line.seconds - 1);
            EXPECT_TRUE(balloon.isVisible());
            step(2);
            EXPECT_FALSE(balloon.isVisible());
        }
    }
}

TEST_F(CombatTest, ASpeedChangeWaitsForStandbyAndLeavesTheDeadStill) {
    g_GData->m_aTypeLv.fill(1000);
    reachStandby(MapMode::Hard);
    // Makes the enemy a flyer, so that there is an idle action which a speed change could wrongly
    // start again after its death.
    data().combatant(Side::Enemy, 0)->m_pMonster->m_bFly = true;
    // Directs the blow at the enemy that has to die.
    actors().on_Target(0);
    attackNow(Side::Team, 0);
    tap(hud().m_pX2Btn);
    EXPECT_EQ(flushed(SaveKey::SpeedX2), 1);
    // The choice is saved at once, but the attack under way keeps its speed.
    EXPECT_EQ(m_battle->m_fActionTime, 1);

    ASSERT_TRUE(stepToState(BattleState::Standby));
    step();
    EXPECT_EQ(m_battle->m_fActionTime, 0.5f);
    ASSERT_TRUE(data().combatant(Side::Enemy, 0)->m_bDie);
    EXPECT_FALSE(enemy(0)->hasActions());

    // Prepared before the second wave comes on. A living flyer in the same slot has to move again.
    data().m_aEnemy[1][0]->m_pMonster->m_bFly = true;
    ASSERT_TRUE(stepUntil([&] { return data().m_pStage->m_nWave == 1; }, 120));
    EXPECT_TRUE(actors().m_aIdleAction[Side::Enemy][0].isRunning());
}

TEST_F(CombatTest, SpeedChangesDoNotLiftAFlyer) {
    setTeam({kWeakling});
    reachStandby();
    ASSERT_TRUE(data().combatant(Side::Team, 0)->m_pMonster->m_bFly);
    for (int change = 0; change < 6; ++change) {
        for (const int side : {Side::Team, Side::Enemy})
            for (int slot = 0; slot < kSlotCount; ++slot)
                if (_BattleMonster* combatant = data().combatant(side, slot))
                    combatant->m_fGage = 0;
        tap(hud().m_pX2Btn);
        step(20);
    }
    // Allows for the hovering itself. Height gained at each of the six changes would add up and
    // break the limit.
    EXPECT_LE(actors().m_aMonster[Side::Team][0]->y(), actors().m_aPos[Side::Team][0].y + kFlightHeight + 20);
}

TEST_F(CombatTest, BetweenWavesTheSurvivorsHealAndWalkBackToTheirPlaces) {
    g_GData->m_aTypeLv[CreatureType::Attack] = 1;
    startBattle(MapMode::Normal, 0, 2);
    EXPECT_EQ(framesUntil([&] { return m_battle->m_nBattleState == BattleState::Standby; }), 330);
    _BattleMonster& member = *data().combatant(Side::Team, 0);
    // Until the wave is cleared, each check sets the hit points back to 1000 and yields false. The
    // member thus survives and goes into the healing with a known number.
    ASSERT_TRUE(stepUntil([&] { return data().isWaveCleared() || (member.m_nHp = 1000, false); }, 120));
    ASSERT_TRUE(stepToState(BattleState::WaveCleared));
    // The survivor gets a fifth of its maximum on top of what it had left.
    EXPECT_EQ(member.m_nHp, 1000 + member.m_nMaxHp / 5);

    // 384 frames, or 6.4 seconds, from the cleared wave to the next standby.
    EXPECT_EQ(framesUntil([&] { return m_battle->m_nBattleState == BattleState::Standby; }), 120 + 264);
    const Sprite& creature = *actors().m_aMonster[Side::Team][0];
    EXPECT_NEAR(creature.x(), 300, 0.01);
    EXPECT_NEAR(creature.y(), 300, 0.01);
    EXPECT_NEAR(creature.scaleX(), 1.3, 0.02);
    EXPECT_EQ(pictures("monster/").size(), 2u + 3u); // With its glow, and the second wave alone.
}

TEST_F(CombatTest, MasterModeDarkensAllButTheAreasBoss) {
    // Levels this high let the team win its way through to the boss wave.
    g_GData->m_aTypeLv.fill(9000);
    for (const int round : {3, 4}) {
        reachStandby(MapMode::Master, round);
        EXPECT_TRUE(enemy(4)->shader());
        EXPECT_NEAR(enemy(4)->scaleX(), 1.3, 0.02);
        ASSERT_TRUE(stepUntil([&] { return data().isBossWave(); }, 600));
        // Waits again, because the boss is still coming on when its wave begins.
        ASSERT_TRUE(stepToState(BattleState::Standby));
        const bool areaBoss = round == kLastRound;
        // The last round has a boss with a picture of its own, undarkened and at scale 1. The
        // round before ends with an ordinary creature, enlarged to 1.5 and darkened like the rest.
        EXPECT_EQ(enemy(0)->texture()->path, areaBoss ? "boss/b_12_0_0.png" : "monster/m_10_0_2.png");
        EXPECT_EQ(enemy(0)->shader() == nullptr, areaBoss);
        EXPECT_NEAR(enemy(0)->scaleX(), areaBoss ? 1 : 1.5, 0.02);
        EXPECT_EQ(enemy(0)->x(), 1920 - 450);
    }
}

// Pausing.

TEST_F(CombatTest, APauseLetsTheBlowLandButHoldsTheTurnAndTheClock) {
    reachStandby();
    attackNow(Side::Team, 0);
    // Going to the background and back opens the pause screen in the middle of the attack.
    background();
    foreground();
    const float time = data().m_pStage->m_fTime;
    back(); // Too early: the screen is still opening.
    stepSeconds(5);
    // Behind the pause screen the speed button must not react.
    tap(hud().m_pX2Btn);
    EXPECT_FALSE(g_GData->m_bSpeedX2);
    EXPECT_EQ(data().m_pStage->m_aKill[0], 1);
    // The blow has landed and its kill is counted, yet the turn isn't over while the pause lasts.
    EXPECT_EQ(m_battle->m_nBattleState, BattleState::Attack);
    EXPECT_EQ(data().m_pStage->m_fTime, time);

    tap(m_battle->m_pPauseLayer->m_pReturnBtn);
    step(8);
    EXPECT_EQ(m_battle->m_nBattleState, BattleState::Standby);
    EXPECT_FALSE(findLabel("Pause"));
}

TEST_F(CombatTest, AHurriedBackKeyNeverLeavesAHiddenPauseScreenListening) {
    reachStandby();
    tap(hud().m_pPauseBtn);
    stepSeconds(1);
    // The presses follow without a wait, so they can fall while the screen is still opening or
    // closing.
    for (int press = 0; press < 8; ++press)
        back();
    stepSeconds(1);
    const BattlePauseLayer& pause = *m_battle->m_pPauseLayer;
    // The three have to agree: a battle that is paused needs a screen that shows and takes
    // touches.
    EXPECT_TRUE(m_battle->m_bPause && pause.isVisible() && pause.m_bTouch);
    EXPECT_EQ(pause.m_pLeaveBtn->scaleX(), 1);
}

TEST_F(CombatTest, LeavingFromThePauseScreenEndsAutoRetryAndPaysNothing) {
    g_GData->m_bAutoRetryReq = true;
    reachStandby();
    // Waits for some experience to be earned; otherwise the zero below would prove nothing.
    ASSERT_TRUE(stepUntil([&] { return data().m_pGetItem->m_nExp > 0; }));
    back();
    // Gives the pause screen time to open, as it takes no taps before that.
    stepSeconds(1);
    tap(m_battle->m_pPauseLayer->m_pLeaveBtn);
    ASSERT_TRUE(stepUntilScene<WmapScene>());
    EXPECT_FALSE(g_GData->m_bAutoRetry);
    EXPECT_EQ(g_GData->m_nExp, 0);
}

} // namespace
