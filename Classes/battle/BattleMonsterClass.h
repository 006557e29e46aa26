#pragma once

#include "battle/BattleRecords.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

class BattleDataClass;
class BattleScene;

/// Shows the ten combatants: their entrances, attacks and deaths, their gauges and their balloons.
/// Every number comes from `BattleDataClass`. Arrays go by `Side` and slot, and hold null for an empty slot.
class BattleMonsterClass {
public:
    template <class T>
    using PerCombatant = Grid<T, kSideCount, kSlotCount>;

    void init(BattleScene* layer) { m_pLayer = layer; }
    void initData();
    void initImg();
    void release() {}

    /// The survivors walk on and recover a little.
    void set_RoundClear();
    /// They walk in again, and the next wave takes the place of the last.
    void initNextRound();
    /// Restarts the idle motions of the living at the current speed.
    void reAction_Idle();

    /// Starts an attack. The turn is over when `m_bAtkEnd` and `m_bDefEnd` are both set.
    void set_AtkState(int side, int slot);

    void set_SpeedGage(int side, int slot);
    void set_HpGage(int side, int slot);
    /// The player picks an enemy for the whole team to attack.
    void on_Target(int slot);
    void off_Target();
    /// Shows a line about a `Situation`. Only a hurt line depends on the ratio.
    void on_Bulloon(int side, int slot, int kind, float ratio = 1);

    /// Keeps the attacker at the depth of where it is.
    void roopAtkZoder();
    /// Keeps gauges, balloons and the marker over their creatures.
    void roopGageMove();

    BattleScene* m_pLayer = nullptr;
    PerCombatant<engine::Vec2> m_aPos{};
    engine::Vec2 m_vBossPos;
    PerCombatant<engine::Sprite*> m_aMonster{};
    PerCombatant<engine::Sprite*> m_aGlow{}; ///< Transcendent team members only.
    PerCombatant<float> m_aScale{};
    PerCombatant<engine::Sprite*> m_aShadow{};
    PerCombatant<engine::Sprite*> m_aGageBack{};
    PerCombatant<engine::Sprite*> m_aSpeedGage{};
    PerCombatant<engine::Sprite*> m_aHpGageBack{};
    PerCombatant<engine::Sprite*> m_aHpGage{};
    PerCombatant<engine::Sprite*> m_aTypeIcon{};
    engine::Sprite* m_pTarget = nullptr;
    PerCombatant<engine::Sprite*> m_aBulloon{};
    PerCombatant<engine::Label*> m_aBulloonText{};
    int m_nAtkSide = Side::Team;
    int m_nAtkIdx = 0;
    int m_nDefIdx = kNoSlot;
    bool m_bAtkEnd = false;
    bool m_bDefEnd = false;
    PerCombatant<engine::Handle> m_aIdleAction{}; ///< The hover of a flying creature.

private:
    /// How far above a creature's feet the middle of its shadow lies, at scale 1.
    static constexpr float kShadowLift = 15;

    BattleDataClass& data() const;
    float timeUnit() const;

    // Set-up and idling.
    void initEnemyImg();
    void addCombatant(int side, int slot);
    void removeEnemy(int slot);
    std::string picturePath(int side, const _BattleMonster& record) const;
    engine::Vec2 restingPlace(int side, int slot) const;
    engine::Vec2 shadowPlace(int side, int slot) const;
    void startIdling(int side, int slot);
    void action_Idle(int side, int slot);
    void walkIn(int slot);
    void action_StartMove(int slot);

    // Bonuses, the darkness of master mode, and recovery.
    void action_StartEnd() { action_StartBuff(); }
    void action_StartEnemyEnd() { action_EnemyBuff(); }
    void action_StartBuff();
    void action_EnemyBuff();
    void action_UserBuffEnd(const engine::Node* creature) { startIdling(Side::Team, creature->tag()); }
    void action_EnemyBuffEnd(const engine::Node* creature) { startIdling(Side::Enemy, creature->tag()); }
    void grow(int side, int slot, float scale);
    void action_HpUp(int slot);
    void showBonuses(int slot);
    /// A text that rises from the middle of a team member, after the `earlier` ones.
    engine::Label* showGain(int slot, std::string_view text, engine::Color color, int earlier = 0);

    // Attacks.
    void action_Atk(int side, int slot);
    void action_Hit(const engine::Sprite* attacker);
    void action_AtkEnd(const engine::Sprite* attacker);
    void action_Def(int side, int slot);
    void action_DefEnd() { m_bDefEnd = true; }
    void action_DieEnd();
    void flinch(int side, int slot, engine::Color tint, float distance);
    void die(int side, int slot);
    void set_HitEff(const engine::Sprite* attacker, int side, int slot);
    void set_HitText(const engine::Sprite* attacker, const engine::Sprite* target);
    void showNumber(const engine::Node& creature, std::string_view text, engine::Color color);
    void showWord(const engine::Node& creature, std::string_view text, engine::Color color);

    // Gauges, balloons and the marker.
    void addGauges(int side, int slot);
    void addBalloon(int side, int slot);
    void addTargetMarker();
    void placeBalloon(int side, int slot);
    void placeTargetMarker(int slot);
    engine::Vec2 headOf(int side, int slot) const;
};
