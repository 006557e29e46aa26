#pragma once

#include "core/Translation.h"

#include <span>

struct TutoPage {
    int step = 0;
    Translation text;
};

/// What the doctor says in a step, page by page. Empty for any but a text step.
std::span<const TutoPage> tutoPages(int step);
