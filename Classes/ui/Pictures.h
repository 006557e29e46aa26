#pragma once

// The pictures of creatures and eggs, which almost every screen shows.

#include "engine/Sprite.h"

#include <string>

/// Transcendent kinds use the pictures of the ordinary ones again.
std::string creaturePath(int kind, int type, int grade);

/// Ten pictures serve the egg grades 0 to 29, and again those from 30 on, which glow.
std::string eggPath(int eggGrade);
bool eggGlows(int eggGrade);
/// The egg of a grade, with its glow if it has one.
engine::Ref<engine::Sprite> eggPicture(int eggGrade);

/// The flapping reward of a random event: gold, gems or the egg of a grade, by its `ItemKind`.
engine::Ref<engine::Sprite> wingedItem(int kind, int eggGrade);

/// Covers the picture with a pulsing copy of itself in added light, mirrored as it is now.
engine::Sprite* addGlow(engine::Sprite& picture);

/// The restless "!" over a button behind which a reward waits. Anchored at its foot.
engine::Ref<engine::Sprite> attentionMark();

/// The colour of a rank's text, which tells a transcendent creature or egg from an ordinary one.
constexpr engine::Color rankColor(bool transcendent) {
    return transcendent ? engine::Color{234, 104, 162} : engine::Color{255, 255, 74};
}
