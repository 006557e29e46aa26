/*
 * Forwards the game's requests to the host activity and turns video outcomes into messages. A
 * video request goes out through `Unity_Ads_Show`, and its answer comes back later through one of
 * the three `cppVideo` functions, which share `postVideoOutcome`. The other requests expect no
 * such answer.
 */
#include "core/PlatformBridge.h"

#include "core/Codes.h"
#include "core/Messages.h"
#include "engine/MessageCentre.h"
#include "engine/Runtime.h"
#include "engine/Services.h"

using namespace engine;

namespace {

void postVideoOutcome(std::string_view outcome) {
    // An outcome can arrive when no game is running; it is then dropped.
    if (isRunning())
        messages().post(msg::kNotification, outcome);
}

} // namespace

void PlatformBridge::InterstitialAd_Show() {
    activity().call(kShowInterstitial);
}

void PlatformBridge::Unity_Ads_Show() {
    // The ranch takes no input until it has an answer.
    if (!activity().call(kShowVideo))
        cppVideoNone();
}

void PlatformBridge::shareScreenShot(const char* path) {
    logLine("Share - shareScreenShot in");
    activity().call(kShareScreenShot, path);
    logLine("Share - shareScreenShot out");
}

void PlatformBridge::openURLJNI(const char* url) {
    logLine("openUrl - openUrl in");
    activity().call(kOpenUrl, url);
    logLine("openUrl - openUrl out");
}

int PlatformBridge::getLanguage() {
    // No answer counts as English, and the next line maps any value other than Korean to English
    // too.
    const int reported = activity().callForInt(kGetLanguage).value_or(Language::English);
    return reported == Language::Korean ? Language::Korean : Language::English;
}

void cppVideoEnd() {
    postVideoOutcome(msg::kAdsOk);
}

void cppVideoNone() {
    postVideoOutcome(msg::kAdsNone);
}

void cppVideoSkip() {
    postVideoOutcome(msg::kAdsSkip);
}
