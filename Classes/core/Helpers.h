#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

inline constexpr std::array<const char*, 2> g_aFontPath{"fonts/RifficFree-Bold.ttf", "fonts/Binggrae-Bold.ttf"};

/// Indices into `g_aFontPath`.
namespace FontType {
enum : int { Latin, Hangul };
}

/// Arguments of `setGlviewType`.
namespace GlviewType {
enum : int { NoBorder, FixedHeight, FixedWidth };
}

/// Fits the 1920 x 1080 design to the view and records the resulting size in `g_GData`.
void setGlviewType(int type);

/// Balances and counters stop here.
inline constexpr int kMoneyCap = 2'000'000'000;

/// Brings a wide result within `kMoneyCap` of zero.
constexpr int saturate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, -kMoneyCap, kMoneyCap));
}

/// The sum, stopping at `kMoneyCap`.
constexpr int saturatingAdd(int a, int b) {
    return saturate(std::int64_t{a} + b);
}

/// Truncates toward zero, stopping at `kMoneyCap`. Not-a-number gives 0.
constexpr int truncateToInt(float value) {
    constexpr auto cap = static_cast<float>(kMoneyCap);
    return value == value ? static_cast<int>(std::clamp(value, -cap, cap)) : 0;
}

/// Copies a decimal number with thousands separators. `dst` must hold len + len / 3 + 1 bytes.
void util_add_comma_to_num(const char* src, char* dst, int buflen);

/// 1234567 as "1,234,567".
std::string withCommas(int number);

/// Copies as much of the text as fits, always with a terminating zero.
void copyText(std::string_view text, std::span<char> dst);
