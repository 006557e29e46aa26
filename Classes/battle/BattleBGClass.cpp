/*
 * Draws the battle's background and plays the timed banners and black fades that lead from one
 * phase to the next. The entrance banner ends by calling the scene's set_BattleStart. After a
 * cleared wave, set_RoundClear darkens the screen and calls initNextStage, and the number shown by
 * initNextRound ends in set_BattleStart again. Timings are multiples of the scene's m_fActionTime,
 * and the banners and covers remove themselves when their sequences end.
 */
#include "battle/BattleBGClass.h"

#include "battle/BattleDataClass.h"
#include "battle/BattleScene.h"
#include "battle/BattleZ.h"
#include "ui/Ui.h"

using namespace engine;

// The stage must be loaded by now, since its area number picks the picture.
void BattleBGClass::initImg() {
    const int area = m_pLayer->m_pBattleData->stage().m_nArea;
    m_pBG = m_pLayer->add(sprite(format("battle/battle_bg_%d.png", area)),
                          {.at = {winW() / 2, 0}, .anchor = kBottom, .z = BattleZ::Background});
    fadeFromBlack();
    showEntranceBanner();
}

void BattleBGClass::fadeFromBlack() {
    Sprite* cover = m_pLayer->add(backdrop(kBlack), {.z = BattleZ::Cover});
    cover->run(sequence(fadeOut(2 * m_pLayer->m_fActionTime), removeSelf()));
}

void BattleBGClass::showEntranceBanner() {
    const float t = m_pLayer->m_fActionTime;
    const _StageDB& stage = m_pLayer->m_pBattleData->stage();
    Label* area = m_pLayer->add(textLabel(g_TD->areaName(stage.m_nArea), 100, {.color = kYellow, .outline = 10}),
                                {.anchor = kLeft, .z = BattleZ::Banner});
    const Label* round = area->add(latinLabel(format("Round %d", stage.m_nRound + 1), 100, {.outline = 10}),
                                   {.at = {area->width() + 70, area->height() / 2}, .anchor = kLeft});

    // The round label is a child of the area label, so its x counts from there and this spans
    // both. An area name 400 wide and a round 300 wide give 470 + 300 = 770.
    const float width = round->x() + round->width();
    const float y = winH() / 2 + 250;
    area->setPosition({-width, y});
    // Enters from beyond the left edge, rests in the centre and leaves on the right. The battle
    // starts after 2 + 1 + 2 + 0.5 = 5.5 t.
    area->run(sequence(wait(2 * t), backOut(moveTo(t, {(winW() - width) / 2, y})), wait(2 * t),
                       expoIn(moveTo(0.5f * t, {winW(), y})), call([this] { actionStageTextEnd(); }), removeSelf()));
}

void BattleBGClass::set_RoundClear() {
    const float t = m_pLayer->m_fActionTime;
    Label* clear = m_pLayer->add(latinLabel("Clear", 130, {.color = kYellow, .outline = 13}),
                                 {.at = {winW() / 2, winH() - 300}, .z = BattleZ::Banner});
    // Full height but no width, so the word unfolds sideways.
    clear->setScale(0, 1);
    clear->run(sequence(scaleTo(0.2f * t, 1), wait(1.8f * t), removeSelf()));

    Sprite* cover = m_pLayer->add(backdrop(kBlack), {.z = BattleZ::Cover, .opacity = 0});
    // Lasts 2 t, just like the label above, so the screen is fully black when the callback runs.
    // The cover goes right after it, so the next cover must be up by then for the screen to stay
    // dark.
    cover->run(sequence(wait(0.5f * t), fadeIn(1.5f * t), call([this] { actionRoundClearEnd(); }), removeSelf()));
}

void BattleBGClass::initNextRound() {
    fadeFromBlack();
    const float t = m_pLayer->m_fActionTime;
    // Waves count from 0, so index 1 shows as 2. The battle data must have moved on to the new
    // wave before this runs.
    const int wave = m_pLayer->m_pBattleData->m_pStage->m_nWave;
    Label* number = m_pLayer->add(textLabel(std::to_string(wave + 1), 200, {.color = {251, 122, 220}, .outline = 20}),
                                  {.at = {winW() / 2, winH() + 150}, .z = BattleZ::Banner});
    number->run(sequence(wait(2 * t), elasticInOut(moveTo(t, {winW() / 2, winH() - 300}), 0.8f), wait(t),
                         expoIn(moveBy(0.4f * t, {0, 500})), call([this] { actionStageTextEnd(); }), removeSelf()));
}

void BattleBGClass::actionStageTextEnd() {
    m_pLayer->set_BattleStart();
}

void BattleBGClass::actionRoundClearEnd() {
    m_pLayer->initNextStage();
}
