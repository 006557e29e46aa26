/*
 * Chooses what a combatant shouts in its speech balloon. The line tables are grouped in kLines,
 * whose order must follow the Situation codes because the situation is used directly as the index.
 * A call to getText goes through line, which reads the language from g_TD and checks both indices,
 * then through pickLine, which chooses the entry. No state is kept between calls, so the same line
 * may come up twice in a row.
 */
#include "core/BattleTextDBClass.h"

#include "core/Helpers.h"
#include "core/TextDataClass.h"
#include "core/Translation.h"
#include "engine/Services.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace {

// A higher share passes fewer limits, so kHurtLines has to run from the strongest reaction to the
// mildest.
constexpr std::array kHurtThresholds{0.8f, 0.6f, 0.4f, 0.35f, 0.3f, 0.25f, 0.2f, 0.15f, 0.1f, 0.05f};

constexpr auto kAttackLines = std::to_array<Translation>({
    {"Take this!", "받아랏!"},
    {"RRRARR!", "이얏!"},
    {"It's my turn!", "내 차례야!"},
    {"GARRH!", "이것도\n받아라!"},
    {"Yup!", "얍!"},
    {"Crash!", "으랴~"},
    {"Attack!", "공격한다!"},
    {"Charge!", "돌격!"},
});

/// A line for each threshold, and one for below the last.
constexpr auto kHurtLines = std::to_array<Translation>({
    {"It's hurt!", "너무아파\nㅜㅜ"},
    {"Why me!", "나만때려\nㅠㅠ"},
    {"Mommy!!", "엄마한테\n이를 거야"},
    {"Stop hitting me!", "그만때려!"},
    {"Little hurts.", "조금 아프네"},
    {"Why me again!", "왜 나만\n때려"},
    {"Oops!", "아포!"},
    {"Ouch!", "아얏!"},
    {"Why did you hit me?", "왜 때려!"},
    {"It's easy.", "가소롭군"},
    {"It's like bugs bite.", "모기가 무나?"},
});

constexpr auto kSkillLines = std::to_array<Translation>({
    {"Feel my power!", "내 힘을\n느껴라"},
    {"I found your weaknes", "약점을\n찾았다"},
    {"This will make you cry", "이건 좀\n아플껄"},
});

constexpr auto kDefenseLines = std::to_array<Translation>({
    {"Wall of shield!", "철벽방어!"},
    {"It's not hurt!", "아프지 않아!"},
    {"Is this your attack?", "이것도\n공격이냐?"},
});

constexpr auto kHasteLines = std::to_array<Translation>({
    {"Haste!", "속도좀\n올려볼까?"},
    {"Boost up!", "기어~부스터!"},
    {"It's just begun!", "이제 부터야!"},
});

constexpr auto kHealLines = std::to_array<Translation>({
    {"Refresh!", "피로야 가라!"},
    {"Power of life!", "생명의 힘"},
    {"Power up!", "힘이여\n솟아라!"},
});

/// English has only the first.
constexpr auto kHelpLines = std::to_array<Translation>({
    {"Help me!", "우리를\n도와줘!"},
    {"", "싸우기싫어!"},
    {"", "내몸이\n왜이러지!"},
});

// Counting ten limits can give eleven results, 0 to 10, and each needs a line to index.
static_assert(kHurtLines.size() == kHurtThresholds.size() + 1);

/// By situation.
constexpr std::array<std::span<const Translation>, 7> kLines{kAttackLines, kHurtLines, kSkillLines, kDefenseLines,
                                                             kHasteLines,  kHealLines, kHelpLines};

// For Hurt, the index is the number of limits that the ratio does not exceed. A ratio of 0.33 is
// within 0.8, 0.6, 0.4 and 0.35, so it picks index 4, "Little hurts."
int pickLine(int situation, int language, float hpRatio) {
    if (situation == Situation::Hurt)
        return static_cast<int>(std::ranges::count_if(kHurtThresholds, [=](float limit) { return hpRatio <= limit; }));
    if (situation == Situation::Help && language == Language::English)
        return 0;
    return randomInt(0, static_cast<int>(kLines[situation].size()) - 1);
}

} // namespace

const char* BattleTextDBClass::line(int situation, float hpRatio) {
    const int language = g_TD->m_nLanguage;
    // Both indices are checked before any table is touched. The fallback must stay an empty string
    // and not become null, because getText builds a string_view from it.
    if (situation < 0 || situation >= std::ssize(kLines) || language < 0 || language >= kLanguageCount)
        return "";
    return kLines[situation][pickLine(situation, language, hpRatio)].in(language);
}

void BattleTextDBClass::getText(int situation, std::span<char> dst, float hpRatio) {
    if (const std::string_view text = line(situation, hpRatio); !text.empty())
        copyText(text, dst);
}
