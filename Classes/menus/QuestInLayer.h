#pragma once

#include "core/Codes.h"
#include "engine/Label.h"
#include "menus/ScrollList.h"

/// The list of quests: a row for each, with its progress, its reward and the button that claims it.
class QuestInLayer : public ScrollList {
public:
    static engine::Ref<QuestInLayer> create() { return createLayer<QuestInLayer>(); }

    void setBox() override;

    // The children of each batch are tagged with their `QuestKind`.
    engine::SpriteBatch* m_pBoxBatch = nullptr;
    std::array<engine::Label*, kQuestCount> m_aNameLabel{};
    std::array<engine::Label*, kQuestCount> m_aProgressLabel{};
    engine::SpriteBatch* m_pRBoxBatch = nullptr;
    engine::SpriteBatch* m_pRIconBatch = nullptr;
    std::array<engine::Label*, kQuestCount> m_aRewardLabel{};
    engine::SpriteBatch* m_pBtnBatch = nullptr;
    /// Their tags tell whether the reward can be claimed.
    std::array<engine::Label*, kQuestCount> m_aBtnLabel{};

private:
    void initData() override;
    void initImg() override;
    void addRow(int quest);
    void setRow(int quest);

    bool takesTouch() const override;
    engine::Sprite* itemUnder(const engine::Touch& touch) const override;
    const char* pressSound() const override { return sfx::kButton; }
    void choose(int quest, const engine::Touch& touch) override;
};
