#pragma once

#include "core/Codes.h"
#include "engine/Label.h"
#include "ui/SceneFrame.h"

class PopupLayer;
class TutoLayer;

/// The island on which every battle starts. It reveals what victories have opened, unlocks the
/// modes, pays the star rewards and, zoomed into an area, offers that area's five rounds.
class WmapScene : public SceneFrame {
public:
    static engine::Ref<engine::Scene> createScene() { return sceneWith<WmapScene>(); }
    static engine::Ref<WmapScene> create() { return createLayer<WmapScene>(); }
    void init();

    void modeChange(int mode);
    void zoomInStage(int area);
    void zoomOutStage();
    void changeAutoPlay();
    void startBattle(int round);
    void getStarReward(int index);

    void onKeyReleased(engine::Key key) override;

    PopupLayer* m_pPopupLayer = nullptr;
    TutoLayer* m_pTutoLayer = nullptr;
    std::array<engine::Sprite*, kModeCount> m_aMap{};
    /// Null for an area that has not been opened.
    Grid<engine::Sprite*, kModeCount, kAreaCount> m_aAreaBtn{};
    engine::Sprite* m_pBackBtn = nullptr;
    engine::Sprite* m_pNameBox = nullptr;
    engine::Label* m_pNameLabel = nullptr;
    std::array<engine::Sprite*, kRoundCount> m_aRoundBtn{};
    /// Visible while the round is locked.
    std::array<engine::Sprite*, kRoundCount> m_aRoundLock{};
    /// Right, left and top, in the order in which they light up.
    Grid<engine::Sprite*, kRoundCount, kMaxStars> m_aRoundStar{};
    engine::Sprite* m_pAutoPlayBtn = nullptr;
    engine::Label* m_pAutoPlayTitle = nullptr;
    engine::Label* m_pAutoPlayLabel = nullptr;
    std::array<engine::Sprite*, kStarRewardCount> m_aStarBox{};
    std::array<engine::Sprite*, kStarRewardCount> m_aStarBoxStar{};
    std::array<engine::Label*, kStarRewardCount> m_aStarBoxLabel{};
    std::array<engine::Sprite*, kStarRewardCount> m_aStarBoxCheck{};
    std::array<engine::Sprite*, kModeCount> m_aModeBtn{};
    std::array<engine::Label*, kModeCount> m_aModeLabel{};
    bool m_bZoom = false;
    int m_nZoomArea = 0;

private:
    enum Z { ZIsland, ZNameBox, ZButton, ZPopup = 4, ZBanner, ZBannerText, ZTutorial };

    // The island: WmapScene.cpp.
    void initData();
    void initImg();
    void initLayer();
    void initSound();
    void checkTuto();
    /// Returns whether an area is being revealed.
    bool buildAreaButtons();
    void buildAreaButton(int mode, int area);
    void buildModeButtons();
    void paintModeButton(int mode, bool current);
    void showOverview(bool shown);
    void chooseMode(int mode);
    void modeChangeEnd() { m_bTouch = true; }
    void goBack();

    void announceProgress(bool newArea);
    void showBand();
    void showSkull();
    void showBannerText(int slot, engine::Color color, float delay, std::function<void()> atEnd);
    void newSoundPlay();
    void newActionEnd(int mode);
    void newHardActionEnd() { enterUnlockedMode(MapMode::Hard); }
    void newMasterActionEnd() { enterUnlockedMode(MapMode::Master); }
    void enterUnlockedMode(int mode);

    void mainRoop(float) override { roopEnd(); }
    void release() override;
    bool takesTouch() const override;

    // The zoomed area: WmapSceneArea.cpp.
    void buildAreaPanel();
    void buildRoundButton(int round);
    void buildAutoPlaySwitch();
    void buildStarBox(int index);
    void zoomInEnd();
    void zoomOutEnd();
    void showAreaPanel(bool shown);
    void setRound(int round);
    void setAutoPlay();
    void setStarReward(int index);

    // The star boxes pulse, so they are pressed without growing.
    void touchBegan(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled() override;
};
