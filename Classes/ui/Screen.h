#pragma once

// The design size, from which all layout is computed, and the colours that many screens share.

#include "engine/Sprite.h"

float winW();
float winH();
engine::Vec2 screenCentre();

/// A plain rectangle that covers the screen.
engine::Ref<engine::Sprite> backdrop(engine::Color color);

inline constexpr engine::Color kYellow{255, 255, 0};
/// A button that can't be used, and what is written on it.
inline constexpr engine::Color kDisabledButton{150, 150, 150};
inline constexpr engine::Color kDisabledCaption{200, 200, 200};
