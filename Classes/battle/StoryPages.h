#pragma once

#include "core/Translation.h"

#include <span>

/// What the doctor says when an area of a mode has been explored: two to four pages.
std::span<const Translation> storyPages(int mode, int area);
