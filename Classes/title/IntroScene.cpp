/*
 * Types out the opening story over a slowly growing picture. The frame loop passes time to the
 * typewriter, and a tap completes the page or turns to the next; a tap after the last page records
 * the story as viewed and picks the ranch.
 */
#include "title/IntroScene.h"

#include "ui/Ui.h"

using namespace engine;

namespace {

constexpr int kZTextBox = 2;
// Inclusive: five pages end at FirstIntroPage + 4.
constexpr int kLastSlot = Text::FirstIntroPage + TextDataClass::kIntroPages - 1;
constexpr float kFirstPageDelay = 1;

} // namespace

void IntroScene::init() {
    g_GData->m_nSceneType = SceneType::Intro;
    initImg();
    startPage(g_TD->text(m_nTextSlot), kFirstPageDelay);
    initSound();
    startMainRoop();
}

void IntroScene::initImg() {
    m_pBg = add(sprite("intro/bg.png"), {.at = screenCentre(), .scale = 2});
    m_pBg->run(scaleTo(180, 3));
    buildTextBox(*this, kZTextBox);
}

void IntroScene::initSound() {
    g_Sound->playBGM(bgm::kWorldMap);
}

void IntroScene::mainRoop(float dt) {
    roopReadText(dt);
    roopEnd();
}

void IntroScene::touchEnded(const Touch&) {
    isPageComplete() ? nextTextStart() : skipText();
}

void IntroScene::nextTextStart() {
    if (m_nTextSlot < kLastSlot) {
        turnPage(g_TD->text(++m_nTextSlot));
        return;
    }
    g_GData->viewIntro();
    m_nNextScene = SceneCode::Ranch;
}
