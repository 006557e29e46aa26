/*
 * Plays fingers, the back key and trips to the background, and checks which layers hear of them
 * and in what order. The ears of a test write into the fixture's one string, so the order of the
 * notes is the order of delivery. Reading it through heard() also empties it, so a check covers
 * only what came since the last reading.
 */
#include "support/HostTest.h"

using namespace engine;

namespace {

/// Notes its name and then b, m, e, c or k for everything that it hears.
class Ear : public Layer {
public:
    Ear(std::string& notes, char name, TouchMode mode) : m_notes(notes), m_name(name) { setTouchMode(mode); }

    bool onTouchBegan(const Touch&) override { return note('b'); }
    void onTouchMoved(const Touch&) override { note('m'); }
    void onTouchEnded(const Touch&) override { note('e'); }
    void onTouchesBegan(Touches) override { note('b'); }
    void onTouchesEnded(Touches) override { note('e'); }
    void onTouchesCancelled(Touches) override { note('c'); }
    void onKeyReleased(Key) override { note('k'); }

private:
    bool note(char event) {
        m_notes += {m_name, event, ' '};
        return true;
    }

    std::string& m_notes;
    char m_name;
};

class InputTest : public HostTest {
protected:
    void SetUp() override { m_scene = &launchEmpty(); }

    Ref<Ear> ear(char name, TouchMode mode) { return std::make_shared<Ear>(m_notes, name, mode); }
    std::string heard() { return std::exchange(m_notes, {}); }

    // The content is 2000 high in a window of 600, so the top offset is 600 - 2000 = -1400, which
    // is also where the list starts. On the screen the list covers x 100 to 500 and y 100 to 700.
    ScrollView* addList() {
        auto content = ear('C', TouchMode::OneByOne);
        content->setSize({400, 2000});
        m_scene->add(ear('A', TouchMode::AllAtOnce));
        return m_scene->add(std::make_shared<ScrollView>(Size{400, 600}, content), {.at = {100, 100}});
    }

    Scene* m_scene = nullptr;
    std::string m_notes;
};

TEST_F(InputTest, OneByOneListenersComeFirstAndTopmostFirst) {
    // A hears although it is invisible, and the child C comes before its parent B. D comes first
    // in spite of its lower z.
    m_scene->add(ear('A', TouchMode::AllAtOnce), {.z = 5, .visible = false});
    m_scene->add(ear('B', TouchMode::AllAtOnce))->add(ear('C', TouchMode::AllAtOnce));
    m_scene->add(ear('D', TouchMode::OneByOne), {.z = -1});
    tap({5, 5});
    EXPECT_EQ(heard(), "Db Ab Cb Bb De Ae Ce Be ");

    m_scene->add(ear('S', TouchMode::Swallowing));
    tap({5, 5});
    EXPECT_EQ(heard(), "Sb Se ");
}

TEST_F(InputTest, AFadeDeliversNothingAndForgetsTheFingersThatWereDown) {
    m_scene->add(ear('O', TouchMode::AllAtOnce));
    press({5, 5}, 1);
    press({5, 5}, 2);
    heard();
    auto next = std::make_shared<Scene>();
    next->add(ear('N', TouchMode::AllAtOnce));
    director().fadeToScene(next, 1);

    lift({5, 5}, 1);
    press({5, 5}, 3);
    back();
    EXPECT_EQ(director().shownScene(), m_scene);
    step(58);
    EXPECT_TRUE(director().isFading());
    step();
    // Finger 2 went down before the fade and finger 3 during it, so neither scene hears them lift.
    lift({5, 5}, 2);
    lift({5, 5}, 3);
    EXPECT_EQ(heard(), "");
    tap({5, 5});
    back();
    EXPECT_EQ(heard(), "Nb Ne Nk ");
}

TEST_F(InputTest, GoingToTheBackgroundCancelsTouchesAndFlushes) {
    m_scene->add(ear('A', TouchMode::AllAtOnce));
    press({5, 5});
    store().setInt("key", 7);
    background();
    tap({5, 5});
    EXPECT_EQ(heard(), "Ab Ac ");
    kill();
    // Nothing above flushes by hand, so the 7 can only outlive the kill through the flush that
    // going to the background makes.
    launchEmpty();
    EXPECT_EQ(store().getInt("key"), 7);
}

TEST_F(InputTest, AListSwallowsTouchesAfterItsContentHasHeardThem) {
    ScrollView* list = addList();
    tap({200, 200});
    EXPECT_EQ(heard(), "Cb Ce ");
    tap({900, 200});
    EXPECT_EQ(heard(), "Cb Ab Ce Ae ");
    list->setTouchEnabled(false);
    drag({200, 200}, {200, 500});
    EXPECT_EQ(list->offset(), -1400);
}

TEST_F(InputTest, AListFollowsTheFingerCoastsAndBouncesBack) {
    ScrollView* list = addList();
    press({200, 200});
    moveFinger({200, 500});
    // The finger rests for 30 frames before it lifts, so its speed is gone and the list stays at
    // -1400 + 300 = -1100.
    step(30);
    lift({200, 500});
    step(30);
    EXPECT_NEAR(list->offset(), -1100, 0.01) << "a resting finger throws nothing";

    drag({200, 200}, {200, 400});
    step(120);
    // The drag alone gives -1100 + 200 = -900, so more than 200 must come from coasting.
    EXPECT_GT(list->offset(), -700);

    list->setOffset(list->topOffset());
    drag({200, 600}, {200, 200});
    EXPECT_LT(list->offset(), -1450);
    step(60);
    EXPECT_EQ(list->offset(), -1400);
}

} // namespace
