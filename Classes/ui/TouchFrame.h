#pragma once

#include "core/Sounds.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"

#include <functional>
#include <vector>

/// Makes a layer and runs its `init`: the body of every screen's `create`.
template <class T>
engine::Ref<T> createLayer() {
    auto layer = std::make_shared<T>();
    layer->init();
    return layer;
}

inline constexpr float kPressedScale = 1.1f;

/// How a button answers a finger. A null sound is none.
void growButton(engine::Node& button, const char* sound = sfx::kButton, float scale = kPressedScale);
void restoreButton(engine::Node& button);

/// The base of every scene, menu and overlay. It follows one finger at a time; a button grows
/// when that finger presses it, and acts only when the same finger is lifted inside it.
///
/// Most screens only list their buttons with `addButton`. The rest override the steps below.
class TouchFrame : public engine::Layer {
public:
    static constexpr int kNoTouch = -1;

    /// Position plus or minus half the content size, whatever the scale, rotation and anchor.
    static bool isTouchInside(const engine::Node* node, const engine::Touch& touch);
    /// The same for a child of a box that is anchored at its centre.
    static bool isTouchSpriteInside(const engine::Node* box, const engine::Node* button, const engine::Touch& touch);

    void onTouchesBegan(engine::Touches touches) override;
    void onTouchesMoved(engine::Touches touches) override;
    void onTouchesEnded(engine::Touches touches) override;
    void onTouchesCancelled(engine::Touches touches) override;

    engine::Sprite* m_pTouchBtn = nullptr;
    int m_nTouchID = kNoTouch;
    /// A hidden layer still hears every touch; this is what keeps it inert.
    bool m_bTouch = false;

protected:
    struct ButtonOptions {
        /// Asked at the press only. Without it the button is always usable.
        std::function<bool()> usable{};
        /// The box that the button is a child of.
        const engine::Node* box = nullptr;
        float pressedScale = kPressedScale;
        const char* sound = sfx::kButton;
    };

    void onEnter() override { initTouch(); }
    void initTouch() { setTouchMode(engine::TouchMode::AllAtOnce); }

    /// Buttons are tested in the order they were added, and a later hit replaces an earlier one.
    void addButton(engine::Sprite* button, std::function<void()> action);
    void addButton(engine::Sprite* button, std::function<void()> action, ButtonOptions options);
    /// To be called before the buttons' sprites are removed.
    void removeButtons();

    /// Whether the tracked finger may go on and act. If not, its end only forgets it.
    virtual bool takesTouch() const { return m_bTouch; }
    /// Whether a finger that comes down may become the tracked one.
    virtual bool takesNewTouch() const { return takesTouch(); }

    // The steps of the tracked finger. By default they serve the buttons.
    virtual void touchBegan(const engine::Touch& touch);
    virtual void touchMoved(const engine::Touch&) {}
    virtual void touchEnded(const engine::Touch& touch);
    virtual void touchCancelled();
    /// The tracked finger is forgotten, because a finger left while `takesTouch` was false. By default a
    /// listed button that it pressed shrinks back; a screen that presses widgets of its own puts those back.
    virtual void touchRefused();

    /// Grows the button and makes it the pressed one.
    void press(engine::Sprite* button, const char* sound = sfx::kButton, float scale = kPressedScale);
    void forgetTouch();

private:
    struct Button {
        engine::Sprite* sprite;
        std::function<void()> action;
        ButtonOptions options;

        bool contains(const engine::Touch& touch) const;
    };

    const engine::Touch* trackedAmong(engine::Touches touches) const;
    void finishTouch(engine::Touches touches, bool cancelled);

    std::vector<Button> m_buttons;
};
