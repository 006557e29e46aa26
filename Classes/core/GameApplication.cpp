/*
 * Carries the game through its life: launch builds the globals and runs the first scene,
 * background and foreground halt and restart frames and sound, and destruction releases the
 * globals. The globals are made before the scene, so a scene can rely on them from its creation.
 */
#include "core/GameApplication.h"

#include "core/GDataClass.h"
#include "core/Messages.h"
#include "core/SoundClass.h"
#include "core/TextDataClass.h"
#include "engine/Engine.h"
#include "ui/SceneFrame.h"

using namespace engine;

namespace {

// `release()` runs while the global is still set, and only then does `reset()` empty it. A global
// that was never made is skipped, so destruction without a launch works.
void destroy(auto& global) {
    if (global)
        global->release();
    global.reset();
}

} // namespace

GameApplication::~GameApplication() {
    destroy(g_GData);
    destroy(g_Sound);
    destroy(g_TD);
}

GlAttributes GameApplication::glAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool GameApplication::onLaunch() {
    if (!director().hasView())
        director().openView("pebblekin");
    director().setFrameInterval(1.0f / 60);
    createGlobals();
    director().runScene(createSceneFor(SceneCode::Title));
    return true;
}

void GameApplication::onBackground() {
    // Posted before the frames stop. `onForeground` mirrors this and posts its message only once
    // frames and sound are back.
    messages().post(msg::kNotification, msg::kPause);
    director().stopFrames();
    audio().pauseEffects();
    audio().pauseMusic();
}

void GameApplication::onForeground() {
    director().startFrames();
    audio().resumeEffects();
    audio().resumeMusic();
    messages().post(msg::kNotification, msg::kResume);
}

void GameApplication::createGlobals() {
    g_GData = std::make_unique<GDataClass>();
    g_GData->init();
    g_Sound = std::make_unique<SoundClass>();
    // Reaches `applyMusicOption()`, which dereferences `g_GData`, so the order of these lines
    // matters.
    g_Sound->init();
    g_TD = std::make_unique<TextDataClass>();
    applyLanguage(g_GData->m_nLanguage);
}
