#pragma once

// Pictures that hold several cells: the icon strips and the frames of animations.

#include "engine/Sprite.h"

#include <string>
#include <vector>

/// The icon of a `CreatureType`.
engine::Ref<engine::Sprite> typeIcon(int type);
/// A cell of the currency icons' strip.
inline constexpr engine::Size kItemIconCell{56, 62};
/// The icon of a currency: gold, gems or rubies, in this order.
engine::Ref<engine::Sprite> itemIcon(int kind);
/// Moves a sprite that shows one cell of a strip to the cell of this index.
void showCell(engine::Sprite& strip, int index);

/// The first `count` frames of a picture that is a grid, row by row from the top left.
std::vector<engine::Rect> sheetFrames(const std::string& path, int columns, int rows, int count);
/// A sprite that plays all frames of such a picture for ever.
engine::Ref<engine::Sprite> loopingSheet(const std::string& path, int columns, int rows, float secondsPerFrame);

/// The part of a gauge bar's picture that shows `value` out of `full`. An empty bar keeps its rounded end.
engine::Rect gaugeBar(float value, float full);
