// The native half of GameActivity.java: an engine whose activity is the Java one.

#include "common/FreeTypeGlyphs.h"
#include "common/PngPictures.h"
#include "core/Messages.h"
#include "core/PlatformBridge.h"
#include "engine/MessageCentre.h"
#include "engine/Runtime.h"
#include "headless/MemoryStore.h"
#include "headless/OffscreenRenderer.h"
#include "headless/RecordingAudio.h"
#include "jni/JniActivity.h"

#include <jni.h>

#include <utility>

using namespace engine;
using namespace platform;

namespace {

// Serves as its own clock and log, hence *this twice among the runtime's arguments; time stands
// still at 0.
struct Probe : Clock, Log {
    std::int64_t unixSeconds() const override { return 0; }
    void write(std::string_view) override {}

    Assets assets{"."};
    std::vector<HostEvent> events;
    OffscreenRenderer renderer{assets, {1920, 1080}};
    PngPictures pictures{assets};
    FreeTypeGlyphs glyphs{assets};
    RecordingAudio audio{assets, events};
    MemoryStore store;
    JniActivity activity;
    // Members are built in declaration order and destroyed in reverse, so all that is passed here
    // outlives the runtime.
    Runtime runtime{{renderer, pictures, glyphs, audio, store, *this, activity, *this, 1}};

    std::string posted;
    // Comes last, so it is destroyed before the string it appends to.
    MessageCentre::Subscription subscription =
        messages().observe(msg::kNotification, [this](std::string_view text) { posted.append(text).append(" "); });
};

std::unique_ptr<Probe> g_probe;

} // namespace

extern "C" {

JNIEXPORT void JNICALL Java_org_pebblekin_GameActivity_startEngine(JNIEnv*, jclass) {
    // On a second start the new Probe is built before the old one is destroyed.
    g_probe = std::make_unique<Probe>();
}

JNIEXPORT void JNICALL Java_org_pebblekin_GameActivity_stopEngine(JNIEnv*, jclass) {
    g_probe.reset();
}

JNIEXPORT jint JNICALL Java_org_pebblekin_GameActivity_callEverything(JNIEnv*, jclass) {
    PlatformBridge::InterstitialAd_Show();
    PlatformBridge::Unity_Ads_Show();
    // The egg lies outside the basic plane, so its standard UTF-8 form differs from JNI's modified
    // one.
    PlatformBridge::shareScreenShot("/shots/콩돌이🥚.png");
    PlatformBridge::openURLJNI("https://example.org/");
    activity().vibrate(0.5f);
    return PlatformBridge::getLanguage();
}

JNIEXPORT jboolean JNICALL Java_org_pebblekin_GameActivity_callMissingMethod(JNIEnv*, jclass) {
    return activity().call({"noSuchMethod", "()V"});
}

JNIEXPORT jstring JNICALL Java_org_pebblekin_GameActivity_takeMessages(JNIEnv* env, jclass) {
    // Needs a started engine. The exchange empties the string, so a message is handed over once,
    // and the temporary lives until NewStringUTF returns.
    return env->NewStringUTF(std::exchange(g_probe->posted, {}).c_str());
}

} // extern "C"
