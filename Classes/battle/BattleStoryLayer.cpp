/*
 * Plays a dialogue page by page in a text box on top of the battle. Starting it builds the box and
 * types page 0, and touches count once the box has grown to full size. Each tap then either
 * completes the typing or moves on, and after the last page the box shrinks, the scene's story
 * flag is cleared and the result opens. The layer has to be a direct child of the battle scene,
 * because it reaches the scene by casting its parent.
 */
#include "battle/BattleStoryLayer.h"

#include "battle/BattleDataClass.h"
#include "battle/BattleScene.h"
#include "battle/StoryPages.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

// Longer than the 0.2 seconds in which the box opens.
constexpr float kFirstPageDelay = 0.5f;

} // namespace

void BattleStoryLayer::init() {
    everyFrame([this](float dt) { mainRoop(dt); });
}

void BattleStoryLayer::release() {
    stopTimers();
    removeChildren();
}

BattleScene& BattleStoryLayer::battle() const {
    return static_cast<BattleScene&>(*parent());
}

std::span<const Translation> BattleStoryLayer::pages() const {
    const _StageDB& stage = battle().m_pBattleData->stage();
    return storyPages(stage.m_nMode, stage.m_nArea);
}

void BattleStoryLayer::mainRoop(float dt) {
    if (m_nState == State::Telling)
        roopReadText(dt);
}

void BattleStoryLayer::startBattleStory(int story) {
    m_nStoryID = story;
    if (story != kAreaStory)
        return;
    m_nState = State::Telling;
    startTextBox();
}

void BattleStoryLayer::startTextBox() {
    buildTextBox(*this, 0);
    m_pTextBox->setScale(0);
    m_pTextBox->run(sequence(scaleTo(0.2f, 1), call([this] { startTextBoxEnd(); })));
    m_nPage = 0;
    m_nPageMax = static_cast<int>(pages().size());
    setText();
}

void BattleStoryLayer::setText() {
    const char* text = pages()[m_nPage].in(g_TD->m_nLanguage);
    if (m_nPage == 0)
        startPage(text, kFirstPageDelay);
    else
        turnPage(text);
}

void BattleStoryLayer::touchEnded(const Touch&) {
    if (isPageComplete())
        nextTextStart();
    else
        skipText();
}

void BattleStoryLayer::nextTextStart() {
    // With two pages, a tap on page 0 leads to page 1, and a tap there ends the story.
    if (m_nPage >= m_nPageMax - 1)
        return endTextBox();
    ++m_nPage;
    setText();
}

void BattleStoryLayer::endTextBox() {
    // Touches go off before the box shrinks, so a further tap cannot end the story twice.
    m_bTouch = false;
    m_pTextBox->run(sequence(scaleTo(0.1f, 0), call([this] { endTextBoxEnd(); }), removeSelf()));
}

void BattleStoryLayer::endBattleStory() {
    m_nState = State::Idle;
    battle().m_bStory = false;
    battle().openResult();
}
