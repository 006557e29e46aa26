#pragma once

#include <span>

/// What a combatant has something to say about.
namespace Situation {
enum : int { Attack, Hurt, Skill, Defense, Haste, Heal, Help };
}

/// The lines of the battle's speech balloons, in the language of the UI texts.
class BattleTextDBClass {
public:
    /// `Hurt` picks its line by a share of the maximum hit points, the others at random.
    /// Empty for an unknown situation or language.
    static const char* line(int situation, float hpRatio = 1);
    /// Copies a line, or leaves `dst` alone when there is none.
    static void getText(int situation, std::span<char> dst, float hpRatio);
};
