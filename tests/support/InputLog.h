/*
 * Turns touches, key releases and notifications into lines of text in one list, in the order they
 * arrive, so that a test can compare the whole sequence. Of several touches in one call, only the
 * first is noted.
 */
#pragma once

#include "core/Messages.h"
#include "engine/Engine.h"

/// A layer that writes down all the input and the notifications that reach it.
class InputLog : public engine::Layer {
public:
    InputLog() { setTouchMode(engine::TouchMode::AllAtOnce); }

    void onTouchesBegan(engine::Touches touches) override { note("began", touches[0]); }
    void onTouchesMoved(engine::Touches touches) override { note("moved", touches[0]); }
    void onTouchesEnded(engine::Touches touches) override { note("ended", touches[0]); }
    void onTouchesCancelled(engine::Touches touches) override { note("cancelled", touches[0]); }
    void onKeyReleased(engine::Key) override { m_heard.push_back("back"); }

    std::vector<std::string> m_heard;

private:
    void note(const char* what, engine::Touch touch) {
        // Touch 0 at (960, 540.5) gives "began 0 960 540.5".
        m_heard.push_back(engine::format("%s %d %g %g", what, touch.id, touch.at.x, touch.at.y));
    }

    // Declared after m_heard, so the list outlives the subscription that fills it.
    engine::MessageCentre::Subscription m_messages =
        engine::messages().observe(msg::kNotification, [this](std::string_view text) { m_heard.emplace_back(text); });
};
