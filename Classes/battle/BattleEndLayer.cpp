/*
 * Builds the exit buttons of a battle's end screens and plays the countdown for auto retry.
 * buildButtons comes first and adds them at scale 0; onBtn grows them and then calls
 * onBtnActionEnd, which a screen can extend. playRetryCount shows one number, and its end calls
 * retryCountEnd, which shows the next or leaves the battle. Pressing an exit clears g_GData's auto
 * retry flag, and the countdown stops when its current number ends.
 */
#include "battle/BattleEndLayer.h"

#include "battle/BattleScene.h"
#include "ui/Ui.h"

#include <tuple>

using namespace engine;

namespace {

constexpr int kCountdownNumbers = 3;
constexpr float kGrowSeconds = 0.3f;

/// Draw orders above a button's.
enum Above { kCaption = 1, kQuestMark, kCountdown };

/// By `EndButton`.
constexpr std::array kExits{&BattleScene::battleQuit, &BattleScene::battleRetry, &BattleScene::battleNext};

bool isLastAutoBattle() {
    return g_GData->m_nAutoRetryCount >= BattleScene::kAutoRetryLimit;
}

} // namespace

BattleScene& BattleEndLayer::battle() const {
    // The cast is unchecked: the layer must already be a direct child of a BattleScene.
    return static_cast<BattleScene&>(*parent());
}

void BattleEndLayer::release() {
    removeButtons();
    removeChildren();
}

void BattleEndLayer::buildButtons(bool withNext, int z) {
    // Buttons run leftwards from the right edge, 200 apart: Leave at winW() - 150, Retry at - 350,
    // Next at - 550. Without Next its entry stays null, which ends the loop in onBtn.
    for (int button = 0; button < (withNext ? kMaxButtons : EndButton::Next); ++button) {
        const Vec2 at{winW() - 150 - 200.0f * static_cast<float>(button), 90};
        std::tie(m_aBtn[button], m_aBtnLabel[button]) = addExit(Text::FirstEndButton + button, at, z, kExits[button]);
    }
    std::tie(m_pFarmBtn, m_pFarmLabel) = addExit(Text::Ranch, {winW() - 150, 230}, z, &BattleScene::battleFarm);
    m_pQuestEMark =
        add(attentionMark(), {.at = m_pFarmBtn->position() - Vec2{0, 20}, .z = z + kQuestMark, .visible = false});
}

std::pair<Sprite*, Label*> BattleEndLayer::addExit(int textSlot, Vec2 at, int z, void (BattleScene::*leave)()) {
    Sprite* button = add(sprite("option/opt_sub_btn.png"), {.at = at, .z = z, .scale = 0});
    Label* caption = add(textLabel(textSlot, 40, {.outline = 4, .maxWidth = button->width() - 20}),
                         {.at = at, .z = z + kCaption, .scale = 0});
    addButton(button, [this, leave] {
        g_GData->m_bAutoRetry = false;
        (battle().*leave)();
    });
    return {button, caption};
}

void BattleEndLayer::onBtn() {
    const Action grow = scaleTo(kGrowSeconds, 1);
    for (int button = 0; button < kMaxButtons && m_aBtn[button]; ++button) {
        m_aBtn[button]->run(grow);
        m_aBtnLabel[button]->run(grow);
    }
    m_pFarmBtn->run(grow);
    m_pFarmLabel->run(grow);
    // The wait matches the growth, so the callback comes once, when the buttons have full size.
    // Leave carries it because every screen has that button.
    m_aBtn[EndButton::Leave]->run(sequence(wait(kGrowSeconds), call([this] { onBtnActionEnd(); })));
}

void BattleEndLayer::onBtnActionEnd() {
    m_pQuestEMark->setVisible(g_GData->isQuestEMark());
}

void BattleEndLayer::playRetryCount() {
    // The number rises from the button that the countdown is going to press for the player.
    const Sprite& button = *m_aBtn[isLastAutoBattle() ? EndButton::Leave : EndButton::Retry];
    const std::string text = std::to_string(kCountdownNumbers - m_nRetryCount);
    Label* number = add(latinLabel(text, 70, {.color = kYellow, .outline = 7}),
                        {.at = button.position(), .z = button.z() + kCountdown, .scale = 0});
    number->run(sequence(together(scaleTo(0.2f, 1), moveBy(0.2f, {0, 80})), wait(0.2f),
                         together(moveBy(0.6f, {70, 0}), fadeTo(0.6f, 50)), call([this] { retryCountEnd(); }),
                         removeSelf()));
}

void BattleEndLayer::retryCountEnd() {
    if (!g_GData->m_bAutoRetry)
        return;
    // The count goes 0, 1, 2 while 3, 2, 1 are shown. Each number takes a second, so the exit
    // comes after three.
    if (++m_nRetryCount < kCountdownNumbers) {
        playRetryCount();
    } else if (isLastAutoBattle()) {
        g_GData->m_bAutoRetry = false;
        battle().battleQuit();
    } else {
        battle().battleRetry();
    }
}
