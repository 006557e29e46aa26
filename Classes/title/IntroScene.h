#pragma once

#include "core/TextDataClass.h"
#include "ui/SceneFrame.h"
#include "ui/Typewriter.h"

/// The doctor's five-page opening story, shown until it has been read to the end once.
class IntroScene : public SceneFrame, public Typewriter {
public:
    static engine::Ref<engine::Scene> createScene() { return sceneWith<IntroScene>(); }
    static engine::Ref<IntroScene> create() { return createLayer<IntroScene>(); }
    void init();

    engine::Sprite* m_pBg = nullptr;
    int m_nTextSlot = Text::FirstIntroPage;

private:
    void initImg();
    void initSound();

    void mainRoop(float dt) override;
    void touchEnded(const engine::Touch& touch) override;
    void nextTextStart();
};
