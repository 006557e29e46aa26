/*
 * Shows the defeat screen in stages: band and title fade in, the buttons grow, and only then does
 * touch open and auto retry's countdown begin. init builds it all unseen, and openLayer starts it.
 */
#include "battle/BattleFailedLayer.h"

#include "ui/Ui.h"

using namespace engine;

namespace {

enum Z { kZBand, kZTitle, kZButtons };

} // namespace

void BattleFailedLayer::initImg() {
    m_pBG = add(sprite("battle/failed_bg.png"), {.at = screenCentre(), .z = kZBand, .opacity = 0});
    m_pTitleText = add(latinLabel("Round failed", 120, {.color = {242, 156, 159}, .outline = 12}),
                       {.at = screenCentre(), .z = kZTitle, .opacity = 0});
    buildButtons(/*withNext=*/false, kZButtons);
}

void BattleFailedLayer::openLayer() {
    setVisible(true);
    // The buttons come at 2.5 seconds, half a second after the title is fully visible.
    m_pBG->run(sequence(wait(0.5f), fadeIn(1), wait(1), call([this] { FailedTextEnd(); })));
    m_pTitleText->run(sequence(wait(1), fadeIn(1)));
}

void BattleFailedLayer::onBtnActionEnd() {
    BattleEndLayer::onBtnActionEnd();
    m_bTouch = true;
    if (g_GData->m_bAutoRetry)
        playRetryCount();
}
