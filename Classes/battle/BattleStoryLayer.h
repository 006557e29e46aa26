#pragma once

#include "core/Translation.h"
#include "ui/TouchFrame.h"
#include "ui/Typewriter.h"

#include <span>

class BattleScene;

/// The doctor's few words after an area's last round has been won for the first time.
/// A tap completes the page or turns it, and after the last the victory screen opens.
class BattleStoryLayer : public TouchFrame, public Typewriter {
public:
    /// The only dialogue there is.
    static constexpr int kAreaStory = 0;

    enum class State { Idle, Telling };

    static engine::Ref<BattleStoryLayer> create() { return createLayer<BattleStoryLayer>(); }
    void init();
    void release();

    void startBattleStory(int story);

    State m_nState = State::Idle;
    int m_nStoryID = kAreaStory;
    int m_nPage = 0;
    int m_nPageMax = 0;
    /// The typewriter's progress.
    float& m_fDelay = m_fTextDelay;
    int& m_nTextPos = m_nTextLen;

private:
    BattleScene& battle() const;
    std::span<const Translation> pages() const;

    void mainRoop(float dt);
    void startTextBox();
    void startTextBoxEnd() { m_bTouch = true; }
    /// Starts typing page `m_nPage`.
    void setText();
    void nextTextStart();
    void endTextBox();
    void endTextBoxEnd() { endBattleStory(); }
    void endBattleStory();

    void touchEnded(const engine::Touch& touch) override;
};
