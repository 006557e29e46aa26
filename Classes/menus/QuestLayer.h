#pragma once

#include "menus/ListPanel.h"
#include "menus/QuestInLayer.h"

/// The quest panel, which lists the quests and pays their rewards.
class QuestLayer : public ListPanel {
public:
    static engine::Ref<QuestLayer> create() { return createLayer<QuestLayer>(); }

    QuestInLayer& list() const { return static_cast<QuestInLayer&>(*m_pScroll->content()); }

    /// Claims the quest's current level if its goal is reached. The reward flies from a point on screen.
    void getQuestReward(int quest, engine::Vec2 from);

private:
    void initImg() override;
};
