/*
 * Holds the store up against the running game and describes the first difference in words. At a
 * commit, the values in engine::store() are compared with g_GData in any scene, and with the
 * creatures and the team only while a ranch is there. The commit is also kept until its call ends,
 * when it is compared with what the store holds by then. So commit has to come before callEnded
 * within a call, and callEnded has to follow each call, or a commit would be measured against a
 * later call.
 */
#include "stress/SaveAudit.h"

#include "core/GDataClass.h"
#include "core/TeamSave.h"
#include "engine/Engine.h"
#include "engine/Runtime.h"
#include "ranch/FarmScene.h"
#include "ranch/RanchSave.h"
#include "stress/Stage.h"

#include <cmath>
#include <sstream>
#include <utility>

using namespace platform;

namespace {

// The numbers are joined without a separator and have to spell the game's own key: code 7 with the
// indices {1, 2} gives "712".
std::string keyOf(SaveKey code, std::initializer_list<int> indices = {}) {
    std::string key = std::to_string(static_cast<int>(code));
    for (const int index : indices)
        key += std::to_string(index);
    return key;
}

// One number to compare: a name for the message, the key in the store and the game's value, copied
// when the list is made.
struct Field {
    std::string name;
    std::string key;
    int live;
};

/// What money pays for and what earns it, as the game holds it.
std::vector<Field> accountedFields() {
    // Needs a living g_GData, which commit checks before it gets here.
    const GDataClass& data = *g_GData;
    std::vector<Field> fields{
        {"gold", keyOf(SaveKey::Gold), data.m_nGold},
        {"gems", keyOf(SaveKey::Cash), data.m_nCash},
        {"egg grade", keyOf(SaveKey::EggGrade), data.m_nEggGrade},
        {"level", keyOf(SaveKey::Level), data.m_nLv},
        {"experience", keyOf(SaveKey::Experience), data.m_nExp},
        {"droppings", keyOf(SaveKey::Droppings), data.m_nDdongCount},
        {"video drinks", keyOf(SaveKey::AdsCount), data.m_nAdsCount},
    };
    // The ruby tutorial lends rubies that it never saves.
    if (!data.m_bTutoOn)
        fields.push_back({"rubies", keyOf(SaveKey::Ruby), data.m_nRuby});
    for (int type = 0; type < kTypeCount; ++type)
        fields.push_back({"gym level", keyOf(SaveKey::GymLevel, {type}), data.m_aTypeLv[type]});
    // Both the switch and the time of a drink count, since a drink that was paid for needs the two
    // together.
    for (int drink = 0; drink < kDrinkCount; ++drink) {
        fields.push_back({"drink", keyOf(SaveKey::DrinkOn, {drink}), data.m_aBuffOn[drink]});
        fields.push_back({"drink time", keyOf(SaveKey::DrinkTime, {drink}), data.m_aBuffTime[drink]});
    }
    for (int quest = 0; quest < kQuestCount; ++quest) {
        fields.push_back({"quest level", keyOf(SaveKey::QuestLevel, {quest}), data.m_aQuestLv[quest]});
        fields.push_back({"quest progress", keyOf(SaveKey::QuestCount, {quest}), data.m_aQuestCount[quest]});
    }
    // Each grade of each type and kind has an entry of its own.
    for (int kind = 0; kind < kBookKindCount; ++kind)
        for (int type = 0; type < kTypeCount; ++type)
            for (int grade = 0; grade < kGradeCount; ++grade)
                fields.push_back({"book", keyOf(SaveKey::Book, {kind, type, grade}), data.m_aBook[kind][type][grade]});
    return fields;
}

/// Merging keeps it, and nothing else changes it without a hatch or a gift.
double worthOf(const std::vector<int>& ids) {
    // Each rank is worth twice the one below: two creatures of rank 3 make 8 + 8 = 16, as much as
    // one of rank 4.
    double worth = 0;
    for (const int id : ids)
        worth += std::exp2(rankOfId(id));
    return worth;
}

// The space goes before each id, so the text can follow a word directly, and an empty list adds
// nothing.
std::string listed(const std::vector<int>& ids) {
    std::ostringstream text;
    for (const int id : ids)
        text << ' ' << id;
    return text.str();
}

/// The ranch of the running scene, while its creatures are there.
const MonsterClass* liveCreatures() {
    // The scene may be asked for its layer only once the engine runs and has a scene. The pointer
    // returned still belongs to the ranch, so it is good for the current check only.
    if (!engine::isRunning() || !engine::director().runningScene())
        return nullptr;
    const FarmScene* ranch = sceneLayer<FarmScene>();
    return ranch ? ranch->m_pMonster.get() : nullptr;
}

std::optional<std::string> auditEggs(const MonsterClass* creatures) {
    // Away from the ranch nothing is hatching, and the store must match the held eggs alone. On
    // it, 9 held and 1 hatching call for 10 in the store.
    const int hatching = creatures ? creatures->getHatchEggCount() : 0;
    const int stored = engine::store().getInt(keyOf(SaveKey::EggCount));
    if (stored == g_GData->m_nEggCount + hatching)
        return std::nullopt;
    std::ostringstream text;
    text << "eggs: the commit holds " << stored << ", the player has " << g_GData->m_nEggCount << " and " << hatching
         << " hatching";
    return text.str();
}

std::optional<std::string> auditAccounts() {
    // The list is built anew for each commit, so the live values are those of this moment. The
    // first mismatch ends the search.
    for (const auto& [name, key, live] : accountedFields()) {
        if (const int stored = engine::store().getInt(key); stored != live) {
            std::ostringstream text;
            text << name << " (" << key << "): the commit holds " << stored << ", the game has " << live;
            return text.str();
        }
    }
    return std::nullopt;
}

// Length, ids and order must all agree: 5 7 in the store against 7 5 on the ranch is a mismatch.
std::optional<std::string> auditRanch(const MonsterClass& creatures) {
    std::vector<int> shown;
    for (const _MonsterData* node = creatures.m_pHead; node; node = node->m_pNext)
        shown.push_back(node->m_pDB->m_nID);
    const std::vector<int> stored = loadRanchIds();
    if (stored == shown)
        return std::nullopt;
    // The two worths help to read the message. Equal worths with different lists point to a merge
    // or an order that was stored differently, unequal ones to a creature lost or doubled.
    std::ostringstream text;
    text << "creatures: the commit holds " << stored.size() << " worth " << worthOf(stored) << ", the ranch shows "
         << shown.size() << " worth " << worthOf(shown) << ":" << listed(stored) << " against" << listed(shown);
    return text.str();
}

std::optional<std::string> auditTeam(const MonsterClass& creatures) {
    // An empty slot counts as -1 on both sides, so one comparison covers a wrong creature, a
    // missing one and one too many.
    constexpr int kEmpty = -1;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const _MonsterData* member = creatures.m_aBT[slot];
        const int shown = member ? member->m_pDB->m_nID : kEmpty;
        if (const int stored = loadTeamSlot(slot).value_or(kEmpty); stored != shown) {
            std::ostringstream text;
            text << "team slot " << slot << ": the commit holds " << stored << ", the slot shows " << shown;
            return text.str();
        }
    }
    return std::nullopt;
}

bool isOption(const std::string& key) {
    return key == keyOf(SaveKey::Music) || key == keyOf(SaveKey::Effects) || key == keyOf(SaveKey::Vibration);
}

// A missing key has a text of its own, because callEnded also reports keys that the commit did not
// hold at all.
std::string shown(const StoreEntries& entries, const std::string& key) {
    const auto entry = entries.find(key);
    if (entry == entries.end())
        return "nothing";
    return std::visit([](auto value) { return std::to_string(value); }, entry->second);
}

} // namespace

// The commit is remembered before anything can return, so callEnded has it even when the game is
// gone or a check has failed.
std::optional<std::string> SaveAudit::commit(const StoreEntries& committed) {
    // A later commit of the same call holds more, so the first is the one that may fall short.
    if (!m_commitInCall)
        m_commitInCall = committed;
    // The orderly end commits once the game has gone.
    if (!g_GData)
        return std::nullopt;
    const MonsterClass* creatures = liveCreatures();
    if (auto fault = auditEggs(creatures))
        return fault;
    if (auto fault = auditAccounts())
        return fault;
    if (!creatures)
        return std::nullopt;
    if (auto fault = auditRanch(*creatures))
        return fault;
    return auditTeam(*creatures);
}

std::optional<std::string> SaveAudit::callEnded(const StoreEntries& now) {
    if (!m_commitInCall)
        return std::nullopt;
    // Taking the commit out also clears it, so the next call starts without one.
    const StoreEntries committed = *std::exchange(m_commitInCall, std::nullopt);
    // If gold was committed as 100 and the same call then wrote 90, the 90 would be lost by a
    // kill, and that is reported.
    for (const auto& [key, value] : now) {
        const auto entry = committed.find(key);
        if (!isOption(key) && (entry == committed.end() || entry->second != value))
            return "a commit held only part of its call: " + key + " was committed as " + shown(committed, key) +
                   " and then written as " + shown(now, key);
    }
    return std::nullopt;
}
