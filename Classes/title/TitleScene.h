#pragma once

#include "engine/Label.h"
#include "ui/SceneFrame.h"

#include <string>
#include <vector>

/// The first scene of every start: the maker's logo, then the title art, behind which the game's
/// pictures are loaded one a frame. A tap then leads to the opening story or the ranch.
class TitleScene : public SceneFrame {
public:
    static engine::Ref<engine::Scene> createScene() { return sceneWith<TitleScene>(); }
    static engine::Ref<TitleScene> create() { return createLayer<TitleScene>(); }
    void init();

    engine::Sprite* m_pLogoBg = nullptr;
    engine::Sprite* m_pSky = nullptr;
    engine::Sprite* m_pTitleBg = nullptr;
    engine::Sprite* m_pTitleText = nullptr;
    engine::Sprite* m_pGaugeBack = nullptr;
    engine::Sprite* m_pGauge = nullptr;
    engine::Label* m_pLoadingLabel = nullptr;
    engine::Label* m_pTouchLabel = nullptr;
    engine::Label* m_pCautionLabel = nullptr;
    engine::Label* m_pNoticeLabel = nullptr;
    int m_nLoadIndex = 0;
    bool m_bReady = false;
    bool m_bLoadOn = false;

private:
    void initData();
    void initImg();
    void initSound();
    void buildLogo();
    void buildLandscape();
    void buildClouds();
    void buildCreatures();
    void buildEggs();
    void buildGaugeAndLabels();

    void cLogoSound();
    void cLogoEnd();
    void textActionEnd() { m_bLoadOn = true; }
    void driftCloud(engine::Sprite* cloud, float seconds);
    void cloudMoveEnd(engine::Sprite* cloud);

    void mainRoop(float dt) override;
    void roopResLoad();
    void setReady();

    void touchEnded(const engine::Touch& touch) override;
    void release() override;

    std::vector<std::string> m_preloadList;
};
