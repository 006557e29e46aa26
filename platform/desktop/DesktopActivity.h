#pragma once

#include "engine/Host.h"

#include <utility>

namespace platform {

/// The activity of a desktop: the locale's language, links in the browser, and a request to the host
/// in place of a rewarded video. Interstitials, sharing and vibration do nothing.
class DesktopActivity : public engine::Activity {
public:
    bool call(engine::ActivityMethod method, const std::optional<std::string>& argument) override;
    std::optional<int> callForInt(engine::ActivityMethod method) override;
    void vibrate(float) override {}

    /// Whether the game has asked for a video since the last call.
    bool takeVideoRequest() { return std::exchange(m_videoAsked, false); }

private:
    bool m_videoAsked = false;
};

/// The `Language` of the locale that the environment names.
int localeLanguage();

/// An https address with no spaces or control characters.
bool isSafeLink(std::string_view address);

} // namespace platform
