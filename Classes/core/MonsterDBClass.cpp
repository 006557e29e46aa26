/*
 * Turns a creature id into its identity, fighting values and name. `decode` splits the id into
 * type, kind and grade; `getMonsterBattle` adds statistics from formulas and a motion from a
 * table, both of which depend on the kind of boss. Names come from a separate table by book line,
 * in the language that the class currently holds. Apart from that language nothing is shared
 * between calls, and each returned object belongs to the caller.
 */
#include "core/MonsterDBClass.h"

#include "core/Helpers.h"
#include "core/Translation.h"

#include <array>

// Shared by all name lookups. A change affects later calls only.
int MonsterDBClass::m_nTextType = Language::Korean;

namespace {

// The defaults, a walker with attack 0 and hit effect 0, also serve as the fallback when no table
// row fits.
struct Motion {
    bool flies = false;
    int attack = 0;
    int hitEffect = 0;
};

constexpr bool kFlies = true;
constexpr bool kWalks = false;
// These rows follow the book's lines in `kMotions` and have no entry in `kNames`.
constexpr int kAreaBossRows = 8;

// A line for each kind, a column for each type.
// clang-format off
constexpr std::array<Motion, kBookLineCount + kAreaBossRows> kMotions{{
    {kFlies, 8, 0}, {kWalks, 0, 0}, {kWalks, 2, 0}, {kWalks, 3, 0},
    {kFlies, 1, 0}, {kWalks, 2, 0}, {kWalks, 0, 0}, {kWalks, 3, 0},
    {kWalks, 2, 0}, {kWalks, 0, 0}, {kFlies, 1, 0}, {kWalks, 4, 1},
    {kWalks, 0, 0}, {kFlies, 8, 0}, {kWalks, 3, 0}, {kWalks, 0, 0},
    {kWalks, 5, 1}, {kWalks, 0, 0}, {kWalks, 0, 0}, {kWalks, 4, 0},
    {kFlies, 8, 0}, {kWalks, 4, 1}, {kWalks, 0, 0}, {kWalks, 3, 0},
    {kWalks, 5, 1}, {kWalks, 4, 0}, {kWalks, 5, 1}, {kWalks, 6, 0},
    {kWalks, 5, 1}, {kWalks, 0, 0}, {kWalks, 0, 1}, {kWalks, 4, 0},
    {kFlies, 1, 1}, {kWalks, 0, 0}, {kWalks, 1, 1}, {kWalks, 5, 1},
    {kWalks, 5, 1}, {kWalks, 4, 1}, {kWalks, 6, 1}, {kWalks, 7, 1},
    {kWalks, 6, 1}, {kWalks, 4, 1}, {kWalks, 6, 1}, {kWalks, 6, 1},
    {kWalks, 7, 1}, {kWalks, 7, 1}, {kWalks, 5, 0}, {kWalks, 4, 0},
    // The area bosses.
    {kFlies, 1, 0}, {kWalks, 4, 1}, {kFlies, 1, 0}, {kWalks, 0, 0},
    {kWalks, 0, 0}, {kFlies, 8, 0}, {kWalks, 0, 0}, {kWalks, 4, 0},
}};
// clang-format on

constexpr std::array<Translation, kBookLineCount> kNames{{
    {"Poison Fish", "복어킹"},  {"Angry Bug", "화난벌레"},
    {"Imperial", "임페리얼"},   {"Truffle", "송로버섯"},
    {"Vampire", "뱀파이어"},    {"Yally", "얄리"},
    {"Dochi", "도치"},          {"slime", "슬라임"},
    {"Jerry", "제리"},          {"Hell Crab", "지옥게"},
    {"Maya", "마야"},           {"Grooter", "그루터"},
    {"Rudolph", "루돌프"},      {"Armournite", "암모나이트"},
    {"Deranged", "광란이"},     {"Salamander", "샐러맨더"},
    {"Wolvarine", "울바린"},    {"Lambor", "람보르"},
    {"Ferrar", "페라르"},       {"Orcus", "오르쿠스"},
    {"Jaws", "죠스"},           {"Alligator", "악어"},
    {"Imoogi", "이무기"},       {"Merlion", "머라이언"},
    {"Simba", "심바"},          {"Dumbo", "덤보"},
    {"Smilodon", "스밀로돈"},   {"Yeti", "예티"},
    {"T.Rex", "티라노"},        {"Tricera", "트리케라"},
    {"Stego", "스테고"},        {"Doly", "돌리"},
    {"Dragon", "용"},           {"Duskshell", "현무"},
    {"Legged Crow", "삼족오"},  {"Foo Dog", "해태"},
    {"Ddraig", "드라이그"},     {"Tiamat", "티아마트"},
    {"Britra", "브리트라"},     {"Quetzalcoatl", "케찰코아틀"},
    {"Perseus", "페르세우스"},  {"Theseus", "테세우스"},
    {"Achilles", "아킬레우스"}, {"Hercules", "헤라클레스"},
    {"Daemon", "데몬"},         {"Death Knight", "데스나이트"},
    {"Baphomet", "바포메트"},   {"Minotauros", "우마왕"},
}};

_MonsterDB decode(int id) {
    return {.m_nID = id, .m_nType = creatureType(id), .m_nKind = creatureKind(id), .m_nGrade = creatureGrade(id)};
}

// Finds the table row for a creature's appearance, which in master mode depends on the area as
// well as the kind.
Motion motionOf(const _MonsterDB& creature, int mode, int boss, int area) {
    // Master mode's kind numbers rise by two an area, its looks by one.
    int look = creature.m_nKind;
    // Kind 11 in area 0 gives look 0, and kind 13 in area 1 gives 13 - 12 = 1. The wrong area
    // therefore picks another creature's motion.
    if (mode == MapMode::Master)
        look -= area + 11;
    else if (look >= kBookKindCount)
        look -= kBookKindCount;

    // Rows run through the types of one look before the next look begins. The check below is
    // needed because the subtraction above can go negative and a kind can lie past the table.
    const int row = look * kTypeCount + creature.m_nType;
    if (row < 0 || row >= std::ssize(kMotions))
        return {};
    const bool isAreaBossRow = row >= kBookLineCount;
    // Both sides must agree: an area boss may use only the boss rows, and any other fighter only
    // the book's rows. A mismatch gets the default motion.
    return isAreaBossRow == (boss == BossKind::Area) ? kMotions[row] : Motion{};
}

// Fills health, attack and skill chance. Ordinary fighters grow with kind and grade, while bosses
// ignore their kind and grow with the area.
void setStatistics(_MonsterBattleDB& fighter, int boss, int area) {
    const int kind = fighter.m_nKind;
    const int grade = fighter.m_nGrade;
    // Equals kind + 1 for an ordinary creature of kind `area * 2 + 11`, which ties the boss
    // formulas to the ordinary ones.
    const int bossStrength = area * 2 + 12;
    if (boss == BossKind::Round) {
        // The ordinary health for that kind, multiplied by grade + 4. Area 1 and grade 2 give (14
        // * 90 + 60) * 6 = 7920. Attack and chance match the ordinary formulas without a
        // multiplier.
        fighter.m_nHp = (bossStrength * 90 + grade * 30) * (grade + 4);
        fighter.m_nAtk = bossStrength * 30 + grade * 10;
        fighter.m_nChance = area * 40 + grade * 4 + 320;
    } else if (boss == BossKind::Area) {
        // Ten times the ordinary health: area 1 and grade 2 give 12,600 + 600 = 13,200. Grade has
        // no effect on the attack and chance below.
        fighter.m_nHp = bossStrength * 900 + grade * 300;
        fighter.m_nAtk = area * 60 + 390;
        fighter.m_nChance = area * 40 + 340;
    } else {
        // Kind 3 and grade 2 give 270 + 60 + 90 = 420 health, 140 attack and a chance of 168. The
        // area is not used here.
        fighter.m_nHp = kind * 90 + grade * 30 + 90;
        fighter.m_nAtk = kind * 30 + grade * 10 + 30;
        fighter.m_nChance = kind * 20 + grade * 4 + 100;
    }
}

} // namespace

std::unique_ptr<_MonsterDB> MonsterDBClass::getMonster(int id) {
    return std::make_unique<_MonsterDB>(decode(id));
}

// Level 3 gives 3, 3 and 1.5 percent now, 4, 4 and 2 percent next, and a price of 40 gems. The
// price is computed in 64 bits so that it can be capped.
std::unique_ptr<_TypeLvDB> MonsterDBClass::getTypeLv(int level) {
    const auto now = static_cast<float>(level);
    const float next = now + 1;
    return std::make_unique<_TypeLvDB>(_TypeLvDB{
        .m_fAtk = now,
        .m_fHp = now,
        .m_fChance = now * 0.5f,
        .m_fNextAtk = next,
        .m_fNextHp = next,
        .m_fNextChance = next * 0.5f,
        .m_nPrice = saturate((std::int64_t{level} + 1) * 10),
    });
}

std::unique_ptr<_MonsterBattleDB> MonsterDBClass::getMonsterBattle(int id, int mode, int boss, int area) {
    // Only the identity is filled here; the remaining fields hold their defaults until the steps
    // below set them.
    auto fighter = std::make_unique<_MonsterBattleDB>(_MonsterBattleDB{decode(id)});
    setStatistics(*fighter, boss, area);
    const Motion motion = motionOf(*fighter, mode, boss, area);
    fighter->m_bFly = motion.flies;
    fighter->m_nAtkType = motion.attack;
    fighter->m_nHitEff = motion.hitEffect;
    return fighter;
}

const char* MonsterDBClass::name(int line) {
    // The range check comes before the table access, so any line number may be passed.
    return line >= 0 && line < kBookLineCount ? kNames[line].in(m_nTextType) : "";
}

void MonsterDBClass::getName(int line, std::span<char> dst) {
    // `copyText` would write a terminator even for empty text, so the test is what preserves the
    // caller's buffer.
    if (const std::string_view text = name(line); !text.empty())
        copyText(text, dst);
}
