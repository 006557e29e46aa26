/*
 * Answers the game's calls to its platform by comparing method names. A request for a video only
 * sets a flag, which the host collects through `takeVideoRequest`, while a link is checked and
 * opened at once.
 */
#include "desktop/DesktopActivity.h"

#include "core/Codes.h"
#include "core/PlatformBridge.h"
#include "engine/Services.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

using namespace engine;

namespace platform {
namespace {

void openLink(const std::string& address) {
    if (!isSafeLink(address))
        logLine("Only https links are opened: " + address);
    else if (SDL_OpenURL(address.c_str()) != 0)
        logLine("No browser could be started for " + address);
}

} // namespace

bool DesktopActivity::call(ActivityMethod method, const std::optional<std::string>& argument) {
    const std::string_view name = method.name;
    if (name == PlatformBridge::kShowVideo.name)
        m_videoAsked = true;
    else if (name == PlatformBridge::kOpenUrl.name)
        openLink(argument.value_or(""));
    // Methods without a branch above also count as handled.
    return true;
}

std::optional<int> DesktopActivity::callForInt(ActivityMethod method) {
    if (std::string_view(method.name) == PlatformBridge::kGetLanguage.name)
        return localeLanguage();
    return std::nullopt;
}

int localeLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) {
            // The first variable that isn't empty decides. "ko_KR.UTF-8" is cut at the underscore
            // to "ko", and a list such as "en:ko" counts as its first entry.
            const std::string_view locale = value;
            return locale.substr(0, locale.find_first_of("_.@:")) == "ko" ? Language::Korean : Language::English;
        }
    }
    return Language::English;
}

bool isSafeLink(std::string_view address) {
    constexpr std::string_view kScheme = "https://";
    return address.starts_with(kScheme) && address.size() > kScheme.size() &&
           std::ranges::all_of(address, [](unsigned char byte) { return byte > ' ' && byte < 0x7f; });
}

} // namespace platform
