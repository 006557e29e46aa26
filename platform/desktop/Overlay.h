#pragma once

#include "common/SqliteStore.h"
#include "engine/DrawList.h"
#include "engine/Label.h"

namespace platform {

/// What the host itself shows over the game: the break that stands in for a rewarded video, and
/// notices about the save. It is never on stage, so it goes on while the game stands still.
class Overlay : private engine::Node {
public:
    /// `language` is a `Language`.
    void startBreak(int language);
    bool isInBreak() const { return m_break != nullptr; }
    bool isBreakOver() const { return isInBreak() && m_breakSteps <= 0; }
    void endBreak();

    /// A notice goes by itself after a while.
    void showNotice(const SaveNotice& notice, int language);
    bool showsNotice() const { return m_notice != nullptr; }

    void step();
    /// Call it before `Runtime::prepareFrame`, which uploads the glyphs that it has asked for.
    const engine::DrawList& prepareFrame();

private:
    void showBreakProgress();

    engine::Node* m_break = nullptr;
    engine::Node* m_bar = nullptr;
    engine::Label* m_countdown = nullptr;
    int m_breakSteps = 0;
    engine::Node* m_notice = nullptr;
    int m_noticeSteps = 0;
    engine::DrawList m_list;
};

} // namespace platform
