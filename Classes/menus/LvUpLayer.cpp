/*
 * Plays the level-up show as a timeline: the nodes get actions that begin with a wait, so the
 * order of the parts lies in the time constants and not in the order of the calls. `setLvUpLayer`
 * stops an earlier run, puts the nodes back to their unseen start and queues the parts. At
 * `kEndTime`, `lvUpActionEnd` either closes the layer or lets a touch do it. Both ways go through
 * `askOwnerToClose`, which leaves the closing to the ranch or the battle's result.
 */
#include "menus/LvUpLayer.h"

#include "battle/BattleResultLayer.h"
#include "menus/MenuWidgets.h"
#include "ranch/FarmScene.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

/// The other rows are about eggs.
constexpr int kBonusRow = 2;
constexpr const char* kMagicPicture = "lvup/magic.png";

// When the parts of the show begin, in seconds.
constexpr float kTitleTime = 0.5f;
constexpr float kWingsTime = 1;
constexpr float kMagicTime = 1.5f;
constexpr float kNumberTime = 3;
constexpr float kRowsTime = 3.5f;
// Falls inside the fade of the rows, which lasts from 3.5 to 3.8 seconds.
constexpr float kGlowTime = 3.6f;
// Under auto retry in a battle the layer asks to close here, before the hint shows at 5 seconds.
constexpr float kEndTime = 4.8f;
constexpr float kHintTime = 5;

enum : int { kZMagic = 1, kZNumber };

void fadeInAt(float time, Node& node) {
    node.setOpacity(0);
    node.run(sequence(wait(time), fadeIn(0.3f)));
}

/// `side` is -1 for the left wing and 1 for the right one.
void unfold(Sprite& wing, float side) {
    // The wing swings 10 degrees past level: the left one goes from -90 to 10, the right one from
    // 90 to -10.
    wing.setRotation(90 * side);
    wing.setScale(0);
    wing.run(sequence(wait(kWingsTime), together(sineIn(rotateBy(0.2f, -100 * side)), sineIn(scaleTo(0.2f, 1.2f)))));
}

} // namespace

void LvUpLayer::initImg() {
    const auto [x, y] = screenCentre();
    m_pTitle = add(latinLabel("LEVEL UP", 120, {.outline = 12}), {.at = {x, y + 370}});
    // Each wing reaches 40 into the title, whatever the title's width.
    const float wingOffset = m_pTitle->width() / 2 - 40;
    m_pWingL = add(sprite("lvup/titlewing.png"), {.at = {x - wingOffset, y + 330}, .anchor = kRight});
    m_pWingR = add(mirrored(sprite("lvup/titlewing.png")), {.at = {x + wingOffset, y + 330}, .anchor = kLeft});
    m_pLvLabel = add(latinLabel("", 250, {.color = kYellow, .outline = 25}), {.anchor = {0.5f, 0.2f}, .z = kZNumber});
    for (int row = 0; row < kRowCount; ++row)
        addRow(row, {x + 500 * (row - 1), y - 320});
    m_pTouchLabel = add(textLabel(Text::LevelUpPrompt, 40, {.outline = 4}), {.at = {x, y - 440}});
}

void LvUpLayer::addRow(int row, Vec2 at) {
    m_aNameLabel[row] = add(textLabel(g_TD->levelInfo(row), 80, {.outline = 8}), {.at = at});
    // The icon ends 30 before the name and the value starts 30 after it, so a longer translation
    // pushes both outwards.
    const Vec2 beside{m_aNameLabel[row]->width() / 2 + 30, 0};
    m_aIcon[row] = row == kBonusRow
                       ? add(sprite("lvup/goldicon.png"), {.at = at - beside, .anchor = kRight})
                       : add(eggPicture(g_GData->m_nEggGrade), {.at = at - beside, .anchor = kRight, .scale = 0.8f});
    m_aValueLabel[row] =
        add(latinLabel("", 80, {.color = kYellow, .outline = 8}), {.at = at + beside, .anchor = kLeft});
}

void LvUpLayer::setLvUpLayer() {
    // Actions of an earlier run would go on beside the new ones, so they end first.
    stopShow();
    playTitle();
    playMagic();
    playRows();
    fadeInAt(kHintTime, *m_pTouchLabel);
    // A second action on the same label, next to its fade. Since it hangs on a node of the layer,
    // `stopShow` cancels the end of the show too.
    m_pTouchLabel->run(sequence(wait(kEndTime), call([this] { lvUpActionEnd(); })));
}

void LvUpLayer::stopShow() {
    m_bTouch = false;
    // The layer's own actions too: a close may come while the owner still waits to start the show.
    visit([](Node& node) { node.stopActions(); });
}

void LvUpLayer::playTitle() {
    m_pTitle->setScale(0);
    m_pTitle->run(sequence(wait(kTitleTime), popIn()));
    unfold(*m_pWingL, -1);
    unfold(*m_pWingR, 1);
    // The sound hangs on one wing only, so it plays once for the pair.
    m_pWingL->run(sequence(wait(kWingsTime), call([this] { wingSfxPlay(); })));
}

void LvUpLayer::playMagic() {
    const auto frames = sheetFrames(kMagicPicture, 5, 6, 28);
    // The sprite is kept after the first show; later shows hide it and play it again.
    if (!m_pMagic)
        m_pMagic =
            add(sprite(kMagicPicture, frames.front()), {.at = screenCentre() + Vec2{0, -50}, .z = kZMagic, .scale = 2});
    m_pMagic->setVisible(false);
    m_pMagic->run(sequence(wait(kMagicTime), show(), animate(0.05f, frames)));

    m_pLvLabel->setText(format("%d", g_GData->m_nLv));
    m_pLvLabel->setPosition(m_pMagic->position());
    // Full width but no height, so the number unfolds upright from a flat line.
    m_pLvLabel->setScale(1, 0);
    m_pLvLabel->run(sequence(wait(kNumberTime), call([this] { lvNumSfxPlay(); }), backOut(scaleTo(0.3f, 1))));
}

void LvUpLayer::playRows() {
    const auto level = LvDBClass::getLv(g_GData->m_nLv);
    // The order must match the rows, with the bonus at `kBonusRow`.
    const std::array values{format("%ds", level->m_nEggTime), format("%d", level->m_nMaxEgg),
                            format("%d%%", level->m_nBonusPer)};
    for (int row = 0; row < kRowCount; ++row) {
        // The egg grade may have changed since the icon was made. The renewal puts a new node in
        // `m_aIcon`, so it must come before the fade is set on it.
        if (row != kBonusRow)
            renewEggIcon(row);
        m_aValueLabel[row]->setText(values[row]);
        fadeInAt(kRowsTime, *m_aNameLabel[row]);
        fadeInAt(kRowsTime, *m_aIcon[row]);
        fadeInAt(kRowsTime, *m_aValueLabel[row]);
    }
}

void LvUpLayer::renewEggIcon(int row) {
    m_aIcon[row] = replaceWithCurrentEgg(*m_aIcon[row]);
    // A glow does not fade with its egg.
    for (const auto& glow : m_aIcon[row]->children()) {
        glow->setVisible(false);
        glow->run(sequence(wait(kGlowTime), show()));
    }
}

void LvUpLayer::wingSfxPlay() {
    g_Sound->playEff(sfx::kLevelUp1);
}

void LvUpLayer::lvNumSfxPlay() {
    g_Sound->playEff(sfx::kLevelUp2);
}

void LvUpLayer::lvUpActionEnd() {
    if (g_GData->m_nSceneType == SceneType::Battle && g_GData->m_bAutoRetry)
        askOwnerToClose();
    else
        m_bTouch = true;
}

void LvUpLayer::touchEnded(const Touch&) {
    askOwnerToClose();
}

void LvUpLayer::askOwnerToClose() {
    // Cleared first, so that a second touch cannot ask the owner again.
    m_bTouch = false;
    if (g_GData->m_nSceneType == SceneType::Ranch)
        ranch().closeLvUp();
    else if (g_GData->m_nSceneType == SceneType::Battle)
        dynamic_cast<BattleResultLayer&>(*parent()).closeLvUp();
}
