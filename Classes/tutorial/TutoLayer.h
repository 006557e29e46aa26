#pragma once

#include "tutorial/TutoScript.h"
#include "ui/TouchFrame.h"
#include "ui/Typewriter.h"

class BattleScene;
class FarmScene;
class WmapScene;

/// The overlay that leads the player through the steps of TutoScript.cpp. While one runs, `m_bTutoOn`
/// keeps the scene and its menus from taking touches, and the overlay works their widgets in their place.
class TutoLayer : public TouchFrame, public Typewriter {
public:
    static constexpr int kNoBookLine = -1;

    static engine::Ref<TutoLayer> create() { return createLayer<TutoLayer>(); }
    void init();
    /// Also ends the running step, so that the next scene takes its input.
    void release();

    /// The overlay must already be a child of the scene that the step belongs to.
    void startTuto(int step);
    /// Saves the progress if the running step was waiting for this `TutoSource`.
    void saveTutoSrcIn(int source);
    /// Counts the battle as fought, or the player would be led into the same defeat for ever.
    void battleLost();
    /// Whether the world map and the battle still have their steps to start.
    static bool isExpeditionDue();

    // The parent, for the steps of that scene.
    FarmScene& ranch() const;
    WmapScene& worldMap() const;
    BattleScene& battle() const;

    int m_nStep = 0;
    TutoKind m_nMode = TutoKind::None;
    int m_nPage = 0;
    int m_nPageMax = 0;
    engine::Sprite* m_pGuide = nullptr; ///< The guide hand; null while there is none.
    bool m_bTouchMonster = false;       ///< A creature is being dragged.
    int m_nBookLine = kNoBookLine;      ///< The first line of the book whose reward waits.

private:
    enum Z { ZRipple, ZGuide, ZTextBox };
    static constexpr int kFollowingStep = -1;
    /// The hand is drawn larger while it is off the glass.
    static constexpr float kLiftedGuideScale = 1.5f;

    // The machine: TutoLayer.cpp.
    void initData();
    /// Every picture belongs to a step.
    void initImg() {}
    const TutoStepInfo& script() const { return m_pDetour ? *m_pDetour : *findTutoStep(m_nStep); }
    void mainRoop(float dt);
    /// Starts the waiting step again, which then finds its detour.
    void interrupt();
    void endTuto();
    /// Leaves out a step that has nothing to work on, as if it had been done.
    void passOver();
    void battleTarget();

    void saveOn(int trigger);
    void saveProgress();
    void saveTuto(bool flush, int value = kFollowingStep);
    void saveTutoGym();
    void saveTutoRuby();
    void saveTutoTrans();

    void touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled() override;

    void addGuide();
    void removeGuide();

    // Text steps: TutoLayerText.cpp.
    void startTextBox();
    void startTextBoxEnd() { m_bTouch = true; }
    void setText();
    void nextTextStart();
    void endTextBox();
    void endTextBoxEnd() { endTuto(); }

    // Touch steps: TutoLayerTouch.cpp.
    void startTouchMode();
    void followTarget();
    void touchActionTouch();
    void pressTarget(const engine::Touch& touch);
    void releaseTarget(const engine::Touch& touch);
    void letGoOfTarget();
    void choose(const TutoChoice& choice);
    void endTouchMode();
    void endTouchMoneEnd() { endTuto(); }

    // Drag steps: TutoLayerDrag.cpp.
    void startDragMode();
    void setDragGuide();
    void pickUpCreature(const engine::Touch& touch);
    void dropCreature(const engine::Touch& touch);
    void putCreatureBack();
    void endDragMode();
    void endDragModeEnd() { endTuto(); }

    /// Runs in place of step `m_nStep` until the popup in that step's way is closed.
    const TutoStepInfo* m_pDetour = nullptr;
    engine::Handle m_fightTimer;
};
