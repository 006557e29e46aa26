#pragma once

#include "core/Codes.h"
#include "core/Helpers.h"

#include <array>
#include <memory>
#include <string>

/// The slots of the UI texts. A name that starts with `First` begins a group addressed by an index.
namespace Text {
enum : int {
    FirstAreaName = 0,
    MapAutoRetry = 9,
    Book = 10,
    Get = 11,
    Got = 12,
    FirstLevelInfo = 13,
    LevelUpPrompt = 16,
    EggLab = 17,
    Shop = 18,
    FirstDrinkEffect = 19,
    AutoCompose = 25,
    HardModeOpened = 26,
    ViewAd = 27,
    Homepage = 28,
    Options = 29,
    Language = 30,
    FirstIntroPage = 31,
    Quest = 36,
    Complete = 37,
    TitlePrompt = 38,
    Pause = 39,
    PauseLeave = 40,
    PauseReturn = 41,
    FirstEndButton = 42, ///< Leave, Retry, Next.
    NewArea = 45,
    On = 46,
    Off = 47,
    AutoRetryTitle = 48,
    AutoRetryHint = 49,
    AutoRetryAsk = 50,
    No = 51,
    Yes = 52,
    FirstModeName = 53,
    Gym = 56,
    FirstTypeName = 57,
    GymNow = 61,
    GymNext = 62,
    FirstStatName = 63,
    QuestStep = 66,
    Ranch = 67,
    FirstDrinkName = 68,
    EggGiftItem = 74,
    EggGiftEarned = 75,
    AutoTeam = 76,
    FirstItemName = 77,
    YouEarn = 80,
    TitleCaution = 81,
    ExpeditionTeam = 82,
    Later = 83,
    Like = 84,
    SocialMessage = 85,
    FirstReviewLine = 86,
    Write = 89,
    ThankYou = 90,
    QuitAsk = 91,
    UpdateMessage = 92,
    AutoComposeRunning = 93,
    AutoComposeStopRule = 94,
    RubyExchange = 95,
    RubyEarned = 96,
    MasterModeOpened = 97,
    CreaturesEarned = 98,
};
}

/// Every fixed UI text in the loaded language, and the font that draws it.
class TextDataClass {
public:
    static constexpr int kTextSlots = 100;
    static constexpr int kIntroPages = 5;

    /// Loads a `Language`; any other value leaves the texts and the font as they are.
    void init(int language);
    void changeType(int language) { init(language); }
    void setTypeKor();
    void setTypeEng();
    void release() {}

    /// Valid until the language changes.
    const char* text(int slot) const { return m_aText[slot].c_str(); }
    /// The font for translated texts.
    const char* fontPath() const { return g_aFontPath[m_nFontType]; }

    const char* areaName(int area) const { return text(Text::FirstAreaName + area); }
    /// Time, Max, Add.
    const char* levelInfo(int row) const { return text(Text::FirstLevelInfo + row); }
    const char* drinkEffect(int drink) const { return text(Text::FirstDrinkEffect + drink); }
    const char* introPage(int page) const { return text(Text::FirstIntroPage + page); }
    const char* noYes(int answer) const { return text(Text::No + answer); }
    const char* modeName(int mode) const { return text(Text::FirstModeName + mode); }
    const char* typeName(int type) const { return text(Text::FirstTypeName + type); }
    /// Power, HP, Skill.
    const char* statName(int stat) const { return text(Text::FirstStatName + stat); }
    const char* drinkName(int drink) const { return text(Text::FirstDrinkName + drink); }
    const char* itemName(int kind) const { return text(Text::FirstItemName + kind); }
    /// One of three.
    const char* reviewLine(int line) const { return text(Text::FirstReviewLine + line); }

    std::array<std::string, kTextSlots> m_aText;
    int m_nLanguage = Language::Korean;
    int m_nFontType = FontType::Latin;
};

extern std::unique_ptr<TextDataClass> g_TD;

/// Loads a language into the UI texts, the creature names and the quest texts.
void applyLanguage(int language);
