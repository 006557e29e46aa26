#pragma once

#include <string_view>

/// The game's one message and the texts that it carries.
namespace msg {

inline constexpr std::string_view kNotification = "notification";

inline constexpr std::string_view kPause = "pause";
inline constexpr std::string_view kResume = "resume";
inline constexpr std::string_view kAdsOk = "adsok";
inline constexpr std::string_view kAdsNone = "adsnone";
inline constexpr std::string_view kAdsSkip = "adsskip";

} // namespace msg
