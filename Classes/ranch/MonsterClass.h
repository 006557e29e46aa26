#pragma once

#include "core/MonsterDBClass.h"
#include "ranch/CreaturePicture.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class FarmScene;

/// One creature. It is either linked into the ranch list or sits in one team slot.
struct _MonsterData {
    std::unique_ptr<_MonsterDB> m_pDB;
    CreaturePicture* m_pSprite = nullptr;
    _MonsterData* m_pNext = nullptr;
    _MonsterData* m_pPrev = nullptr;

    int rank() const { return rankOfId(m_pDB->m_nID); }
};

/// Where a held creature is dropped, if not into a team slot from 0 to 4.
namespace DropTarget {
enum : int { Ranch = -1, PutBack = 9999 };
}

/// The ranch's creatures and the expedition team: it loads and saves them, hatches eggs, and drags and
/// merges creatures, by the player's hand or by itself.
class MonsterClass {
public:
    /// No egg is started once creatures and hatching eggs number more than this.
    static constexpr int kRanchCapacity = 120;

    void init(FarmScene* layer);
    void release();
    void roop(float dt);

    // The list and the team.

    /// Appends the node; the caller raises `m_nCount`.
    void addMonster(_MonsterData* node);
    /// Unlinks the node and lowers `m_nCount`. With `destroy`, the node and its picture go too.
    void delMonster(_MonsterData* node, bool destroy);
    void removeMonsterAll();
    int getMonsterCount() const { return m_nCount; }
    /// False when the slot is taken. Neither unlinks the node nor saves.
    bool addMonsterBT(int slot, _MonsterData* node);
    /// Swaps two filled slots.
    void changeMonsterBT(int a, int b);
    /// Some slot is filled.
    bool isMonsterBT() const;
    void setIdleAction(bool stop);

    // Saving.

    void loadMonster();
    void loadMonsterBT();
    /// Writes the list and the team, tells the tutorial, and flushes.
    void saveMonster();
    /// Flushes the deferred save once nothing is hatching.
    void roopSave();
    /// Flushes the deferred save, if one waits, whatever is hatching.
    void saveWaiting();
    /// For when the ranch goes away: unfinished hatches become eggs again, and the deferred save is flushed.
    void abandonHatches();

    // Hatching.

    /// Spends an egg, if there is one, and sets it shaking.
    void addEgg();
    void eggHatch(engine::Node* egg);
    void hatchMonster(const engine::Node* at);
    static int getHatchID(int topRankIndex);
    void hatchMonster_List(const engine::Node* at, int id);
    /// Shows an interim creature, which a rank drink raises once or twice.
    void hatchMonster_Buff(const engine::Node* at, int id, bool twice);
    void buffUpMonster_1st(engine::Node* interim);
    void buffUpMonster_2st(engine::Node* interim);
    /// A gift, without a hatch's rewards. A type of -1 is a random one.
    void makeMonster(int kind, int grade, int type);
    /// Shaking eggs and interim creatures.
    int getHatchEggCount() const;

    // Dragging and merging.

    static bool isTouchInsideMonster(const CreaturePicture* picture, engine::Vec2 point);
    /// The nearest ranch creature; with `ref`, the nearest other one of its rank.
    _MonsterData* nearMonster(engine::Vec2 point, const _MonsterData* ref) const;
    /// Both return whether a creature was picked up.
    bool touchMonster(engine::Vec2 point);
    bool touchMonsterBT(int slot, engine::Vec2 point);
    void moveMonster(engine::Vec2 point);
    /// `target` is a slot or a `DropTarget`. True when the creature merged.
    bool dropMonster(int target);
    void dropMonsterBT(int target);
    void composeMonster(_MonsterData* partner, _MonsterData* held);
    /// The same type, one rank up.
    static int getComposeID(const _MonsterDB* identity);
    /// Dims the creatures that can't merge with the held one, or restores them all.
    void notComposeHide(bool dim);
    bool checkComposeMonster() const;

    /// The gold of a new creature.
    void dropItem(engine::Vec2 point, engine::Size size, int rank);
    void dropDdong(engine::Vec2 point);
    /// A puff of smoke.
    void bombEff(engine::Vec2 point);

    // Automatic merging and team filling, one move at a time.

    void autoComposeMonster();
    void autoCMMoveStart();
    void autoCMMoveEnd();
    void autoBTSetting();
    void autoBTSlot();
    void autoBTMoveStart();
    void autoBTMoveEnd();
    void autoBTSettingEnd();

    _MonsterData* m_pHead = nullptr;
    _MonsterData* m_pTail = nullptr;
    int m_nCount = 0;
    _MonsterData* m_pSelect = nullptr; ///< The held creature.
    std::array<_MonsterData*, kSlotCount> m_aBT{};
    bool m_bSave = false; ///< A flush of the list waits for the hatches to finish.

private:
    enum class Origin { Hatch, Merge };

    /// The band of the screen in which creatures live.
    static constexpr float kMeadowBottom = 150;
    static constexpr float kMeadowTop = 800;
    static engine::Vec2 randomSpot(engine::Size size);
    /// Along the axes, in whole units.
    static int blockDistance(engine::Vec2 a, engine::Vec2 b);

    CreaturePicture* addPicture(int id);
    _MonsterData* createMonster(int id);
    void destroyMonster(_MonsterData* node);
    void joinRanch(_MonsterData* node);
    void showInSlot(int slot);
    /// The list and the team as they are now, without a flush. Whatever flushes next commits them.
    void writeMonsters() const;
    /// Every change is written at once, so that no other flush can commit the store without it; only
    /// its own flush waits while a save is deferred.
    void saveUnlessDeferred();

    /// A new creature joins the ranch, with a puff and its name shown.
    _MonsterData* spawn(int id, engine::Vec2 at);
    void appear(CreaturePicture& picture, int id, engine::Vec2 at);
    void payRewards(const _MonsterData& node, Origin origin);
    void gainExperience(const _MonsterData& node, Origin origin);
    void recordFind(int id);

    void hold(_MonsterData* node);
    void liftFromRanch();
    void liftFromSlot(int slot, engine::Vec2 centre);
    void lift();
    /// True when the held creature merged.
    bool dropOnRanch();
    void dropIntoSlot(int slot);
    void leaveTeam();
    void moveWithinTeam(int slot);
    void letGo();
    /// The lowest rank below the top of which the ranch has two.
    std::optional<int> lowestPairedRank() const;
    _MonsterData* chooseForTeam();

    FarmScene* m_pLayer = nullptr;
    /// Owns every creature, on the ranch or in the team.
    std::vector<std::unique_ptr<_MonsterData>> m_nodes;
    engine::Vec2 m_vStartPos;
    int m_nSelectBT = 0;
    engine::NodeArray m_pEggArray;
    engine::NodeArray m_pBuffArray;
    int m_nAutoBTSlot = 0;
    bool m_bAutoBTFromBT = false;
    int m_nAutoBTFromSlot = 0;
};
