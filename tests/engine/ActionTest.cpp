/*
 * Tests actions, the timed changes and callbacks that run on scene nodes, by stepping the host
 * frame by frame at 60 frames a second. Each test starts with an empty scene and one node.
 * Positions show how far an action has come, and `m_notes` collects a letter for every callback,
 * so that order, number and absence of calls can be compared as one string.
 */
#include "support/HostTest.h"

using namespace engine;

namespace {

class ActionTest : public HostTest {
protected:
    void SetUp() override {
        m_scene = &launchEmpty();
        m_node = addNode();
    }

    Node* addNode() { return m_scene->add(std::make_shared<Node>()); }
    // The callback writes to the fixture, so its action must not run after the test has ended.
    Action note(char mark) {
        return call([this, mark] { m_notes += mark; });
    }

    Scene* m_scene = nullptr;
    Node* m_node = nullptr;
    std::string m_notes;
};

TEST_F(ActionTest, MovesAndJumpsAddUp) {
    // The three run at once and must add their changes rather than overwrite the position. After
    // half a second the jump is at its peak, so y is 80 + 10; at the end it is back at 0 and the
    // 10 remains.
    m_node->run(moveTo(1, {600, 0}));
    m_node->run(jumpBy(1, {0, 0}, 80));
    m_node->run(moveBy(0.25f, {0, 10}));
    step(30);
    EXPECT_NEAR(m_node->x(), 300, 0.01);
    EXPECT_NEAR(m_node->y(), 90, 0.01);
    step(30);
    EXPECT_NEAR(m_node->x(), 600, 0.01);
    EXPECT_NEAR(m_node->y(), 10, 0.01);
    EXPECT_FALSE(m_node->hasActions());
}

TEST_F(ActionTest, RotatesTheShortWay) {
    m_node->setRotation(350);
    // From 350 to 10 the short way is 20 degrees forward, so halfway the angle is 360, which reads
    // as 0. The long way would pass through 180.
    m_node->run(rotateTo(1, 10));
    step(30);
    EXPECT_NEAR(m_node->rotation(), 0, 0.01);
}

TEST_F(ActionTest, SequencesLoseNoTimeAndRunEachCallbackOnce) {
    // The waits are far shorter than a frame, so the time left over from one step must pass to the
    // next for all four letters to arrive in a single frame.
    m_node->run(sequence(note('a'), wait(0.001f), note('b'), together(note('c'), wait(0.001f)), note('d')));
    step();
    EXPECT_EQ(m_notes, "abcd");

    // Each step ends between two frames.
    m_node->run(sequence(repeat(40, wait(0.025f)), note('e')));
    step(59);
    EXPECT_EQ(m_notes, "abcd");
    step();
    EXPECT_EQ(m_notes, "abcde");

    m_notes.clear();
    m_node->run(forever(sequence(wait(0.01f), note('x'))));
    // Ten seconds hold 1000 rounds of 0.01 seconds, so some frames have to run the callback twice.
    step(600);
    EXPECT_EQ(m_notes.size(), 1000u);
}

TEST_F(ActionTest, ACallbackRunsOnceUnderACurveThatStartsBackwards) {
    // This curve first goes below zero and then rises through the start again, which must not
    // trigger the first callback a second time.
    m_node->run(backIn(sequence(note('a'), wait(1), note('b'))));
    step(60);
    EXPECT_EQ(m_notes, "ab");
}

TEST_F(ActionTest, ActionsEndingTogetherRunInStartOrderAndBeforeTimers) {
    Node* other = addNode();
    // The timer is set first and is due in the same frame, yet it comes last. The letters follow
    // the order in which the actions were started, although they alternate between two nodes.
    m_node->after(0.1f, [this] { m_notes += 't'; });
    other->run(sequence(wait(0.1f), note('a')));
    m_node->run(sequence(wait(0.1f), note('b')));
    other->run(sequence(wait(0.1f), note('c')));
    step(6);
    EXPECT_EQ(m_notes, "abct");
}

TEST_F(ActionTest, CurvesPassThroughKnownPointsAndEndExactly) {
    // One action serves as the template for all the curves, so running it must not leave progress
    // behind in it.
    const Action slide = moveTo(1, {100, 0});
    const struct {
        Action action;
        int frame;
        float x;
    } cases[] = {{sineIn(slide), 30, 29.29f},     {sineOut(slide), 30, 70.71f},     {sineInOut(slide), 15, 14.64f},
                 {expoIn(slide), 30, 3.125f},     {expoOut(slide), 30, 96.875f},    {backIn(slide), 30, -8.77f},
                 {backOut(slide), 30, 108.77f},   {bounceOut(slide), 30, 76.56f},   {bounceOut(slide), 57, 98.45f},
                 {elasticOut(slide), 9, 135.36f}, {elasticInOut(slide), 30, 50.0f}, {easeIn(slide, 2), 30, 25.0f},
                 {easeOut(slide, 2), 30, 75.0f}};
    for (const auto& [action, frame, x] : cases) {
        Node* node = addNode();
        node->run(action);
        step(frame);
        EXPECT_NEAR(node->x(), x, 0.02);
        step(60 - frame);
        // Compared exactly, unlike the values on the way: rounding in a curve must not leave a
        // node slightly off its target.
        EXPECT_EQ(node->x(), 100);
    }
}

TEST_F(ActionTest, ACallbackMayDoAnything) {
    // The deeds change the very lists that are being run through, up to adding a hundred nodes in
    // one callback. Replacing the scene has to come last, since `addNode` still uses the old one.
    const std::function<void(Node*)> deeds[] = {
        [](Node* node) { node->remove(); },
        [](Node* node) { node->stopActions(); },
        [this](Node*) { m_scene->removeChildren(); },
        [this](Node* node) {
            node->stopActions();
            for (int i = 0; i < 100; ++i)
                addNode()->run(removeSelf());
        },
        [](Node*) { director().runScene(std::make_shared<Scene>()); },
    };
    for (const auto& deed : deeds) {
        Node* node = addNode();
        Handle first = node->run(sequence(wait(0.1f), call([&] { deed(node); }), wait(0.01f), note('a')));
        // This ends in the same frame as the deed and was started later, so it must be dropped
        // even though it is already due.
        node->run(sequence(wait(0.1f), note('b')));
        step(20);
        EXPECT_FALSE(first.isRunning());
        // The handle outlives its action, and perhaps the node too, and stopping it again must do
        // no harm.
        first.stop();
    }
    EXPECT_EQ(m_notes, "");
}

TEST_F(ActionTest, NothingRunsOffStageOrPausedButHiddenNodesRun) {
    auto node = std::make_shared<Node>();
    node->setVisible(false);
    node->run(moveBy(1, {60, 0}));
    node->everyFrame([this](float) { m_notes += 't'; });
    // Time spent off stage is not made up later: the node starts from 0 when it is added.
    step(10);
    m_node->add(node);
    step(2);
    // This holds the movement but not the per-frame callback. The movement runs for 2 + 1 frames
    // at one unit each, while the callback counts 2 + 3 + 1 = 6.
    node->pauseActions();
    step(3);
    node->resumeActions();
    step(1);
    EXPECT_NEAR(node->x(), 3, 0.01);
    EXPECT_EQ(m_notes.size(), 6u);

    // Removal ends them for the whole subtree, even if it comes back.
    const auto parent = m_node->shared_from_this();
    parent->remove();
    m_scene->add(parent);
    step(5);
    EXPECT_NEAR(node->x(), 3, 0.01);
    EXPECT_EQ(m_notes.size(), 6u);
}

TEST_F(ActionTest, AnimationShowsEachCellInTurn) {
    auto* sheet = m_scene->add(sprite("farmui/bombeff.png"));
    sheet->run(animate(0.1f, sheetCells({256, 256}, 4, 8)));
    // At 0.1 seconds a cell, 33 frames or 0.55 seconds reach cell 5, which is column 1 of row 1 in
    // a sheet of four columns. The eighth cell, at column 3 of that row, then stays on after the
    // animation has ended.
    step(33);
    EXPECT_EQ(sheet->textureRect(), Rect(256, 256, 256, 256));
    step(60);
    EXPECT_EQ(sheet->textureRect(), Rect(768, 256, 256, 256));
    EXPECT_EQ(sheet->size(), Size(256, 256));
}

} // namespace
