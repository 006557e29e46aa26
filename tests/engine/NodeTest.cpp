/*
 * Builds small trees of nodes on an empty scene and checks where they stand, what they draw and
 * how labels, the design size and messages behave. Positions and sizes are read from the nodes,
 * but drawing is read from the list that frame() has the runtime prepare, so the tree has to be
 * complete before that call.
 */
#include "core/Helpers.h"
#include "support/HostTest.h"

using namespace engine;

namespace {

class NodeTest : public HostTest {
protected:
    void SetUp() override { m_scene = &launchEmpty(); }

    const DrawList& frame() { return host().runtime().prepareFrame(); }
    Ref<Label> text(std::string_view content, const TextStyle& style = {}) {
        return label(content, g_aFontPath[0], 40, style);
    }

    Scene* m_scene = nullptr;
};

TEST_F(NodeTest, ChildrenArePlacedFromTheCornerAndTurnClockwise) {
    auto* parent = m_scene->add(rectangle({200, 100}, kWhite), {.at = {500, 500}, .scale = 2, .rotation = 90});
    // Seen from the parent's centre (100, 50) the child is 50 up. The scale makes that 100 and the
    // clockwise quarter turn points it to the right: 500 + 100 = 600.
    auto* child = parent->add(std::make_shared<Node>(), {.at = {100, 100}});
    EXPECT_NEAR(child->screenPosition().x, 600, 0.01);
    EXPECT_NEAR(child->screenPosition().y, 500, 0.01);

    auto* layer = m_scene->add(std::make_shared<Layer>(), {.scale = 0.5f});
    EXPECT_EQ(layer->screenBox(), Rect(480, 270, 960, 540));
}

TEST_F(NodeTest, DrawsByZThenArrivalAndKeepsLooksToItself) {
    const auto shade = [](std::uint8_t red) { return rectangle({10, 10}, {red, 0, 0}); };
    // The parent's zero opacity hides only the parent, while the invisible node below takes its
    // child with it. So no 0 and no 9 may turn up.
    auto* parent = m_scene->add(shade(0), {.opacity = 0});
    auto* moved = parent->add(shade(4), {.z = 5});
    parent->add(shade(2), {.z = 1});
    parent->add(shade(3), {.z = 1});
    parent->add(shade(1), {.z = -1});
    parent->add(shade(9), {.visible = false})->add(shade(9));
    // Moving to z 1 counts as a new arrival there, so 4 draws after 2 and 3 although it was added
    // first.
    moved->setZ(1);

    std::vector<int> reds;
    for (const Quad& quad : frame().quads())
        reds.push_back(quad[0].color[0]);
    EXPECT_EQ(reds, (std::vector{1, 2, 3, 4}));
}

TEST_F(NodeTest, SmallPicturesGlowsAndTextShareOneDrawCallWithoutOverlapping) {
    std::vector<Region> regions;
    for (int id = 0; id < 144; ++id) {
        // The three numbers run through 12 * 4 * 3 = 144 pictures without a repeat: id 17 gives
        // m_1_1_2.
        auto* creature = m_scene->add(sprite(format("monster/m_%d_%d_%d.png", id / 12, id / 3 % 4, id % 3)));
        creature->setBlend(id % 2 ? Blend::Additive : Blend::Normal);
        creature->add(text(std::to_string(id), {.outline = 3}));
        const Region mine = creature->texture()->region;
        for (const Region& other : regions) {
            ASSERT_TRUE(mine.left > other.right || other.left > mine.right || mine.top > other.bottom ||
                        other.top > mine.bottom);
        }
        regions.push_back(mine);
    }
    EXPECT_EQ(frame().batches().size(), 1u);
}

TEST_F(NodeTest, MissingAssetsAreReportedOnceAndDrawNothing) {
    for (int i = 0; i < 2; ++i) {
        m_scene->add(sprite("none.png", {0, 0, 10, 10}));
        m_scene->add(label("text", "none.ttf", 30));
    }
    EXPECT_TRUE(frame().quads().empty());
    EXPECT_EQ(missingAssets(), (std::vector<std::string>{"none.png", "none.ttf"}));
}

TEST_F(NodeTest, LabelsMeasureWrapAndShrink) {
    const Size plain = text("one two")->size();
    EXPECT_NEAR(text("one two", {.outline = 5})->width(), plain.width + 10, 0.01);
    EXPECT_EQ(text("one two\none")->size(), Size(plain.width, 2 * plain.height));

    // The box is one unit wider than "one two", so the five words break into three lines. size()
    // is the box and textSize() the lines within it.
    const auto boxed = text("one two one two one", {.box = {plain.width + 1, 500}});
    EXPECT_EQ(boxed->size(), Size(plain.width + 1, 500));
    EXPECT_EQ(boxed->textSize(), Size(plain.width, 3 * plain.height));
    EXPECT_LE(text("unbreakable", {.box = {60, 500}})->textSize().width, 60);
    EXPECT_NEAR(text("one two", {.maxWidth = 50})->width(), 50, 0.01);
}

TEST_F(NodeTest, BrokenUtf8LeavesThePreviousText) {
    const auto word = text("콩");
    // In turn: a three-byte character cut short, a stray continuation byte, an overlong slash, a
    // surrogate half and a byte that UTF-8 never uses.
    for (const char* broken : {"콩\xeb\x8f", "\x80", "\xc0\xaf", "\xed\xa0\x80", "\xff"}) {
        word->setText(broken);
        EXPECT_EQ(word->text(), "콩");
    }
}

TEST_F(NodeTest, ResolutionPoliciesFitTheDesignToTheView) {
    director().setDesignSize({800, 900}, ResolutionPolicy::FixedWidth);
    EXPECT_EQ(director().designSize(), Size(800, 450));
    director().setDesignSize({800, 900}, ResolutionPolicy::FixedHeight);
    EXPECT_EQ(director().designSize(), Size(1600, 900));
    director().setDesignSize({800, 900}, ResolutionPolicy::NoBorder);
    EXPECT_EQ(director().designSize(), Size(800, 900));
    // The 800 units of width fill the view, which then shows only 450 of the 900 units of height,
    // from 225 to 675. Its top right corner is therefore (800, 675).
    EXPECT_EQ(director().toDesign({1, 0}), Vec2(800, 675));
}

TEST_F(NodeTest, AnObserverDroppedDuringAMessageDoesNotHearIt) {
    std::string heard;
    MessageCentre::Subscription second;
    const auto first = messages().observe("a", [&](std::string_view text) {
        heard += text;
        // This runs in the middle of the post, before the second observer has had its turn.
        second.reset();
    });
    second = messages().observe("a", [&](std::string_view) { heard += "late"; });
    messages().post("b", "other");
    messages().post("a", "hello");
    EXPECT_EQ(heard, "hello");
}

} // namespace
