#pragma once

#include "ranch/FarmScene.h"
#include "ranch/RanchSave.h"
#include "support/TutorialTest.h"
#include "ui/Ui.h"

#include <algorithm>

/// Puts the tutorial's player on a ranch of the test's choosing.
class TutorialScenes : public TutorialTest {
protected:
    FarmScene& ranch() const { return *find<FarmScene>(); }

    /// Starts the game again from what is stored.
    void restart() {
        boot();
        enter<FarmScene>();
    }

    void startNewGame(unsigned seed = 1, int language = Language::English) {
        quit();
        m_store.reopen({});
        m_stepsMet.clear();
        m_options.seed = seed;
        prepare(SaveKey::Language, language);
        restart();
    }

    /// Starts from a save that has this progress and these creatures on the ranch.
    void startAt(int progress, const std::vector<int>& creatures = {}) {
        quit();
        m_stepsMet.clear();
        prepare(SaveKey::TutoStep, progress);
        boot();
        saveRanchIds(creatures);
        restart();
    }

    bool met(int step) const { return std::ranges::count(m_stepsMet, step) > 0; }
    engine::Sprite& hand() const { return *overlay()->m_pGuide; }
};
