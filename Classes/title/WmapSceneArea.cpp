// The world map zoomed into one area: its rounds, the auto retry switch and the star rewards.

#include "title/WmapScene.h"

#include "menus/PopupLayer.h"
#include "ui/Ui.h"

#include <numeric>

using namespace engine;

namespace {

constexpr float kZoomSeconds = 0.5f;
constexpr float kZoomScale = 3;
// Indexed by area, and applied as a relative move while the map grows, so each offset counts on
// the map resting at the screen centre.
constexpr std::array<Vec2, kAreaCount> kZoomOffsets{
    {{1800, 1000}, {500, 300}, {1100, -600}, {-950, -400}, {-1800, 1000}, {-1800, 100}, {-1200, -1000}, {1800, -1000}}};

// Rounds count from 0 in the code, so this is the button labelled 3.
constexpr int kExpRound = 2;
/// This round pays extra gold and the next one gems.
constexpr int kFirstLootRound = 3;

/// From the middle of a round button's top edge.
struct StarMark {
    Vec2 offset;
    float rotation;
};
// The first two stars sit left and right of the middle, tilted by 45 degrees in opposite
// directions, and the last one stands upright between them.
constexpr std::array<StarMark, kMaxStars> kStarMarks{{{{95, -5}, 45}, {{-95, -5}, -45}, {{0, 20}, 0}}};

// A star box's tag.
constexpr int kBoxIdle = 0;
constexpr int kBoxReady = 1;

/// The stars that a reward needs, and the eggs that it pays.
constexpr int rewardSize(int index) {
    // Rewards 0, 1 and 2 come to 5, 10 and 15.
    return 5 * index + 5;
}

// The pictures are numbered backwards: index 0 takes number kMaxStars - 1, and the last star takes
// 0. The star boxes use this too, so a reward index must also stay below kMaxStars.
Ref<Sprite> starPicture(int index) {
    return sprite(format("wmap/battle_star_%d.png", kMaxStars - 1 - index));
}

} // namespace

// Builds the widgets once for all areas. What depends on the area, such as the name, locks, stars
// and rewards, is filled in by zoomInEnd() at each zoom.
void WmapScene::buildAreaPanel() {
    m_pNameBox = add(sprite("wmap/namebox.png"), {.at = {winW() / 2, winH() - 140}, .z = ZNameBox});
    // The two moves cancel out, so the box bobs for ever without drifting.
    m_pNameBox->run(forever(sequence(sineInOut(moveBy(2, {0, -20})), sineInOut(moveBy(2, {0, 20})))));
    m_pNameLabel = m_pNameBox->add(textLabel("", 60, {.outline = 6}), {.at = m_pNameBox->middle() - Vec2{0, 10}});
    for (int round = 0; round < kRoundCount; ++round)
        buildRoundButton(round);
    buildAutoPlaySwitch();
    for (int index = 0; index < kStarRewardCount; ++index)
        buildStarBox(index);
    showAreaPanel(false);
}

void WmapScene::buildRoundButton(int round) {
    // The row is 1800 wide and centred, with 360 for each button, whose centre lies 180 into its
    // share. On a window 1920 wide, round 0 stands at 60 + 180 = 240 and round 1 at 600.
    auto* button =
        add(sprite("wmap/round_btn.png"), {.at = {(winW() - 1800) / 2 + 180 + 360 * round, winH() / 2}, .z = ZButton});
    const auto [x, y] = button->middle();
    button->add(latinLabel("Round", 40, {.outline = 4}), {.at = {x, y + 90}});
    button->add(latinLabel(std::to_string(round + 1), 100, {.color = kYellow, .outline = 10}), {.at = {x, y}});
    if (round == kExpRound) {
        button->add(latinLabel("+ Exp", 40, {.outline = 4}), {.at = {x, y - 80}});
    } else if (round >= kFirstLootRound) {
        button->add(latinLabel("+", 40, {.outline = 4}), {.at = {x - 25, y - 80}});
        // The icons lie side by side in one picture, 60 wide each: round 3 cuts from x = 0, round
        // 4 from x = 60.
        button->add(sprite("wmap/roundicon.png", {(round - kFirstLootRound) * 60, 0, 60, 62}),
                    {.at = {x + 25, y - 85}});
    }

    // The button's own picture, tinted black and translucent, darkens exactly its shape. Its z of
    // 1 puts it over the labels.
    auto* lock = button->add(sprite("wmap/round_btn.png"), {.at = {x, y}, .z = 1, .color = kBlack, .opacity = 180});
    lock->add(sprite("wmap/lock.png"), {.at = lock->middle()});
    for (int star = 0; star < kMaxStars; ++star) {
        const auto [offset, rotation] = kStarMarks[star];
        m_aRoundStar[round][star] =
            button->add(starPicture(star), {.at = Vec2{x, button->height()} + offset, .rotation = rotation});
    }

    m_aRoundBtn[round] = button;
    m_aRoundLock[round] = lock;
    // The lock's visibility decides whether the round can be started, so setRound() must have run
    // for the area before m_bZoom lets the button react.
    addButton(button, [this, round] { startBattle(round); },
              {.usable = [this, lock] { return m_bZoom && !lock->isVisible(); }});
}

void WmapScene::buildAutoPlaySwitch() {
    m_pAutoPlayBtn = add(sprite("farmui/hatch_btn.png"), {.at = {winW() - 220, 120}, .z = ZButton});
    const auto [x, y] = m_pAutoPlayBtn->middle();
    m_pAutoPlayTitle = m_pAutoPlayBtn->add(textLabel(Text::MapAutoRetry, 46, {.outline = 4}), {.at = {x, y + 38}});
    m_pAutoPlayLabel = m_pAutoPlayBtn->add(textLabel("", 40, {.outline = 4}), {.at = {x, y - 35}});
    setAutoPlay();
    addButton(m_pAutoPlayBtn, [this] { changeAutoPlay(); }, {.usable = [this] { return m_bZoom; }});
}

void WmapScene::buildStarBox(int index) {
    auto* box = add(sprite("wmap/starbox.png"), {.at = {winW() / 2 - 200 + 200 * index, 260}, .z = ZButton});
    auto* star = box->add(starPicture(index), {.anchor = kLeft, .scale = 0.5f});
    auto* count = box->add(latinLabel(format("x%d", rewardSize(index)), 30, {.outline = 3}), {.anchor = kLeft});
    // The star and the count are centred together as one line, with a gap of 2 between them. In a
    // box 120 wide, a star 30 wide after scaling and a count of 40 give (120 - 32 - 40) / 2 = 24
    // for the star and 56 for the count.
    const float starRoom = star->width() * star->scaleX() + 2;
    star->setPosition({(box->width() - starRoom - count->width()) / 2, -10});
    count->setPosition({star->x() + starRoom, -14});

    m_aStarBox[index] = box;
    m_aStarBoxStar[index] = star;
    m_aStarBoxLabel[index] = count;
    m_aStarBoxCheck[index] = box->add(sprite("wmap/starclear.png"), {.at = box->middle()});
}

// Locks, stars, labels and check marks are children of these widgets and are hidden along with
// them.
void WmapScene::showAreaPanel(bool shown) {
    m_pNameBox->setVisible(shown);
    m_pAutoPlayBtn->setVisible(shown);
    for (Sprite* button : m_aRoundBtn)
        button->setVisible(shown);
    for (Sprite* box : m_aStarBox)
        box->setVisible(shown);
}

void WmapScene::zoomInStage(int area) {
    // There is no panel to show for an area that the island doesn't have.
    if (area < 0 || area >= kAreaCount)
        return;
    // Stored before the animation, because zoomInEnd() and later startBattle() and getStarReward()
    // read the area from here.
    m_nZoomArea = area;
    showOverview(false);
    m_aMap[g_GData->m_nMode]->run(
        sequence(sineIn(together(scaleTo(kZoomSeconds, kZoomScale), moveBy(kZoomSeconds, kZoomOffsets[area]))),
                 call([this] { zoomInEnd(); })));
    // Touches stay off until zoomInEnd(). A second zoom during the animation would add its
    // relative move to the first and leave the map off its place.
    m_bTouch = false;
}

// Shows and fills the panel in one go, so the values of the area visited before are not seen. Only
// then do m_bZoom and m_bTouch let the widgets react.
void WmapScene::zoomInEnd() {
    showAreaPanel(true);
    m_pNameLabel->setText(g_TD->areaName(m_nZoomArea));
    for (int round = 0; round < kRoundCount; ++round)
        setRound(round);
    for (int index = 0; index < kStarRewardCount; ++index)
        setStarReward(index);
    m_bZoom = true;
    m_bTouch = true;
}

void WmapScene::zoomOutStage() {
    showAreaPanel(false);
    // The move is absolute, unlike the one on the way in, so it needs no area and ends exactly
    // where the next zoom must start.
    m_aMap[g_GData->m_nMode]->run(
        sequence(sineIn(together(scaleTo(kZoomSeconds, 1), moveTo(kZoomSeconds, screenCentre()))),
                 call([this] { zoomOutEnd(); })));
    m_bTouch = false;
}

void WmapScene::zoomOutEnd() {
    showOverview(true);
    m_bZoom = false;
    m_bTouch = true;
    // The back key can zoom out under a finger, whose button must not act once it is hidden.
    if (m_pTouchBtn != m_pBackBtn) {
        // Must come before the pointer is cleared, since it looks at m_pTouchBtn to tell a star
        // box from a button.
        touchCancelled();
        m_pTouchBtn = nullptr;
    }
}

void WmapScene::setRound(int round) {
    const int mode = g_GData->m_nMode;
    // Every round of an earlier area is open. With last area 2 and last round 1, area 1 is open
    // throughout, while area 2 opens rounds 0 and 1.
    const bool unlocked = m_nZoomArea < g_GData->m_aLastArea[mode] || round <= g_GData->m_aLastRound[mode];
    m_aRoundLock[round]->setVisible(!unlocked);
    for (int star = 0; star < kMaxStars; ++star) {
        m_aRoundStar[round][star]->setVisible(unlocked);
        // With two stars earned, stars 0 and 1 are white and star 2 is black.
        m_aRoundStar[round][star]->setColor(star < g_GData->m_aStar[mode][m_nZoomArea][round] ? kWhite : kBlack);
    }
}

void WmapScene::setAutoPlay() {
    const bool on = g_GData->m_bAutoRetryReq;
    m_pAutoPlayLabel->setText(g_TD->text(on ? Text::On : Text::Off));
    m_pAutoPlayLabel->setColor(on ? kYellow : kDisabledButton);
    m_pAutoPlayBtn->setColor(on ? kWhite : Color{200, 200, 200});
    m_pAutoPlayTitle->setColor(on ? kWhite : Color{220, 220, 220});
}

void WmapScene::changeAutoPlay() {
    g_GData->m_bAutoRetryReq = !g_GData->m_bAutoRetryReq;
    setAutoPlay();
}

// Only notes the choice and the next scene. It doesn't check the lock: that is the button's
// condition, which the tutorial's direct call goes past.
void WmapScene::startBattle(int round) {
    g_GData->m_nArea = m_nZoomArea;
    g_GData->m_nRound = round;
    m_nNextScene = SceneCode::Battle;
}

void WmapScene::setStarReward(int index) {
    const auto& stars = g_GData->m_aStar[g_GData->m_nMode][m_nZoomArea];
    const bool taken = g_GData->m_aStarReward[g_GData->m_nMode][m_nZoomArea][index];
    // Stars are added up over the whole area. Rounds with 3, 3, 2 and 1 stars make 9, enough for
    // reward 0 at 5 but not for reward 1 at 10.
    const bool ready = !taken && std::accumulate(stars.begin(), stars.end(), 0) >= rewardSize(index);

    Sprite* box = m_aStarBox[index];
    // The boxes are reused for each area, so a pulse left from the last one must end, and the
    // scale it stopped at must be reset.
    box->stopActions();
    box->setScale(1);
    box->setColor(taken || ready ? kWhite : kDisabledButton);
    box->setTag(ready ? kBoxReady : kBoxIdle);
    m_aStarBoxCheck[index]->setVisible(taken);
    if (ready)
        box->run(forever(sequence(scaleTo(0.3f, 1.1f), scaleTo(0.3f, 1))));
}

void WmapScene::getStarReward(int index) {
    // The eggs laid meanwhile come first, or the gift would fill their room.
    if (g_GData->m_nLastEggTime != 0)
        g_GData->catchUpEggs();
    m_pPopupLayer->eggGetPopup(rewardSize(index));
    // Left unflushed so that the flush of the next call stores the eggs and the taken reward
    // together.
    g_GData->addEggs(rewardSize(index), kNoFlush);
    g_GData->getStarReward(m_nZoomArea, index, kFlush);
    setStarReward(index);
}

// Star boxes are not registered with addButton(), so the three touch handlers here look after them
// and leave the rest to SceneFrame.
void WmapScene::touchBegan(const Touch& touch) {
    for (Sprite* box : m_aStarBox) {
        if (m_bZoom && box->tag() == kBoxReady && isTouchInside(box, touch)) {
            m_pTouchBtn = box;
            g_Sound->playEff(sfx::kPick);
        }
    }
    SceneFrame::touchBegan(touch);
}

void WmapScene::touchEnded(const Touch& touch) {
    for (int index = 0; index < kStarRewardCount; ++index) {
        // The finger must lift on the box where it went down; sliding off gives up the claim
        // without losing it.
        if (m_aStarBox[index] == m_pTouchBtn && isTouchInside(m_pTouchBtn, touch))
            getStarReward(index);
    }
    SceneFrame::touchEnded(touch);
}

void WmapScene::touchCancelled() {
    // Pressing a star box doesn't change its look, so there is nothing to restore for it.
    if (std::ranges::find(m_aStarBox, m_pTouchBtn) == m_aStarBox.end())
        SceneFrame::touchCancelled();
}
