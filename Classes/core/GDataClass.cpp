// The save format. The accounting rules are in GDataClassAccounting.cpp.

#include "core/GDataClass.h"

#include "core/GameClock.h"
#include "core/Helpers.h"
#include "core/PlatformBridge.h"
#include "core/QuestDBClass.h"
#include "engine/Services.h"

#include <algorithm>
#include <string>

using namespace engine;

std::unique_ptr<GDataClass> g_GData;

namespace {

using Indices = std::initializer_list<int>;

// Both ends belong to the range, as std::clamp treats them.
struct Range {
    int low = 0;
    int high = 0;
};

constexpr Range kAmount{0, kMoneyCap};
constexpr Range kClockValue{0, GameClock::kPeriod - 1};
constexpr Range kMode{MapMode::Normal, MapMode::Master};
// A battle can carry the level past the top one; this bound lies beyond what play can reach and keeps
// every formula within an int. The gym sells no level beyond its top one.
constexpr Range kRanchLevel{1, 100};
constexpr Range kGymLevel{0, kTopGymLevel};

// In the order of the GameOption codes: visitSystem pairs entry i with m_aOpt[i], so reordering
// would swap the players' stored settings.
constexpr std::array kOptionKeys{SaveKey::Music, SaveKey::Effects, SaveKey::Vibration};

// Joins the code and the indices as decimal digits with no separator: code 12 with indices 2, 7, 1
// gives "12271". The text is the storage key, so changing a code or the order of the indices cuts
// existing saves off from their values, and no two fields may produce the same digits.
std::string keyText(SaveKey code, Indices indices = {}) {
    std::string text = std::to_string(static_cast<int>(code));
    for (const int index : indices)
        text += std::to_string(index);
    return text;
}

void visitRanch(SavedState& s, auto& visit) {
    visit(SaveKey::DataVersion, {}, s.m_fDataVer);
    visit(SaveKey::Level, {}, s.m_nLv, kRanchLevel);
    visit(SaveKey::Experience, {}, s.m_nExp, kAmount);
    visit(SaveKey::EggCount, {}, s.m_nEggCount, kAmount);
    visit(SaveKey::Gold, {}, s.m_nGold, kAmount);
    visit(SaveKey::Cash, {}, s.m_nCash, kAmount);
    visit(SaveKey::Ruby, {}, s.m_nRuby, kAmount);
    visit(SaveKey::Droppings, {}, s.m_nDdongCount, kAmount);
    visit(SaveKey::EggGrade, {}, s.m_nEggGrade, Range{0, kTopEggGrade});
    for (int kind = 0; kind < kBookKindCount; ++kind)
        for (int type = 0; type < kTypeCount; ++type)
            for (int grade = 0; grade < kGradeCount; ++grade)
                visit(SaveKey::Book, {kind, type, grade}, s.m_aBook[kind][type][grade], Range{0, BookFlag::Rewarded});
    for (int drink = 0; drink < kDrinkCount; ++drink) {
        visit(SaveKey::DrinkTime, {drink}, s.m_aBuffTime[drink], kClockValue);
        visit(SaveKey::DrinkOn, {drink}, s.m_aBuffOn[drink]);
    }
    // The full count is a legal value: it stays at five until the bonus drink is taken and
    // buyShopBuff resets it.
    visit(SaveKey::AdsCount, {}, s.m_nAdsCount, Range{0, kVideoDrinksPerBonus});
    for (int quest = 0; quest < kQuestCount; ++quest) {
        // The level count itself is within the range, since a quest's level moves one past its
        // last index when the final reward is paid.
        visit(SaveKey::QuestLevel, {quest}, s.m_aQuestLv[quest], Range{0, QuestDBClass::levelCount(quest)});
        visit(SaveKey::QuestCount, {quest}, s.m_aQuestCount[quest], kAmount);
    }
}

// The codes visited here must match isSystemKey. A field added here alone would be skipped by
// saveSysData and written by saveData instead.
void visitSystem(SavedState& s, auto& visit) {
    visit(SaveKey::Language, {}, s.m_nLanguage, Range{Language::Korean, Language::English});
    for (int option = 0; option < kOptionCount; ++option)
        visit(kOptionKeys[option], {}, s.m_aOpt[option]);
    visit(SaveKey::IntroViewed, {}, s.m_bIntroViewed);
    visit(SaveKey::SpeedX2, {}, s.m_bSpeedX2);
}

void visitMap(SavedState& s, auto& visit) {
    for (int mode = 0; mode < kModeCount; ++mode) {
        visit(SaveKey::LastArea, {mode}, s.m_aLastArea[mode], Range{0, kLastArea});
        visit(SaveKey::LastRound, {mode}, s.m_aLastRound[mode], Range{0, kLastRound});
        for (int area = 0; area < kAreaCount; ++area) {
            visit(SaveKey::AreaOpen, {mode, area}, s.m_aAreaOpen[mode][area]);
            for (int round = 0; round < kRoundCount; ++round)
                visit(SaveKey::Stars, {mode, area, round}, s.m_aStar[mode][area][round], Range{0, kMaxStars});
            for (int reward = 0; reward < kStarRewardCount; ++reward)
                visit(SaveKey::StarReward, {mode, area, reward}, s.m_aStarReward[mode][area][reward]);
        }
    }
    visit(SaveKey::Mode, {}, s.m_nMode, kMode);
}

void visitProgress(SavedState& s, auto& visit) {
    visit(SaveKey::LastEggTime, {}, s.m_nLastEggTime, kClockValue);
    visit(SaveKey::LastEventTime, {}, s.m_nLastEventTime, kClockValue);
    for (int type = 0; type < kTypeCount; ++type)
        visit(SaveKey::GymLevel, {type}, s.m_aTypeLv[type], kGymLevel);
    visit(SaveKey::ModeOpen, {}, s.m_nModeOpen, kMode);
    visit(SaveKey::TutoStep, {}, s.m_nTutoStep, Range{0, kTutorialFinished});
    visit(SaveKey::TutoGym, {}, s.m_bTutoGym);
    visit(SaveKey::FacebookDone, {}, s.m_bFacebookDone);
    visit(SaveKey::ReviewDone, {}, s.m_bReviewDone);
    visit(SaveKey::TutoRuby, {}, s.m_bTutoRuby);
    visit(SaveKey::TutoTrans, {}, s.m_bTutoTrans);
}

/// The one list of what is saved where, which loading and every kind of saving walk.
/// Calls `visit(code, indices, field)`, with the field's range behind it if it is an int.
void visitFields(SavedState& state, auto visit) {
    // Together the four parts cover every field of SavedState. A new field that none of them
    // visits would never be written and would keep its default after a load.
    visitRanch(state, visit);
    visitSystem(state, visit);
    visitMap(state, visit);
    visitProgress(state, visit);
}

// The field's type selects the overload. An int passed without a range binds to neither bool& nor
// float&, so forgetting the range fails to compile.
struct Reader {
    void operator()(SaveKey code, Indices at, bool& field) const { field = store().getBool(keyText(code, at)); }
    void operator()(SaveKey code, Indices at, float& field) const { field = store().getFloat(keyText(code, at)); }
    void operator()(SaveKey code, Indices at, int& field, Range range) const {
        // Clamping keeps later array indexing and formulas within bounds: a stored ranch level of
        // 250 is loaded as 100.
        field = std::clamp(store().getInt(keyText(code, at)), range.low, range.high);
    }
};

struct Writer {
    /// Stored with the eggs held, so that a save never has an egg spent before its creature.
    int hatchingEggs = 0;

    void operator()(SaveKey code, Indices at, bool field) const { store().setBool(keyText(code, at), field); }
    void operator()(SaveKey code, Indices at, float field) const { store().setFloat(keyText(code, at), field); }
    // The range is ignored when writing; only loading enforces it. With three eggs held and two
    // hatching, the stored count is five, so quitting in the middle of a hatch loses no egg.
    void operator()(SaveKey code, Indices at, int field, Range) const {
        store().setInt(keyText(code, at), code == SaveKey::EggCount ? saturatingAdd(field, hatchingEggs) : field);
    }
};

// Splits the codes between saveData and saveSysData: each of them ignores the codes that belong to
// the other.
bool isSystemKey(SaveKey code) {
    return code == SaveKey::Language || code == SaveKey::IntroViewed || code == SaveKey::SpeedX2 ||
           std::ranges::count(kOptionKeys, code) > 0;
}

void flushIf(bool flush) {
    if (flush)
        store().flush();
}

} // namespace

// The run-time half is cleared first because loadData may write a new save, and that write adds
// m_nHatchingEggs to the egg count. The window size is cleared too, so it has to be set after this
// call.
void GDataClass::init() {
    static_cast<RunTimeState&>(*this) = {};
    loadData();
}

void GDataClass::initNewData() {
    // Assigning through the base reference resets the saved half only. The language must be set
    // afterwards, or the default would overwrite it.
    static_cast<SavedState&>(*this) = {};
    m_nLanguage = PlatformBridge::getLanguage();
    m_bAutoRetryReq = false;
    saveAllData();
}

void GDataClass::loadData() {
    // The Exists entry tells a stored game from a first start. It is set before the defaults are
    // written, and the flush at the end of saveAllData covers both.
    if (!store().getBool(keyText(SaveKey::Exists))) {
        store().setBool(keyText(SaveKey::Exists), true);
        initNewData();
        return;
    }
    // Reading clamps the tutorial step to at least 0, the first resume step, so upper_bound below
    // never returns the beginning and std::prev is valid. The step then falls back to the nearest
    // resume step at or before it: 10 becomes 8.
    visitFields(*this, Reader{});
    // The other steps assume a screen that an earlier step has opened.
    m_nTutoStep = *std::prev(std::ranges::upper_bound(kTutorialResumeSteps, m_nTutoStep));
}

void GDataClass::saveAllData() {
    visitFields(*this, Writer{m_nHatchingEggs});
    store().flush();
}

// Walks the whole field list and writes the one entry whose code and indices both match. If none
// matches, nothing is written, but a requested flush still happens.
void GDataClass::save(SaveKey code, Indices indices, bool flush) {
    // The range pack is empty for bool and float fields and holds one Range for ints, so the call
    // to Writer resolves to the matching overload. The field is taken by value, as saving must not
    // change it.
    visitFields(*this, [&](SaveKey fieldCode, Indices at, auto field, auto... range) {
        if (fieldCode == code && std::ranges::equal(at, indices))
            Writer{m_nHatchingEggs}(code, at, field, range...);
    });
    flushIf(flush);
}

// Apart from the two frontier codes, this reaches only fields stored without indices. A code such
// as Book or Stars finds no match here and needs its own operation.
void GDataClass::saveData(SaveKey code, bool flush) {
    if (code == SaveKey::LastArea || code == SaveKey::LastRound)
        save(code, {m_nMode}, kNoFlush);
    else if (!isSystemKey(code))
        save(code, {}, kNoFlush);
    flushIf(flush);
}

// A code outside the system group writes nothing, though the flush is still carried out.
void GDataClass::saveSysData(SaveKey code, bool flush) {
    if (isSystemKey(code))
        save(code, {}, kNoFlush);
    flushIf(flush);
}

void GDataClass::saveBuff(SaveKey code, int drink, bool flush) {
    if (code == SaveKey::DrinkTime || code == SaveKey::DrinkOn)
        save(code, {drink}, kNoFlush);
    flushIf(flush);
}

// The entry is taken from m_nMode, so the mode must be the intended one at the time of the call.
// The round matters only for Stars.
void GDataClass::saveWmap(SaveKey code, int area, int round, bool flush) {
    if (code == SaveKey::AreaOpen)
        save(code, {m_nMode, area}, kNoFlush);
    else if (code == SaveKey::Stars)
        save(code, {m_nMode, area, round}, kNoFlush);
    flushIf(flush);
}

void GDataClass::saveWmapOneStage(int mode) {
    save(SaveKey::AreaOpen, {mode, 0}, kFlush);
}

void GDataClass::saveLastArea(int mode) {
    save(SaveKey::LastArea, {mode}, kFlush);
}

void GDataClass::saveTypeLv(int type) {
    save(SaveKey::GymLevel, {type}, kFlush);
}

// Left unflushed, so the new time reaches storage together with the egg count that the caller
// saves next.
void GDataClass::saveLastEggTime() {
    m_nLastEggTime = GameClock::now();
    saveData(SaveKey::LastEggTime, kNoFlush);
}

void GDataClass::saveLastEventTime() {
    m_nLastEventTime = GameClock::now();
    saveData(SaveKey::LastEventTime, kFlush);
}

void GDataClass::changeOpt(int option) {
    m_aOpt[option] = !m_aOpt[option];
}

// The caller has to flush, or rely on a later save that does.
void GDataClass::saveOpt() {
    for (const SaveKey code : kOptionKeys)
        saveSysData(code, kNoFlush);
}

void GDataClass::changeLanguage() {
    saveSysData(SaveKey::Language, kFlush);
}

void GDataClass::viewIntro() {
    m_bIntroViewed = true;
    saveSysData(SaveKey::IntroViewed, kFlush);
}
