#pragma once

#include "core/Codes.h"

/// One text in both languages.
struct Translation {
    const char* english = "";
    const char* korean = "";

    /// Empty for anything but a `Language`.
    constexpr const char* in(int language) const {
        return language == Language::Korean ? korean : language == Language::English ? english : "";
    }
};
