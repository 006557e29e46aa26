/*
 * Draws small scenes with the real renderer and judges them by their pixels. A test paints PNG
 * files into a temporary resource root, adds nodes to the scene and calls `render`, which takes a
 * snapshot for `at` and `count` to read. Changes to the scene show in them only after another
 * `render`. The missing-asset list and the director's screen capture are checked on the same
 * scene.
 */
#include "common/PngPictures.h"
#include "core/Helpers.h"
#include "support/HostTest.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace platform;
using ::testing::ElementsAre;
using ::testing::Pair;

namespace {

using Rgba = std::array<std::uint8_t, 4>;

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

MATCHER_P3(IsAbout, r, g, b, "") {
    *result_listener << format("which is (%d, %d, %d)", arg.r, arg.g, arg.b);
    // Two levels either way leave room for rounding when colours are blended.
    return std::abs(arg.r - r) <= 2 && std::abs(arg.g - g) <= 2 && std::abs(arg.b - b) <= 2;
}

/// Draws with the real renderer, from a resource root with the game's fonts and shaders and
/// with pictures that each test paints.
class RenderTest : public HostTest {
protected:
    RenderTest() {
        // The links must be made while the options still name the real assets, as their targets
        // are looked up there. The launch comes last, so that it finds the new root.
        for (const char* folder : {"fonts", "shader"})
            std::filesystem::create_directory_symlink(m_options.assets.file(folder), m_root / folder);
        m_options.assets = Assets(m_root.path());
        m_scene = &launchEmpty();
    }

    // Pixels are asked for row by row from the top: in a picture 100 wide, number 205 is x = 5, y
    // = 2. The name is returned so that a call can stand where a path is expected.
    std::string paint(const std::string& name, PixelSize size, const std::function<Rgba(int x, int y)>& pixelAt) {
        Bitmap bitmap{size, {}};
        for (int i = 0; i < size.width * size.height; ++i)
            std::ranges::copy(pixelAt(i % size.width, i / size.width), std::back_inserter(bitmap.pixels));
        EXPECT_TRUE(writePng(bitmap, m_root / name));
        return name;
    }
    std::string paint(const std::string& name, Rgba colour) {
        return paint(name, {100, 100}, [colour](int, int) { return colour; });
    }
    void backdrop(Color colour) { m_scene->add(rectangle({1920, 1080}, colour), {.anchor = kBottomLeft}); }

    void render() { m_frame = host().snapshot(); }
    /// In design coordinates, which here are pixels.
    Color at(int x, int y) const {
        // Rows are stored from the top, while y counts from the bottom: y = 0 is row 1079 of 1080.
        // A point beyond the end of the pixels throws.
        const auto* pixel = &m_frame.pixels.at(((m_frame.size.height - 1 - y) * m_frame.size.width + x) * 4);
        return {pixel[0], pixel[1], pixel[2]};
    }
    // The right and top edges are left out, so an area of 200 by 100 visits exactly 20,000 pixels.
    int count(Rect area, const std::function<bool(Color)>& matches) const {
        int found = 0;
        for (int y = static_cast<int>(area.y); y < area.top(); ++y) {
            for (int x = static_cast<int>(area.x); x < area.right(); ++x)
                found += matches(at(x, y));
        }
        return found;
    }

    TempFolder m_root;
    Scene* m_scene = nullptr;
    Bitmap m_frame;
};

TEST_F(RenderTest, BlendsTintsAndAddsLight) {
    backdrop({0, 100, 200});
    const std::string opaque = paint("opaque.png", {200, 100, 0, 255});
    const std::string half = paint("half.png", {200, 100, 0, 128});
    m_scene->add(sprite(half), {.at = Vec2{100, 100}});
    m_scene->add(sprite(opaque), {.at = Vec2{300, 100}, .opacity = 128});
    m_scene->add(sprite(opaque), {.at = Vec2{500, 100}, .color = Color{128, 255, 255}});
    m_scene->add(sprite(opaque), {.at = Vec2{700, 100}})->setBlend(Blend::Additive);
    m_scene->add(sprite(half), {.at = Vec2{900, 100}, .opacity = 128})->setBlend(Blend::Additive);
    render();

    // An alpha of 128 is about half, so (200, 100, 0) over (0, 100, 200) gives 100 in each
    // channel, whether it comes from the picture or from the node's opacity.
    EXPECT_THAT(at(100, 100), IsAbout(100, 100, 100));
    EXPECT_THAT(at(300, 100), IsAbout(100, 100, 100));
    EXPECT_THAT(at(500, 100), IsAbout(100, 100, 0));
    EXPECT_THAT(at(700, 100), IsAbout(200, 200, 200));
    // Picture and node each halve the light, so a quarter is added: 0 + 50, 100 + 25, 200 + 0.
    EXPECT_THAT(at(900, 100), IsAbout(50, 125, 200));
    // Neither the additive sprites nor the plain backdrop may split the drawing.
    EXPECT_EQ(host().runtime().prepareFrame().batches().size(), 1u);
}

TEST_F(RenderTest, PicturesStandUprightAndKeepTheirOrderAcrossPages) {
    const auto redTopLeft = [](int x, int y) { return x < 50 && y < 50 ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 255, 255}; };
    m_scene->add(rectangle({50, 50}, kGreen), {.at = Vec2{300, 300}});
    m_scene->add(sprite(paint("large.png", {600, 600}, redTopLeft)), {.anchor = kBottomLeft});
    auto* flipped = m_scene->add(mirrored(sprite(paint("small.png", {100, 100}, redTopLeft))), {.anchor = kBottomLeft});
    flipped->add(sprite("small.png"), {.at = Vec2{150, 50}});
    render();

    // The red corner is 24 pixels below the top of the picture, so an upside-down one would be
    // blue here.
    EXPECT_EQ(at(25, 575), kRed);
    // The green square was added first and lies hidden under the large picture.
    EXPECT_EQ(at(300, 300), kBlue);
    EXPECT_EQ(at(75, 75), kRed);
    EXPECT_EQ(at(25, 75), kBlue);
    EXPECT_EQ(at(125, 75), kRed) << "a mirrored picture's child is not mirrored";
    EXPECT_EQ(at(175, 75), kBlue);
    EXPECT_EQ(at(600, 300), kBlack);
}

TEST_F(RenderTest, BackdropsComeBackAfterOthersHaveTakenTheirRoom) {
    // More than the renderer holds at a time. Each is shifted right, so that a strip of the one below shows.
    std::vector<Sprite*> backdrops;
    for (int i = 0; i < 4; ++i) {
        const auto pattern = [i](int x, int y) {
            // Red tells the backdrops apart, green rises over the first 20 columns and blue
            // repeats every five rows, so a misplaced or mixed-up picture shows.
            return Rgba{std::uint8_t(40 * (i + 1)), std::uint8_t(x < 20 ? x * 10 : 0), std::uint8_t(y % 5 * 50), 255};
        };
        const auto path = paint(format("backdrop%d.png", i), {1920, 1080}, pattern);
        backdrops.push_back(
            m_scene->add(sprite(path), {.at = Vec2{100 * i, 0}, .anchor = kBottomLeft, .visible = false}));
    }
    // Drawn one at a time, each can push out those before it. The frame after this loop then needs
    // all four at once.
    for (Sprite* alone : backdrops) {
        alone->setVisible(true);
        render();
        alone->setVisible(false);
    }

    for (Sprite* each : backdrops)
        each->setVisible(true);
    render();
    for (int i = 0; i < 4; ++i) {
        // Column 7 has green 70, and the top row has blue 0. In the next check the bottom row is
        // 1079, whose remainder by five is 4, hence blue 200.
        EXPECT_THAT(at(100 * i + 7, 1079), IsAbout(40 * (i + 1), 70, 0));
        EXPECT_THAT(at(100 * i + 50, 0), IsAbout(40 * (i + 1), 0, 200));
    }
}

TEST_F(RenderTest, AScrollViewClipsItsContentAndNothingAfterIt) {
    const auto content = std::make_shared<Node>();
    content->setSize({200, 100});
    content->add(rectangle({2000, 2000}, kRed));
    m_scene->add(std::make_shared<ScrollView>(Size{200, 100}, content), {.at = Vec2{300, 200}});
    m_scene->add(rectangle({10, 10}, kGreen), {.at = Vec2{900, 900}});
    render();

    const auto isRed = [](Color colour) { return colour == kRed; };
    // The view is filled to its edges, and since the larger area holds no more red than this,
    // nothing spills over.
    EXPECT_EQ(count({300, 200, 200, 100}, isRed), 200 * 100);
    EXPECT_EQ(count({0, 0, 800, 600}, isRed), 200 * 100);
    // Lies outside the view and is drawn after it, so it would be missing if clipping went on.
    EXPECT_EQ(at(900, 900), kGreen);
}

TEST_F(RenderTest, ARadialBarUncoversClockwiseFromTwelve) {
    RadialBar* bar = m_scene->add(radialBar(paint("bar.png", {0, 255, 0, 255}), 0), {.at = Vec2{200, 200}});
    // One point inside each eighth, clockwise from twelve and clear of the borders between them.
    // At 37.5 percent the first three are green.
    const Vec2 octants[] = {{15, 40}, {40, 15}, {40, -15}, {15, -40}, {-15, -40}, {-40, -15}, {-40, 15}, {-15, 40}};
    for (const int eighths : {0, 1, 3, 6, 8}) {
        bar->setPercent(12.5f * eighths);
        render();
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(at(200 + octants[i].x, 200 + octants[i].y), i < eighths ? kGreen : kBlack) << eighths << " " << i;
    }
}

TEST_F(RenderTest, AnOutlineStaysBlackAndEnclosesTheLetters) {
    backdrop(kBlue);
    const Label* text = m_scene->add(label("Bee 8 알을 뽑아요", g_aFontPath[1], 80, {.color = kRed, .outline = 6}),
                                     {.at = Vec2{500, 300}});
    render();

    const Rect box = text->screenBox();
    const auto isBlack = [](Color colour) { return colour == kBlack; };
    // This count and the next make sure that letters and outline are there at all, or the zero
    // below would prove nothing.
    EXPECT_GT(count(box, [](Color colour) { return colour == kRed; }), 5000);
    EXPECT_GT(count(box, isBlack), 5000);
    // A pixel with both red and blue would be the letters' soft edge blended straight into the
    // backdrop.
    EXPECT_EQ(count(box, [](Color colour) { return colour.r > 0 && colour.b > 0; }), 0) << "fill meets backdrop";
    EXPECT_EQ(count({0, 0, 1000, 600}, isBlack), count(box, isBlack)) << "outline outside the label";
}

TEST_F(RenderTest, TheGreyShaderKeepsBrightnessAndTransparency) {
    backdrop(kBlue);
    const std::string green = paint("green.png", {0, 255, 0, 255});
    const Shader& grey = loadShader("shader/gray.vsh", "shader/gray.fsh");
    m_scene->add(sprite(green), {.at = Vec2{100, 100}})->setShader(grey);
    m_scene->add(sprite(green), {.at = Vec2{300, 100}, .opacity = 128})->setShader(grey);
    m_scene->add(sprite(green), {.at = Vec2{500, 100}});
    render();

    // Green weighs 0.587 in the usual brightness formula, and 0.587 × 255 is about 150.
    EXPECT_THAT(at(100, 100), IsAbout(150, 150, 150));
    // Half of 150 is 75, and half of the blue backdrop adds 127 to the last channel.
    EXPECT_THAT(at(300, 100), IsAbout(75, 75, 202));
    // Drawn without the shader after two that use it, so the shader must not carry over.
    EXPECT_EQ(at(500, 100), kGreen);
}

TEST_F(RenderTest, EnlargedPicturesHaveNoFringesAndCellsDoNotBleed) {
    backdrop(kWhite);
    // White, with a margin of transparent black, between two black neighbours on the atlas.
    loadTexture(paint("before.png", {0, 0, 0, 255}));
    const std::string spot = paint("spot.png", {100, 100}, [](int x, int y) {
        return x > 10 && y > 10 ? Rgba{255, 255, 255, 255} : Rgba{};
    });
    // Odd fractions, scale and rotation make the filter mix neighbouring pixels, which is where a
    // dark margin would show.
    m_scene->add(sprite(spot), {.at = Vec2{300.3, 300.7}, .scale = 3.3f, .rotation = 10});
    loadTexture(paint("after.png", {0, 0, 0, 255}));
    const std::string sheet = paint("sheet.png", {30, 30}, [](int x, int y) {
        return x / 10 == 1 && y / 10 == 1 ? Rgba{255, 255, 255, 255} : Rgba{0, 0, 0, 255};
    });
    // Only the white middle cell is asked for. A filter that reached past its edge would pick up
    // the black cells around it.
    m_scene->add(sprite(sheet, {10, 10, 10, 10}), {.at = Vec2{800.3, 300.7}, .scale = 15.5f});
    render();

    EXPECT_EQ(count({0, 0, 1000, 600}, [](Color colour) { return colour.r < 253; }), 0);
}

TEST_F(RenderTest, AScreenCaptureSavesTheNextFrameAndOwnsUpToAFailure) {
    m_scene->add(rectangle({100, 100}, kRed), {.at = Vec2{50, 50}});
    std::vector<std::pair<bool, std::string>> results;
    const auto note = [&results](bool ok, const std::string& path) { results.emplace_back(ok, path); };
    const std::string file = (m_root / "shot.png").string();
    director().captureScreen(file, note);
    director().captureScreen("/proc/self/none/shot.png", note);
    // Asking saves nothing yet; the answers come with the frames that follow.
    EXPECT_THAT(results, ::testing::IsEmpty());
    step(2);

    EXPECT_THAT(results, ElementsAre(Pair(true, file), Pair(false, "")));
    const Bitmap shot = PngPictures(Assets(m_root.path())).decode("shot.png").value();
    ASSERT_EQ(std::pair(shot.size.width, shot.size.height), std::pair(1920, 1080));
    const auto* pixel = &shot.pixels.at(((1080 - 1 - 50) * 1920 + 50) * 4);
    EXPECT_EQ((Color{pixel[0], pixel[1], pixel[2]}), kRed);
}

TEST_F(RenderTest, MoreQuadsThanOneCallCanIndexAreAllDrawn) {
    // At four corners each, 20,000 quads need 80,000 vertices, more than the 65,536 that a 16-bit
    // index can tell apart. Each covers its own pixel, so a lost one leaves a gap in the count.
    for (int i = 0; i < 200 * 100; ++i)
        m_scene->add(rectangle({1, 1}, kRed), {.at = Vec2{i % 200, i / 200}, .anchor = kBottomLeft});
    render();
    EXPECT_EQ(count({0, 0, 200, 100}, [](Color colour) { return colour == kRed; }), 200 * 100);
}

TEST_F(RenderTest, UnreadableAssetsAreReportedOnceAndTheFrameIsStillDrawn) {
    // The signature and header chunk take 33 bytes, so the size can still be read, but the file
    // breaks off soon after.
    m_root.write("cut.png", m_root.read(paint("whole.png", {255, 0, 0, 255})).substr(0, 60));
    m_root.write("text.png", "this is no picture, whatever its name says");
    m_root.write("bad.fsh", "nor is this a shader");
    m_scene->add(sprite("absent.png"));
    m_scene->add(sprite("text.png"));
    m_scene->add(label("Egg", "text.ttf", 40));
    m_scene->add(sprite("cut.png"), {.at = Vec2{100, 100}});
    m_scene->add(sprite("whole.png"), {.at = Vec2{300, 100}})->setShader(loadShader("shader/gray.vsh", "bad.fsh"));
    render();
    // The second frame must not report anything again.
    render();

    EXPECT_THAT(missingAssets(), ElementsAre("absent.png", "text.png", "text.ttf", "cut.png", "bad.fsh"));
    EXPECT_EQ(at(100, 100), kBlack);
    // A shader that fails to load leaves the picture drawn in its own colours.
    EXPECT_EQ(at(300, 100), kRed);
}

} // namespace
