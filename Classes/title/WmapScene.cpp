/*
 * Builds the battle map from the saved progress and lets the player pick a mode and an area. An
 * island, a tab and area buttons are made for each mode, but only the current mode's island and
 * areas are shown; modeChange swaps them. After building, the scene announces an unlock or a new
 * area, zooms back in after a battle or starts the tutorial. m_bTouch is the shared input switch:
 * banners and mode changes turn it off, and callbacks at the end of their animations turn it on
 * again.
 */
#include "title/WmapScene.h"

#include "menus/PopupLayer.h"
#include "tutorial/TutoLayer.h"
#include "ui/Ui.h"

#include <utility>

using namespace engine;

namespace {

struct ModeLook {
    const char* island;
    Color text;
};
constexpr std::array<ModeLook, kModeCount> kModeLooks{
    {{"wmap/wmap.png", kWhite}, {"wmap/wmap_n.png", kYellow}, {"wmap/wmap_m.png", {236, 105, 65}}}};

/// From the centre of the screen.
constexpr std::array<Vec2, kAreaCount> kAreaSpots{
    {{-580, -320}, {-130, -180}, {-370, 100}, {360, 0}, {590, -450}, {790, -170}, {190, 300}, {-700, 290}}};

/// The current mode's tab sticks out further from the right edge.
Vec2 modeButtonSpot(int mode, bool current) {
    // Tabs go down the right side in steps of 130: mode 0 is 400 above the middle and mode 2 is
    // 140 above it.
    return {winW() - (current ? 70 : 20), winH() / 2 + 400 - 130 * mode};
}

} // namespace

void WmapScene::init() {
    g_GData->m_nSceneType = SceneType::WorldMap;
    // The first area of these modes is opened even while the mode is locked, since chooseMode
    // checks m_nModeOpen by itself. exchange returns the old flag, so the save happens just when
    // the area was still closed.
    for (const int mode : {MapMode::Hard, MapMode::Master}) {
        if (!std::exchange(g_GData->m_aAreaOpen[mode][0], true))
            g_GData->saveWmapOneStage(mode);
    }
    initData();
    initImg();
    initLayer();
    initSound();
    startMainRoop();
    // After a battle that was left early the tutorial starts again, and it needs the whole island.
    if (std::exchange(g_GData->m_bFromBattle, false) && !TutoLayer::isExpeditionDue())
        zoomInStage(g_GData->m_nArea);
    checkTuto();
}

void WmapScene::initData() {
    g_GData->m_bAutoRetryReq = false;
}

void WmapScene::initImg() {
    for (int mode = 0; mode < kModeCount; ++mode) {
        m_aMap[mode] = add(sprite(kModeLooks[mode].island),
                           {.at = screenCentre(), .z = ZIsland, .visible = mode == g_GData->m_nMode});
    }
    // The buttons must be built first: their result tells whether there is a new area to announce.
    announceProgress(buildAreaButtons());
    buildModeButtons();
    buildAreaPanel();
    m_pBackBtn = add(sprite("wmap/back_btn.png"), {.at = {90, 80}, .z = ZButton});
    addButton(m_pBackBtn, [this] { goBack(); });
}

void WmapScene::initLayer() {
    m_pPopupLayer = add(PopupLayer::create(), {.z = ZPopup});
}

void WmapScene::initSound() {
    g_Sound->playBGM(bgm::kWorldMap);
}

void WmapScene::checkTuto() {
    if (!TutoLayer::isExpeditionDue())
        return;
    m_pTutoLayer = add(TutoLayer::create(), {.z = ZTutorial});
    m_pTutoLayer->startTuto(TutoStep::WorldMap);
}

// m_aLastArea holds the furthest area already revealed in each mode. With 2 there and area 3 open,
// button 3 starts at scale 0 and grows in after the banner, and the value becomes 3.
bool WmapScene::buildAreaButtons() {
    bool newArea = false;
    for (int mode = 0; mode < kModeCount; ++mode) {
        int& lastArea = g_GData->m_aLastArea[mode];
        for (int area = 0; area < kAreaCount; ++area) {
            if (area > lastArea && !g_GData->m_aAreaOpen[mode][area])
                continue;
            buildAreaButton(mode, area);
            Sprite* button = m_aAreaBtn[mode][area];
            // A new area of another mode is hidden without touching lastArea, so its reveal
            // remains due for a visit in that mode.
            if (mode != g_GData->m_nMode) {
                button->setScale(0);
                button->setVisible(false);
            } else if (area > lastArea) {
                newArea = true;
                lastArea = area;
                button->setScale(0);
                // The banner's band is gone after 4 s, so the button appears on a clear map. The
                // new lastArea is in memory until newActionEnd saves it at 5 s.
                button->run(sequence(wait(4.5f), scaleTo(0.5f, 1), call([this, mode] { newActionEnd(mode); })));
            }
        }
    }
    return newArea;
}

void WmapScene::buildAreaButton(int mode, int area) {
    auto* button = add(sprite("wmap/wmap_btn.png"), {.at = screenCentre() + kAreaSpots[area], .z = ZButton});
    button->add(
        textLabel(format("%d. %s", area + 1, g_TD->areaName(area)), 40, {.color = kModeLooks[mode].text, .outline = 4}),
        {.at = button->middle() + Vec2{0, 2}});
    // Equal moves down and up bring the button back to its spot on each round.
    button->run(forever(sequence(sineInOut(moveBy(3, {0, -8})), sineInOut(moveBy(3, {0, 8})))));
    // The buttons of all modes for one area lie on the same spot, so a press must count for the
    // current mode alone.
    addButton(button, [this, area] { zoomInStage(area); },
              {.usable = [this, mode] { return !m_bZoom && mode == g_GData->m_nMode; }});
    m_aAreaBtn[mode][area] = button;
}

void WmapScene::buildModeButtons() {
    for (int mode = 0; mode < kModeCount; ++mode) {
        const bool current = mode == g_GData->m_nMode;
        auto* button = add(sprite("book/reward_btn.png"), {.at = modeButtonSpot(mode, current), .z = ZButton});
        m_aModeBtn[mode] = button;
        m_aModeLabel[mode] = button->add(textLabel(g_TD->modeName(mode), 40, {.outline = 4}),
                                         {.at = {20, button->height() / 2}, .anchor = kLeft});
        paintModeButton(mode, current);
        addButton(button, [this, mode] { chooseMode(mode); }, {.usable = [this] { return !m_bZoom; }});
    }
}

void WmapScene::paintModeButton(int mode, bool current) {
    m_aModeBtn[mode]->setColor(current ? kWhite : kDisabledButton);
    m_aModeLabel[mode]->setColor(current ? kYellow : kDisabledCaption);
}

// Only the current mode's area buttons are switched, or those of the other modes would appear on
// top of them. Unopened areas have no button.
void WmapScene::showOverview(bool shown) {
    for (Sprite* button : m_aAreaBtn[g_GData->m_nMode]) {
        if (button)
            button->setVisible(shown);
    }
    for (Sprite* button : m_aModeBtn)
        button->setVisible(shown);
}

// One banner at most is shown, and an unlock goes before a new area.
void WmapScene::announceProgress(bool newArea) {
    // An unlock is saved only when its banner ends, so an interrupted one is announced again.
    int& modeOpen = g_GData->m_nModeOpen;
    // A mode unlocks the next with at least one star in the last round of its last area. The
    // highest open mode is tested, not the one on display, and Master has no successor.
    const bool unlocks = modeOpen < MapMode::Master && g_GData->m_aStar[modeOpen][kLastArea][kLastRound] > 0;
    if (!unlocks && !newArea)
        return;
    m_bTouch = false;
    // init reads this flag after initImg, so clearing it here stops the zoom into the last area
    // during the banner.
    g_GData->m_bFromBattle = false;

    if (!unlocks) {
        showBand();
        // Nothing to do at the end, because the new button's own sequence calls newActionEnd.
        showBannerText(Text::NewArea, kYellow, 1.5f, [] {});
    } else if (++modeOpen == MapMode::Hard) {
        showBand();
        showBannerText(Text::HardModeOpened, kModeLooks[modeOpen].text, 1.5f, [this] { newHardActionEnd(); });
    } else {
        showSkull();
        showBannerText(Text::MasterModeOpened, kModeLooks[modeOpen].text, 2, [this] { newMasterActionEnd(); });
    }
}

void WmapScene::showBand() {
    auto* band = add(sprite("battle/failed_bg.png"), {.at = screenCentre(), .z = ZBanner});
    band->setScale(1, 0);
    band->run(sequence(wait(1), scaleTo(0.5f, 1), wait(2), fadeOut(0.5f), removeSelf()));
}

void WmapScene::showSkull() {
    auto* skull = add(sprite("wmap/skull.png"), {.at = screenCentre(), .z = ZBanner, .scale = 0});
    skull->run(sequence(wait(1), elasticOut(scaleTo(0.5f, 1)), wait(2.5f), fadeOut(0.5f), removeSelf()));
}

// The sound plays after delay seconds and atEnd runs two seconds later, just before the text
// fades: at 3.5 s for a delay of 1.5.
void WmapScene::showBannerText(int slot, Color color, float delay, std::function<void()> atEnd) {
    auto* text = add(textLabel(slot, 120, {.color = color, .outline = 12}),
                     {.at = screenCentre(), .z = ZBannerText, .scale = 0});
    text->run(sequence(wait(delay), call([this] { newSoundPlay(); }), elasticOut(scaleTo(1, 1)), wait(1),
                       call(std::move(atEnd)), fadeOut(0.2f), removeSelf()));
}

void WmapScene::newSoundPlay() {
    g_Sound->playEff(sfx::kLevelUp1);
}

// The mode is the one the button was built for, as an unlock may have changed m_nMode in the
// meantime.
void WmapScene::newActionEnd(int mode) {
    // After a mode banner the player may already be zooming, and the zoom gives input back itself.
    if (!m_aMap[g_GData->m_nMode]->hasActions())
        m_bTouch = true;
    g_GData->saveLastArea(mode);
}

void WmapScene::enterUnlockedMode(int mode) {
    // Must come before modeChange. That returns early if the mode is already current, which would
    // leave input off; otherwise it turns input off again until its fade ends.
    m_bTouch = true;
    g_GData->saveData(SaveKey::ModeOpen, kFlush);
    modeChange(mode);
}

void WmapScene::chooseMode(int mode) {
    if (mode <= g_GData->m_nModeOpen)
        modeChange(mode);
    else
        m_pPopupLayer->warningPopup(mode == MapMode::Hard ? Warning::HardModeLocked : Warning::MasterModeLocked);
}

void WmapScene::modeChange(int mode) {
    const int old = g_GData->m_nMode;
    if (mode == old)
        return;
    // Old and new buttons share their spots, so the new ones wait until 0.6 s, well after the old
    // ones have shrunk away at 0.2 s. Missing buttons are skipped.
    for (int area = 0; area < kAreaCount; ++area) {
        if (Sprite* button = m_aAreaBtn[old][area])
            button->run(sequence(scaleTo(0.2f, 0), hide()));
        if (Sprite* button = m_aAreaBtn[mode][area])
            button->run(sequence(wait(0.6f), show(), scaleTo(0.2f, 1)));
    }
    for (const int tab : {mode, old}) {
        paintModeButton(tab, tab == mode);
        m_aModeBtn[tab]->run(moveTo(0.2f, modeButtonSpot(tab, tab == mode)));
    }
    m_aMap[old]->run(sequence(fadeOut(1), hide()));
    // Has to be transparent before show runs, or the new island would flash at full strength.
    m_aMap[mode]->setOpacity(0);
    m_aMap[mode]->run(sequence(show(), fadeIn(1), call([this] { modeChangeEnd(); })));

    // Takes effect at once, while the pictures are still changing, so input stays off until
    // modeChangeEnd runs after one second.
    g_GData->m_nMode = mode;
    g_GData->saveData(SaveKey::Mode, kFlush);
    m_bTouch = false;
}

// From a zoomed area it takes two steps to leave: first to the whole island, then to the ranch.
void WmapScene::goBack() {
    if (m_bZoom)
        zoomOutStage();
    else
        m_nNextScene = SceneCode::Ranch;
}

void WmapScene::onKeyReleased(Key key) {
    if (key == Key::Back && takesNewTouch())
        goBack();
}

bool WmapScene::takesTouch() const {
    // The back key can leave under a finger, whose button must not act on the way out.
    return m_bTouch && !g_GData->m_bTutoOn && !isLeaving();
}

void WmapScene::release() {
    g_Sound->stopBGM();
    m_pPopupLayer->release();
    SceneFrame::release();
}
