#pragma once

#include "core/Codes.h"

#include <memory>
#include <string>

/// One level of a quest.
struct _QuestDB {
    int m_nType = 0;
    int m_nLv = 0;    ///< Counted from 0.
    int m_nMaxLv = 0; ///< The quest is finished when its saved level reaches this.
    std::string m_sName;
    std::string m_sUnit; ///< Shown after the numbers; may be empty.
    int m_nGoal = 0;
    int m_nRewardType = ItemKind::Gold; ///< Gold or gems.
    int m_nReward = 0;
};

/// The twelve quests, each a ladder of goals and rewards. A type is a `QuestKind`.
class QuestDBClass {
public:
    static std::unique_ptr<_QuestDB> getQuest(int type, int level);
    static int levelCount(int type);
    /// The `QuestProgress` by which reports move the quest's counter.
    static int progressMode(int type);

    /// The `Language` of the texts.
    static int m_nTextType;
};
