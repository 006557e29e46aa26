// Where the ranch starts the tutorial's chapters and reports to them.

#include "ranch/FarmScene.h"

#include "tutorial/TutoLayer.h"
#include "ui/Ui.h"

using namespace engine;

void FarmScene::checkTuto() {
    if (g_GData->m_nTutoStep < kTutorialFinished)
        startTutorialStep(g_GData->m_nTutoStep);
}

void FarmScene::checkTutoGym() {
    if (!g_GData->m_bTutoGym && g_GData->m_nLv >= kGymLevel)
        startTutorialStep(TutoStep::Gym);
}

void FarmScene::checkTutoRuby() {
    if (!g_GData->m_bTutoRuby && g_GData->m_nLv >= kRubyLevel)
        startTutorialStep(TutoStep::Ruby);
}

void FarmScene::checkTutoTrans(int kind) {
    if (!g_GData->m_bTutoTrans && kind >= kBookKindCount)
        startTutorialStep(TutoStep::Transcendence);
}

void FarmScene::startTutorialStep(int step) {
    if (g_GData->m_bTutoOn)
        return;
    // The ranch ignores the finger from here on, so it could never drop the creature.
    cancelMT();
    if (!m_pTuto)
        m_pTuto = add(TutoLayer::create(), {.z = RanchZ::Tutorial});
    m_pTuto->startTuto(step);
}

void FarmScene::reportToTutorial(int source) {
    if (g_GData->m_bTutoOn && m_pTuto)
        m_pTuto->saveTutoSrcIn(source);
}

bool FarmScene::isLateChapterRunning() const {
    return g_GData->m_bTutoOn && m_pTuto && m_pTuto->m_nStep >= TutoStep::Gym;
}

void FarmScene::releaseTutorial() {
    if (m_pTuto)
        m_pTuto->release();
}
