#pragma once

#include "menus/BookInLayer.h"
#include "menus/ListPanel.h"

/// The creature book. It shows either the list of all lines, or one line with its three grades and
/// the reward for finding them all.
class BookLayer : public ListPanel {
public:
    static engine::Ref<BookLayer> create() { return createLayer<BookLayer>(); }

    BookInLayer& list() const { return static_cast<BookInLayer&>(*m_pScroll->content()); }
    /// Also refreshes a line that was left open.
    void setScrollList() override;

    /// Shows a `bookLine` in place of the list, or of the line that is open.
    void openMonInfo(int line);
    void closeMonInfo();
    /// Takes the open line's reward, if it waits.
    void getMonInfoCash();

    engine::Sprite* m_pTypeIcon = nullptr;
    engine::Label* m_pNameLabel = nullptr;
    /// The pictures of the three grades; null while no line is open.
    std::array<engine::Sprite*, kGradeCount> m_aStage{};
    std::array<engine::Label*, kGradeCount> m_aRankLabel{};
    engine::SpriteBatch* m_pQMarkBatch = nullptr;
    engine::Sprite* m_pRewardIcon = nullptr;
    engine::Label* m_pRewardLabel = nullptr;
    engine::Sprite* m_pRewardBtn = nullptr;
    engine::Label* m_pRewardBtnLabel = nullptr;
    bool m_bMonInfo = false;
    int m_nMonInfo = 0;

private:
    void initImg() override;
    void buildLineView();
    void showLineView(bool shown);
    void fillLineView();
    void addStage(int kind, int type, int grade);
    void removeStages();
};
