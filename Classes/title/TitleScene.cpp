/*
 * Plays a timed logo, then shows an animated landscape while pictures load in the background, and
 * finally waits for a tap. Everything is built hidden in init, and the stages are chained by
 * callbacks: the end of the logo sequence reveals the title, the end of the title text's growth
 * sets m_bLoadOn, and the last loaded picture sets m_bReady. The frame loop loads nothing before
 * the first flag is set, and taps do nothing before the second.
 */
#include "title/TitleScene.h"

#include "title/PreloadList.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

constexpr int kZSky = 0;
constexpr int kZBackdrop = 1;
constexpr int kZGauge = 2;
constexpr int kZText = 3;

// On the landscape.
constexpr int kZCloud = 1;
constexpr int kZForeground = 5;
// The twelve creatures take 6 to 17, one each, so the eggs start at 18. A longer creature list
// needs a higher kZFirstEgg to stay behind the eggs.
constexpr int kZFirstCreature = 6;
constexpr int kZFirstEgg = 18;

struct Cloud {
    float x;
    /// Quarters of the way from the lowest cloud to the top of the screen.
    float height;
    // Time for the whole way from beyond the right edge to beyond the left one; the first trip
    // starts partway and is shorter.
    float crossingSeconds;
};
constexpr float kLowestCloudY = 858;
constexpr std::array<Cloud, 4> kClouds{{{206, 2, 160}, {980, 0, 130}, {502, 1, 100}, {1700, 3, 70}}};

constexpr std::array<Vec2, 12> kCreatureSpots{{{490, 130},
                                               {1530, 175},
                                               {1536, 22},
                                               {858, 122},
                                               {690, 77},
                                               {390, 44},
                                               {1295, 145},
                                               {1180, 26},
                                               {1330, 72},
                                               {816, 45},
                                               {548, 22},
                                               {1085, 122}}};

// An egg rests at its rotation, waits for pause seconds and then rocks, first towards direction,
// which is 1 or -1.
struct Egg {
    Vec2 at;
    float rotation;
    float pause;
    float direction;
};
constexpr std::array<Egg, 4> kEggs{
    {{{54, 130}, 15, 11, -1}, {{140, -20}, -30, 5, 1}, {{1900, 100}, -10, 9, 1}, {{1790, -60}, 10, 7, -1}}};

} // namespace

// The music is not started here: cLogoEnd does that, so the logo is accompanied by its own effect
// alone.
void TitleScene::init() {
    g_GData->m_nSceneType = SceneType::Title;
    initData();
    initImg();
    startMainRoop();
}

void TitleScene::initData() {
    m_preloadList = preloadList();
}

void TitleScene::initImg() {
    buildLogo();
    buildLandscape();
    m_pTitleText =
        add(sprite("title/title_text.png"), {.at = {winW() / 2, 800}, .z = kZText, .scale = 0, .visible = false});
    buildGaugeAndLabels();
}

void TitleScene::initSound() {
    g_Sound->playBGM(bgm::kTitle);
}

void TitleScene::buildLogo() {
    m_pLogoBg = add(backdrop({235, 235, 235}), {.z = kZBackdrop});
    // The three logo sequences share one clock. The background turns dark at 2.1 s, just as the
    // logo's spin ends, and all three start to fade at 6.1 s and finish at 6.6 s. After one more
    // second, at 7.6 s, cLogoEnd runs. A changed wait in one needs the same change in the others.
    m_pLogoBg->run(sequence(wait(2.1f), tintTo(0, {20, 20, 20}), wait(1), tintTo(1, {128, 128, 128}), wait(2),
                            fadeOut(0.5f), wait(1), call([this] { cLogoEnd(); })));

    auto* logo = m_pLogoBg->add(sprite("title/clogo.png"), {.at = screenCentre() + Vec2{0, 40}, .opacity = 0});
    logo->run(sequence(fadeIn(1), wait(1), together(rotateBy(0.1f, 360), call([this] { cLogoSound(); })), wait(4),
                       fadeOut(0.5f)));

    auto* name = m_pLogoBg->add(sprite("title/cname.png"), {.at = screenCentre() - Vec2{0, 200}, .opacity = 0});
    name->run(sequence(fadeIn(1), wait(5.1f), fadeOut(0.5f)));
}

void TitleScene::buildLandscape() {
    m_pSky = add(backdrop({67, 153, 254}), {.z = kZSky, .visible = false});
    m_pTitleBg = add(sprite("title/title_bg.png"),
                     {.at = {winW() / 2, 0}, .anchor = kBottom, .z = kZBackdrop, .visible = false});
    buildClouds();
    m_pTitleBg->add(sprite("title/title_bg_f.png"),
                    {.at = {m_pTitleBg->width() / 2, 0}, .anchor = kBottom, .z = kZForeground});
    buildCreatures();
    buildEggs();
}

void TitleScene::buildClouds() {
    for (int i = 0; i < std::ssize(kClouds); ++i) {
        const auto [x, height, crossingSeconds] = kClouds[i];
        // Height 0 lies at 858 and height 2 halfway from there to the top of the screen.
        const float y = kLowestCloudY + height * (winH() - kLowestCloudY) / 4;
        auto* cloud = m_pTitleBg->add(sprite(format("title/tc_%d.png", i)), {.at = {x, y}, .z = kZCloud, .tag = i});
        // Both widths are 0 when the pictures are missing.
        driftCloud(cloud, crossingSeconds * x / std::max(m_pTitleBg->width() + cloud->width(), 1.0f));
    }
}

// Moves the cloud out past the left edge at its own height. The callback starts the next trip
// through here again, so the drifting never ends.
void TitleScene::driftCloud(Sprite* cloud, float seconds) {
    cloud->run(
        sequence(moveTo(seconds, {-cloud->width() / 2, cloud->y()}), call([this, cloud] { cloudMoveEnd(cloud); })));
}

// Puts the cloud just past the right edge for a full crossing. The tag is its index in kClouds,
// set in buildClouds, and must stay so for the right time to be found.
void TitleScene::cloudMoveEnd(Sprite* cloud) {
    cloud->setX(m_pTitleBg->width() + cloud->width() / 2);
    driftCloud(cloud, kClouds[cloud->tag()].crossingSeconds);
}

void TitleScene::buildCreatures() {
    // Neighbours breathe in opposite phases.
    constexpr std::array<Vec2, 2> kBreath{{{0.99f, 1.02f}, {1.01f, 0.98f}}};
    for (int i = 0; i < std::ssize(kCreatureSpots); ++i) {
        auto* creature = m_pTitleBg->add(sprite(format("title/tmon_%d.png", i)),
                                         {.at = kCreatureSpots[i], .anchor = kBottom, .z = kZFirstCreature + i});
        // Even places start narrow and tall, odd ones wide and low. The loop ends on the starting
        // pose, so it repeats without a jump.
        const Vec2 start = kBreath[i % 2];
        const Vec2 other = kBreath[1 - i % 2];
        creature->setScale(start.x, start.y);
        creature->run(forever(sequence(scaleTo(1, other.x, other.y), scaleTo(1, start.x, start.y))));
    }
}

void TitleScene::buildEggs() {
    for (int i = 0; i < std::ssize(kEggs); ++i) {
        const auto [at, rotation, pause, direction] = kEggs[i];
        auto* egg = m_pTitleBg->add(sprite(format("title/tegg_%d.png", i)),
                                    {.at = at, .anchor = kBottom, .z = kZFirstEgg + i, .rotation = rotation});
        // Each swing returns with rotateTo to the fixed resting angle, so errors cannot add up
        // over the repeats. Egg 0 rests at 15 and goes to 5, 15, 10 and 15.
        egg->run(forever(sequence(wait(pause), rotateBy(0.1f, direction * 10), rotateTo(0.1f, rotation),
                                  rotateBy(0.1f, direction * 5), rotateTo(0.1f, rotation))));
    }
}

void TitleScene::buildGaugeAndLabels() {
    const float x = winW() / 2;
    m_pGaugeBack = add(sprite("title/gageback.png"), {.at = {x, 520}, .z = kZGauge, .scale = 2, .visible = false});
    m_pGauge = m_pGaugeBack->add(sprite("title/gage.png", gaugeBar(0, 1)), {.anchor = kBottomLeft});
    m_pLoadingLabel = add(latinLabel("Loading", 30, {.outline = 3}),
                          {.at = {x, m_pGaugeBack->y() - 45}, .z = kZGauge, .visible = false});
    m_pTouchLabel =
        add(textLabel(Text::TitlePrompt, 50, {.outline = 5}), {.at = {x, 500}, .z = kZText, .visible = false});
    m_pCautionLabel = add(textLabel(Text::TitleCaution, 40, {.color = kYellow, .outline = 4}),
                          {.at = {x, 140}, .z = kZText, .visible = false});
    m_pNoticeLabel =
        add(hangulLabel("Pebblekin Team", 30, {.outline = 3}), {.at = {x, 45}, .z = kZText, .visible = false});
}

void TitleScene::cLogoSound() {
    g_Sound->playEff(sfx::kLogo);
}

void TitleScene::cLogoEnd() {
    // The touch label is left out, because setReady shows it once loading is done.
    for (Node* node : std::initializer_list<Node*>{m_pSky, m_pTitleBg, m_pTitleText, m_pGaugeBack, m_pLoadingLabel,
                                                   m_pCautionLabel, m_pNoticeLabel})
        node->setVisible(true);
    m_pTitleText->run(sequence(elasticOut(scaleTo(1, 1)), call([this] { textActionEnd(); })));
    initSound();
}

void TitleScene::mainRoop(float) {
    roopResLoad();
    roopEnd();
}

// Handles one picture a call, so the screen keeps being drawn between them. It returns at once
// before the title text has grown in and again after the last picture.
void TitleScene::roopResLoad() {
    if (!m_bLoadOn)
        return;
    loadTexture(m_preloadList[m_nLoadIndex]);
    // The picture is loaded before this test, so the last one is included; the index then stays on
    // it.
    const int last = static_cast<int>(m_preloadList.size()) - 1;
    if (m_nLoadIndex == last) {
        m_bLoadOn = false;
        setReady();
        return;
    }
    // Divides by last - 1 because the gauge is hidden with the last picture and must be full one
    // earlier. Ten pictures give 0 of 8 up to 8 of 8.
    m_pGauge->setTextureRect(gaugeBar(static_cast<float>(m_nLoadIndex), static_cast<float>(last - 1)));
    ++m_nLoadIndex;
}

void TitleScene::setReady() {
    m_bReady = true;
    m_pGaugeBack->setVisible(false);
    m_pLoadingLabel->setVisible(false);
    m_pTouchLabel->setVisible(true);
    // The pulse begins with a fade-in, which needs the label to start out transparent.
    m_pTouchLabel->setOpacity(0);
    m_pTouchLabel->run(forever(sequence(sineOut(fadeIn(1)), sineIn(fadeOut(1)))));
}

void TitleScene::touchEnded(const Touch&) {
    if (m_bReady)
        m_nNextScene = g_GData->m_bIntroViewed ? SceneCode::Ranch : SceneCode::Intro;
}

void TitleScene::release() {
    g_Sound->stopBGM();
    SceneFrame::release();
}
