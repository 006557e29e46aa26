#pragma once

#include "engine/MessageCentre.h"
#include "ui/SceneFrame.h"

#include <memory>
#include <string_view>

class BattleBGClass;
class BattleDataClass;
class BattleFailedLayer;
class BattleMonsterClass;
class BattlePauseLayer;
class BattleResultLayer;
class BattleStoryLayer;
class BattleUiClass;
class TutoLayer;

enum class BattleState {
    Entrance,
    Standby, ///< The gauges fill.
    Attack,  ///< One attack and its defender's reaction run.
    WaveCleared,
    Won,
    Lost,
};

/// One round of the world map, fought by the team against its waves of enemies. The scene owns the
/// battle's parts, takes the turns, stores a victory's gains and leads on to the next scene.
class BattleScene : public SceneFrame {
public:
    /// The battles of one run of auto retry.
    static constexpr int kAutoRetryLimit = 30;

    static engine::Ref<engine::Scene> createScene() { return sceneWith<BattleScene>(); }
    static engine::Ref<BattleScene> create() { return createLayer<BattleScene>(); }

    BattleScene();
    ~BattleScene() override;
    void init();

    // The course of the battle.

    void set_BattleStart() { set_StandbyState(); }
    void set_StandbyState() { m_nBattleState = BattleState::Standby; }
    /// A wave is cleared: on to the next, or after the last the victory.
    void set_BattleClear();
    void set_BattleFailed();
    void initNextStage();
    /// Flips the option. The battle follows in its next standby frame.
    void changeSpeed();
    void setQuestData(int type, int value);

    // Overlays.

    void openResult();
    void openFailed();
    void openPause();
    void startStory(int story);
    /// Freezes the battle and starts the step, unless one is running or the tutorial is over.
    void checkTuto(int step);

    // Exits. Only the first request counts.

    void battleQuit();
    void battleRetry() { requestExit(SceneCode::Battle); }
    void battleNext();
    void battleFarm() { requestExit(SceneCode::Ranch); }

    /// The hit test for a combatant, which stands on its position.
    static bool isTouchInMonster(const engine::Node* sprite, const engine::Touch& touch);
    void onKeyReleased(engine::Key key) override;

    std::unique_ptr<BattleDataClass> m_pBattleData;
    std::unique_ptr<BattleMonsterClass> m_pBattleMonster;
    std::unique_ptr<BattleBGClass> m_pBattleBG;
    std::unique_ptr<BattleUiClass> m_pBattleUi;
    BattleResultLayer* m_pResultLayer = nullptr;
    BattlePauseLayer* m_pPauseLayer = nullptr;
    BattleFailedLayer* m_pFailedLayer = nullptr;
    BattleStoryLayer* m_pStoryLayer = nullptr; ///< Made on first use.
    TutoLayer* m_pTutoLayer = nullptr;         ///< Made on first use; marks a tutorial battle.

    BattleState m_nBattleState = BattleState::Entrance;
    bool m_bSpeedChange = false;
    float m_fGageSpeed = 1;
    /// The unit of time of the battle's animations, in seconds.
    float m_fActionTime = 1;
    /// Stops the turns and the clock. Animations that are under way run to their ends.
    bool m_bPause = false;
    bool m_bResult = false; ///< The victory or the defeat screen is open.
    bool m_bStory = false;

private:
    void initData();
    void initImg();
    void initLayer();
    void initSound();
    void release() override;

    void mainRoop(float dt) override;
    void roopStandby(float dt);
    void roopCheckTurnEnd();
    void applySpeed();
    bool startDueAttack();
    void fillGauges(float dt);

    void storeGains();
    void rewardNewLevel();
    void endFighting(const char* jingle);
    void requestExit(SceneCode next);
    void doNotification(std::string_view text);

    // The retry box takes touches even while the rest of the scene does not.
    bool takesTouch() const override { return true; }
    bool takesNewTouch() const override { return !isLeaving() && !m_bPause; }
    void touchBegan(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    bool isFullTouchMode() const;
    void pressRetryBox(const engine::Touch& touch);
    void pickEnemy(const engine::Touch& touch);
    void backOnEndScreen();

    engine::MessageCentre::Subscription m_notifications;
};
