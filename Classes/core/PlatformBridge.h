#pragma once

#include "engine/Host.h"

/// The game's only way to the activity that hosts it.
class PlatformBridge {
public:
    static constexpr engine::ActivityMethod kShowInterstitial{"jni_InterstitialAd_Show", "()V"};
    static constexpr engine::ActivityMethod kShowVideo{"Jni_Unity_Ads_Show", "()V"};
    static constexpr engine::ActivityMethod kShareScreenShot{"shareScreenShot", "(Ljava/lang/String;)V"};
    static constexpr engine::ActivityMethod kOpenUrl{"openURL", "(Ljava/lang/String;)V"};
    static constexpr engine::ActivityMethod kGetLanguage{"jni_getLanguage", "()I"};

    static void InterstitialAd_Show();
    /// Asks for a rewarded video, whose outcome arrives as a message. An activity that can't be
    /// reached is answered for with "adsnone" before this returns.
    static void Unity_Ads_Show();
    static void shareScreenShot(const char* path);
    static void openURLJNI(const char* url);
    /// The device's `Language`; English unless the activity says Korean.
    static int getLanguage();
};

// The activity reports a video's outcome through these, on the frame loop's thread.
// While no game runs they do nothing.

void cppVideoEnd();
void cppVideoNone();
void cppVideoSkip();
