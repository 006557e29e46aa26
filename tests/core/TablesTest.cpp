/*
 * Compares selected rows of the game's tables with fixed numbers and texts: levels, battle
 * statistics, stages, quests, event rewards and spoken lines. The rows mostly sit at the first and
 * last entry or on both sides of a step in a formula, where a wrong bound or rounding would show.
 * Lookups beyond a table are tested too, since they must give harmless values. The text tests
 * switch the language during the run, and the tables follow it at once.
 */
#include "CoreTest.h"

#include <set>
#include <tuple>

namespace {

using Tables = CoreTest;

TEST_F(Tables, RanchLevels) {
    // Columns are level, seconds for an egg, most eggs and bonus percentage. The bonus grows by 15
    // a level, so level 66 has 65 * 15 = 975. Egg time and capacity stop changing at level 70, but
    // the bonus goes on.
    const std::array<int, 4> levels[]{{1, 15, 5, 0},    {6, 14, 8, 75},    {7, 13, 8, 90},
                                      {66, 2, 38, 975}, {70, 1, 40, 1035}, {100, 1, 40, 1485}};
    for (const auto& expected : levels) {
        const auto lv = LvDBClass::getLv(expected[0]);
        EXPECT_EQ((std::array{lv->m_nLv, lv->m_nEggTime, lv->m_nMaxEgg, lv->m_nBonusPer}), expected);
    }
    // The pairs 59 and 60 and 64 and 65 stand on either side of a jump in the experience needed.
    for (const auto& [level, exp] :
         {std::pair{1, 95}, {2, 364}, {59, 2349675}, {60, 12600000}, {64, 16465920}, {65, 35109750}})
        EXPECT_EQ(LvDBClass::getMaxExp(level), exp);
    // A battle gives half the hatching experience, rounded down: 29 gives 14 and 2689 gives 1344.
    for (const auto& [rank, hatch, battle] : {std::array{1, 26, 13}, {2, 29, 14}, {37, 746, 373}, {72, 2689, 1344}}) {
        EXPECT_EQ(LvDBClass::getHatchExp(rank), hatch);
        EXPECT_EQ(LvDBClass::getBattleExp(rank), battle);
    }
}

TEST_F(Tables, GymLevels) {
    const auto lv = MonsterDBClass::getTypeLv(3);
    // The last three values are what the next level will give, so a caller needs no second lookup.
    EXPECT_EQ((std::array{lv->m_fAtk, lv->m_fHp, lv->m_fChance, lv->m_fNextAtk, lv->m_fNextHp, lv->m_fNextChance}),
              (std::array{3.0f, 3.0f, 1.5f, 4.0f, 4.0f, 2.0f}));
    EXPECT_EQ(lv->m_nPrice, 40);
}

TEST_F(Tables, BattleStatisticsAndMotions) {
    struct Case {
        int id, mode, boss, area;
        std::array<int, 6> expected; ///< Hit points, attack, chance, flight, motion, hit picture.
    };
    // Creature 23 appears both as an area boss and as an ordinary one: the boss has five times the
    // hit points, 10800 against 2160, but an attack of 390 instead of 720. Creature 0 flies in
    // mode 0 but not in mode 2, so flight and motion do not depend on the creature alone.
    const Case cases[]{
        {creatureId(0, 0, 0), 0, BossKind::None, 0, {90, 30, 100, 1, 8, 0}},
        {creatureId(11, 1, 2), 1, BossKind::None, 7, {1140, 380, 328, 0, 7, 1}},
        {creatureId(12, 0, 0), 0, BossKind::None, 0, {1170, 390, 340, 1, 8, 0}},
        {creatureId(15, 2, 0), 2, BossKind::None, 2, {1440, 480, 400, 1, 1, 0}},
        {creatureId(21, 0, 0), 2, BossKind::Round, 0, {4320, 360, 320, 0, 6, 1}},
        {creatureId(26, 0, 2), 2, BossKind::Round, 4, {11160, 620, 488, 0, 7, 1}},
        {creatureId(23, 0, 0), 2, BossKind::Area, 0, {10800, 390, 340, 1, 1, 0}},
        {creatureId(31, 3, 0), 2, BossKind::Area, 7, {23400, 810, 620, 0, 4, 0}},
        {creatureId(23, 0, 0), 2, BossKind::None, 0, {2160, 720, 560, 0, 0, 0}},
        {creatureId(0, 0, 0), 2, BossKind::None, 0, {90, 30, 100, 0, 0, 0}},
    };
    for (const auto& [id, mode, boss, area, expected] : cases) {
        const auto m = MonsterDBClass::getMonsterBattle(id, mode, boss, area);
        EXPECT_EQ((std::array<int, 6>{m->m_nHp, m->m_nAtk, m->m_nChance, m->m_bFly, m->m_nAtkType, m->m_nHitEff}),
                  expected)
            << "id " << id;
    }
}

/// Each wave as "count x kind:grades".
std::string describe(const _StageDB& stage) {
    std::string text;
    // The array has a fixed size and entries past `m_nWaveCount` are not part of the stage. The
    // count must not exceed the array, or `first` is undefined.
    for (const _WaveDB& wave : std::span(stage.m_aWave).first(stage.m_nWaveCount)) {
        // Empty slots hold -1, so the maximum finds the kind wherever the occupied slots are. It
        // stands for the whole wave, and a second kind in the same wave would not show.
        text += engine::format(" %dx%d:", wave.m_nCount, std::ranges::max(wave.m_aKind));
        for (int slot = 0; slot < kSlotCount; ++slot)
            text += wave.m_aKind[slot] == -1 ? "-" : std::to_string(wave.m_aGrade[slot]);
    }
    return text;
}

TEST_F(Tables, Stages) {
    // In " 3x2:2--11" the wave has count 3 and kind 2, with slots 1 and 2 empty. A mode has stages
    // 0 to 39; beyond them, or in mode 3, the lookup still returns a stage, but one without waves.
    const std::tuple<int, int, const char*> cases[]{
        {0, 0, " 4x0:-0000"},
        {0, 13, " 4x2:-2211 3x2:2--11"},
        {1, 39, " 4x11:-2211 5x11:22211 4x11:-2211"},
        {2, 20, " 5x19:00000 5x19:10000 5x19:11100"},
        {2, 21, " 5x19:10000 5x19:11100 5x19:21100 1x26:0----"},
        {2, 18, " 5x17:21100 5x17:21111 5x17:22211 1x24:2----"},
        {2, 39, " 5x25:21111 5x25:22211 5x25:22222 1x31:0----"},
        {3, 0, ""},
        {0, 40, ""},
    };
    for (const auto& [mode, stage, waves] : cases)
        EXPECT_EQ(describe(*StageDBClass::getStage(mode, stage)), waves);
}

TEST_F(Tables, Quests) {
    // Type, level, levels, goal, reward type, reward.
    const std::array<int, 6> cases[]{
        {0, 0, 120, 1000, 1, 10}, {0, 119, 120, 1'728'000'000, 1, 605},
        {1, 2, 200, 180, 0, 900}, {2, 2, 200, 135, 0, 900},
        {3, 2, 200, 90, 1, 10},   {4, 71, 72, 72, 0, 518'400},
        {5, 2, 58, 4, 0, 5480},   {5, 56, 58, 58, 0, 702'428'096},
        {6, 7, 59, 9, 1, 10},     {6, 8, 59, 10, 1, 20},
        {7, 4, 200, 5, 1, 10},    {8, 9, 200, 100, 1, 10},
        {8, 10, 200, 110, 1, 20}, {9, 2, 200, 27, 0, 900},
        {10, 7, 24, 8, 1, 45},    {10, 8, 24, 9, 1, 90},
        {10, 15, 24, 16, 1, 160}, {10, 16, 24, 17, 1, 250},
        {11, 2, 200, 9, 1, 14},
    };
    for (const auto& expected : cases) {
        const auto q = QuestDBClass::getQuest(expected[0], expected[1]);
        EXPECT_EQ((std::array{q->m_nType, q->m_nLv, q->m_nMaxLv, q->m_nGoal, q->m_nRewardType, q->m_nReward}),
                  expected);
    }
    for (int type = 0; type < kQuestCount; ++type) {
        // A goal that grows with a power of the level would overflow an int here and might turn
        // negative, which any count would satisfy.
        const auto beyond = QuestDBClass::getQuest(type, 1'000'000);
        EXPECT_TRUE(beyond->m_nGoal > 0 && beyond->m_nReward > 0) << type;
    }
}

TEST_F(Tables, EventRewards) {
    // Kind 3 does not exist and gives 0, like level 0 of kind 0.
    for (const auto& [kind, level, amount] :
         {std::array{0, 0, 0}, {0, 11, 60000}, {0, 20, 150000}, {1, 3, 50}, {2, 3, 12}, {2, 80, 90}, {3, 10, 0}})
        EXPECT_EQ(EventDBClass::getEventItem(kind, level), amount);
}

TEST_F(Tables, BattleLines) {
    // A ratio exactly on a boundary belongs to the lower band: 0.05 gets the mildest line, while
    // anything just above it gets the next one.
    for (const auto& [ratio, line] : {std::pair{1.0f, "It's hurt!"},
                                      {0.8f, "Why me!"},
                                      {0.0500001f, "It's easy."},
                                      {0.05f, "It's like bugs bite."}})
        EXPECT_STREQ(BattleTextDBClass::line(Situation::Hurt, ratio), line);

    const auto variety = [](int situation) {
        std::set<std::string> lines;
        // Lines are drawn at random. If eight are equally likely, 200 draws miss one of them with
        // a chance of about 8 * (7/8)^200, some 2 in 100 billion, so the exact count is a stable
        // check.
        for (int i = 0; i < 200; ++i)
            lines.insert(BattleTextDBClass::line(situation));
        return lines.size();
    };
    EXPECT_EQ(variety(Situation::Attack), 8u);
    EXPECT_EQ(variety(Situation::Help), 1u);
    // The number of lines depends on the language, so the choice has to use the current language's
    // count.
    applyLanguage(Language::Korean);
    EXPECT_EQ(variety(Situation::Help), 3u);
}

TEST_F(Tables, CopiesAreBoundedAndUnknownEntriesCopyNothing) {
    char buffer[6] = "kept";
    // Names end at index 47, so 48 must leave the buffer as it was, as must the unknown situation
    // 7.
    MonsterDBClass::getName(48, buffer);
    BattleTextDBClass::getText(7, buffer, 1);
    EXPECT_STREQ(buffer, "kept");
    MonsterDBClass::getName(47, buffer);
    // Five characters and the terminator fill the six bytes exactly.
    EXPECT_STREQ(buffer, "Minot");

    // There is no language 2. The lookups find no text for it, and the buffer keeps the previous
    // name.
    applyLanguage(2);
    MonsterDBClass::getName(0, buffer);
    BattleTextDBClass::getText(Situation::Attack, buffer, 1);
    EXPECT_STREQ(buffer, "Minot");
}

bool startsWithHangul(const char* text) {
    // Plain char may be signed, and 0xEA would then be negative and fail the comparison. Hangul
    // syllables start with a byte from 0xEA to 0xED in UTF-8; an empty text gives 0 and so false.
    const auto lead = static_cast<unsigned char>(*text);
    return lead >= 0xEA && lead <= 0xED;
}

TEST_F(Tables, EveryTextExistsInBothLanguagesAndFitsItsSlot) {
    for (const int language : {Language::Korean, Language::English}) {
        applyLanguage(language);
        const bool korean = language == Language::Korean;
        EXPECT_STREQ(g_TD->fontPath(), korean ? "fonts/Binggrae-Bold.ttf" : "fonts/RifficFree-Bold.ttf");
        // The size counts bytes, and a Hangul syllable takes three, so Korean texts reach the
        // limit with fewer characters.
        for (int slot = 0; slot < 99; ++slot)
            EXPECT_TRUE(!g_TD->m_aText[slot].empty() && g_TD->m_aText[slot].size() <= 127) << slot;
        // Comparing for equality checks both directions: Korean pages must start with Hangul and
        // English ones must not.
        for (int page = 0; page < TextDataClass::kIntroPages; ++page)
            EXPECT_EQ(startsWithHangul(g_TD->introPage(page)), korean) << page;
        for (int line = 0; line < kBookLineCount; ++line)
            EXPECT_EQ(startsWithHangul(MonsterDBClass::name(line)), korean) << line;
    }
    // The loop ends with English, which is the language these two texts are read in.
    EXPECT_STREQ(g_TD->drinkName(Drink::Health), "Grape juice");
    EXPECT_STREQ(g_TD->text(Text::MasterModeOpened), "Open Master mode");
}

} // namespace
