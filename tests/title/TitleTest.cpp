/*
 * Drives the title, the story and the map that follows, frame by frame, and compares sounds,
 * labels, scenes and saved values with what a player should meet. passTitle() is the usual way in:
 * it launches the game, lets the loading finish and taps. Tests that need another screen size or
 * asset folder change m_options before that launch. A kill() followed by a second passTitle()
 * shows what the next start makes of the save.
 */
#include "support/GameTest.h"
#include "support/TempFolder.h"
#include "title/IntroScene.h"
#include "title/PreloadList.h"
#include "title/TitleScene.h"
#include "title/WmapScene.h"
#include "ui/Ui.h"

#include <filesystem>
#include <set>

using namespace engine;

namespace {

constexpr Vec2 kAnywhere{300, 700};

class TitleTest : public GameTest {
protected:
    void passTitle() {
        launchGame();
        ASSERT_TRUE(stepUntil([this] { return find<TitleScene>()->m_bReady; }));
        tap(kAnywhere);
    }
};

// Checks the title's timetable at 60 frames a second. The logo is still silent after 119 frames,
// just under two seconds; by frame 455 it has sounded once, and the music begins in frame 456.
TEST_F(TitleTest, OpensOnTimeLoadsOnePictureAFrameAndLeavesInTheSeventh) {
    launchGame();
    auto* title = find<TitleScene>();
    step(119);
    EXPECT_EQ(timesPlayed(sfx::kLogo), 0);
    step(336);
    EXPECT_EQ(timesPlayed(sfx::kLogo), 1);
    EXPECT_EQ(music(), "");
    step();
    EXPECT_EQ(music(), bgm::kTitle);

    ASSERT_TRUE(stepUntil([&] { return title->m_nLoadIndex == 1; }, 1.1));
    // A tap while pictures are loading must neither leave the title nor be remembered for later.
    tap(kAnywhere);
    step(290);
    EXPECT_FALSE(title->m_bReady || title->isLeaving());
    // 157 is the whole width of title/gage.png, so the gauge is already full although the title
    // isn't ready yet.
    EXPECT_EQ(title->m_pGauge->width(), 157);
    // The finger goes down before the title is ready and lifts afterwards; that lift is still
    // enough to leave.
    press(kAnywhere);
    step();
    EXPECT_TRUE(findLabel("Please touch the screen"));
    EXPECT_FALSE(findLabel("Loading"));

    lift(kAnywhere);
    step(6);
    EXPECT_EQ(g_GData->m_nSceneType, SceneType::Title);
    step();
    EXPECT_EQ(g_GData->m_nSceneType, SceneType::Intro);
}

TEST_F(TitleTest, EveryPictureExistsAndSheetsHaveTheSizesThatAreCutFromThem) {
    passTitle();
    loadTexture("tuto/guide_eff.png");
    host().runtime().prepareFrame();
    // The missing files are listed only after a frame has been prepared and drawn, so one found
    // missing at that point counts too.
    host().snapshot();
    EXPECT_EQ(missingAssets(), std::vector<std::string>{});
    const auto paths = preloadList();
    // The set drops duplicates. Since the list itself has 294 entries, as the order test checks,
    // no picture is listed twice.
    EXPECT_EQ(std::set(paths.begin(), paths.end()).size(), 294u);

    // A replacement for one of these pictures must keep its size, or the pieces cut from it would
    // shift.
    const std::pair<const char*, Size> sheets[] = {
        {"farmui/itemicon.png", {168, 62}},    {"farmui/type_icon.png", {256, 64}},
        {"farmui/bombeff.png", {1024, 512}},   {"battle/gage_back.png", {157, 22}},
        {"battle/hp_gage.png", {157, 22}},     {"battle/speed_gage.png", {157, 22}},
        {"battle/icon_type.png", {256, 64}},   {"battle/bulloon.png", {276, 416}},
        {"title/gageback.png", {157, 22}},     {"title/gage.png", {157, 22}},
        {"wmap/roundicon.png", {120, 62}},     {"book/close_btn.png", {164, 82}},
        {"book/infoicon.png", {328, 82}},      {"quest/quest_ricon.png", {112, 62}},
        {"egglab/egglab_ani.png", {320, 720}}, {"ruby/ruby_eff.png", {1000, 1400}},
        {"lvup/magic.png", {1280, 1536}},      {"newpopup/newpopupeff.png", {760, 380}}};
    for (const auto& [path, size] : sheets)
        EXPECT_EQ(loadTexture(path).size, size) << path;
}

TEST_F(TitleTest, ThePicturesTogetherStayUnderTwentyFiveMegabytes) {
    std::uintmax_t bytes = 0;
    int pictures = 0;
    // Following links to folders counts pictures that are only linked into the assets, which the
    // iterator would otherwise pass over.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             m_options.assets.file("."), std::filesystem::directory_options::follow_directory_symlink)) {
        if (entry.path().extension() == ".png") {
            bytes += entry.file_size();
            ++pictures;
        }
    }
    // Without this check a wrong or empty folder would pass, as no pictures weigh nothing.
    EXPECT_GE(pictures, 294);
    EXPECT_LT(bytes, 25'000'000u);
}

TEST_F(TitleTest, CloudsSpreadUpATallScreenAndCrossInTheirLoopTime) {
    m_options.view = {1920, 1440};
    launchGame();
    const Sprite& land = *find<TitleScene>()->m_pTitleBg;
    // Sorted, these are 858, 1003.5, 1149 and 1294.5: the clouds stand 145.5 apart, in a mixed
    // order.
    const std::array<float, 4> heights{1149, 858, 1003.5f, 1294.5f};
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(land.child<Sprite>(i)->y(), heights[i]) << i;

    const Sprite& fastest = *land.child<Sprite>(3);
    // Until it jumps back to the right.
    const auto framesToReappear = [&] {
        int frames = 0;
        // The cloud drifts left, so x grows only when it jumps back. The limit of 71 seconds makes
        // a cloud that stands still fail the test instead of hanging it.
        for (float x = fastest.x(); frames <= 71 * 60; x = fastest.x()) {
            step();
            ++frames;
            if (fastest.x() > x)
                break;
        }
        return frames;
    };
    // The first count starts wherever the cloud happens to be, so it is shorter than a loop. It
    // leaves the cloud at its starting point, just outside the right edge, from where the second
    // count measures a full loop of 4200 frames.
    EXPECT_LT(framesToReappear(), 70 * 60);
    EXPECT_FLOAT_EQ(fastest.x(), land.width() + fastest.width() / 2);
    EXPECT_NEAR(framesToReappear(), 70 * 60, 1);
}

TEST_F(TitleTest, PicturesAreLoadedInTheirOrder) {
    // Many of these are the first of a group, so a picture added or lost earlier shifts them. The
    // monsters follow their three numbers, 12 pictures to the first and 3 to the second: m_11_3_2
    // is at 93 + 11 * 12 + 3 * 3 + 2 = 236.
    const std::pair<int, const char*> spots[] = {
        {0, "battle/battle_bg_0.png"},  {9, "battle/buff_eff.png"},   {25, "battle/star_0.png"},
        {28, "battle/star_back_0.png"}, {33, "battle/x2_btn.png"},    {42, "egg/egg_0.png"},
        {57, "farm/farmbg.png"},        {81, "farmui/wm_door.png"},   {93, "monster/m_0_0_0.png"},
        {96, "monster/m_0_1_0.png"},    {105, "monster/m_1_0_0.png"}, {236, "monster/m_11_3_2.png"},
        {248, "potion/potion_0.png"},   {274, "wmap/wmap_n.png"},     {275, "popup/facebook.png"},
        {278, "farmui/ruby_btn.png"},   {281, "ruby/change_btn.png"}, {283, "wmap/skull.png"},
        {287, "boss/b_12_3_0.png"},     {288, "boss/b_13_0_0.png"},   {293, "battle/shadow_boss.png"}};
    const auto paths = preloadList();
    // It must stop here if the list is short, because the loop below would read past its end.
    ASSERT_EQ(paths.size(), 294u);
    for (const auto& [index, path] : spots)
        EXPECT_EQ(paths[index], path) << index;
}

TEST_F(TitleTest, WithoutItsPicturesTheTitleLogsEachOnceAndGoesOn) {
    const TempFolder empty;
    m_options.assets = platform::Assets(empty.path());
    passTitle();
    ASSERT_TRUE(stepUntilScene<IntroScene>());
    const auto missing = missingAssets();
    for (const std::string& path : preloadList())
        EXPECT_EQ(std::ranges::count(missing, path), 1) << path;

    // The map too, through a reveal and a zoom.
    g_GData->m_nTutoStep = kTutorialFinished;
    // Marks the second area as newly opened, so the map plays its reveal before it takes input.
    // That lasts about five seconds, hence the limit of six.
    g_GData->m_aAreaOpen[MapMode::Normal][1] = true;
    auto* map = enter<WmapScene>();
    ASSERT_TRUE(stepUntil([&] { return map->m_bTouch; }, 6));
    map->zoomInStage(1);
    ASSERT_TRUE(stepUntil([&] { return map->m_bZoom && map->m_bTouch; }, 1));
    back();
    EXPECT_TRUE(stepUntil([&] { return !map->m_bZoom && map->m_bTouch; }, 1));
    EXPECT_EQ(std::ranges::count(missingAssets(), "wmap/wmap_btn.png"), 1);
}

TEST_F(TitleTest, TheStoryIsShownUntilItHasBeenReadOnce) {
    passTitle();
    ASSERT_TRUE(stepUntilScene<IntroScene>());
    // Nine taps each play the page sound. The tenth ends the story silently, and only then is it
    // saved as read, so a game closed earlier shows it again.
    for (int taps = 0; taps < 9; ++taps)
        tap(kAnywhere);
    EXPECT_EQ(timesPlayed(sfx::kPage), 9);
    EXPECT_EQ(flushed(SaveKey::IntroViewed), 0);
    tap(kAnywhere);
    EXPECT_EQ(timesPlayed(sfx::kPage), 9);
    EXPECT_EQ(find<IntroScene>()->m_nNextScene, SceneCode::Ranch);

    kill();
    passTitle();
    EXPECT_EQ(find<TitleScene>()->m_nNextScene, SceneCode::Ranch);
}

TEST_F(TitleTest, PagesAreTypedAByteAFrameAndFitTheBox) {
    for (const int language : {Language::Korean, Language::English}) {
        prepare(SaveKey::Language, language);
        boot();
        auto* intro = enter<IntroScene>();
        Label& text = *intro->m_pTextLabel;
        for (int page = 0; page < TextDataClass::kIntroPages; ++page) {
            const std::string whole = g_TD->introPage(page);
            // The first page gets longer to begin, since the scene is still coming in.
            ASSERT_TRUE(stepUntil([&] { return !text.text().empty(); }, page == 0 ? 1.1 : 0.25));
            // The sizes are in bytes, so a Korean syllable, three bytes in UTF-8, takes three
            // frames.
            step(static_cast<int>(whole.size() - text.text().size()));
            EXPECT_EQ(text.text(), whole);
            EXPECT_LE(text.textSize().height, text.height());
            // The whole text stands for one more frame before the page counts as complete.
            EXPECT_FALSE(intro->isPageComplete());
            step();
            EXPECT_TRUE(intro->isPageComplete());
            tap(kAnywhere);
        }
    }
}

TEST_F(TitleTest, OnlyTheFirstFingerActsAndNotWhenCancelled) {
    auto* intro = enter<IntroScene>();
    // While finger 1 is held, finger 2 is ignored. Cancelling finger 1 completes nothing but frees
    // the page, so the same tap of finger 2 works afterwards.
    press(kAnywhere, 1);
    tap(kAnywhere, 2);
    cancelTouch(1);
    back();
    EXPECT_FALSE(intro->isPageComplete());
    tap(kAnywhere, 2);
    EXPECT_TRUE(intro->isPageComplete());
}

} // namespace
