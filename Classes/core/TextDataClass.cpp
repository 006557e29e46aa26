/*
 * Holds the fixed UI texts in English and Korean and copies one language at a time into the shared
 * TextDataClass object. applyLanguage is the entry point for a switch: it goes through changeType
 * to init, which picks the font and refills the slots, and then hands the same language value to
 * the creature and quest tables. The table is addressed purely by position, so its rows must stay
 * in the order of the Text enum.
 */
#include "core/TextDataClass.h"

#include "core/MonsterDBClass.h"
#include "core/QuestDBClass.h"
#include "core/Translation.h"

// Null until something assigns it. applyLanguage dereferences it without a check, so the object
// has to exist before a language is applied.
std::unique_ptr<TextDataClass> g_TD;

namespace {

// By slot. The typewriter expects each Korean intro page to begin with a Hangul syllable.
constexpr auto kTexts = std::to_array<Translation>({
    {"Backhill", "뒷동산"}, // FirstAreaName
    {"Forest", "숲"},
    {"Island", "섬"},
    {"Desert", "사막"},
    {"Snowfield", "설원"},
    {"Iceberg", "빙산"},
    {"Waterfall", "폭포"},
    {"Volcano", "화산"},
    {"Tornado", "소용돌이"},

    {"Auto retry", "연속탐험"},  // MapAutoRetry
    {"Pebblelog", "콩돌이도감"}, // Book
    {"Get", "받기"},             // Get
    {"Got", "받음"},             // Got

    {"Time", "시간"}, // FirstLevelInfo
    {"Max", "최대"},
    {"Add", "추가"},

    {"Please touch the screen", "화면을 터치해 주세요"}, // LevelUpPrompt
    {"Egg lab", "알 연구소"},                            // EggLab
    {"Shop", "상점"},                                    // Shop

    {"+1 rank when hatched", "콩돌이 부화 시 랭크 1 증가"}, // FirstDrinkEffect
    {"+1 rank when hatched", "콩돌이 부화 시 랭크 1 증가"},
    {"Egg production time -20%", "알 생성 시간 20% 감소"},
    {"20% increased experience", "경험치 20% 증가"},
    {"Power 20% up", "공격력 20% 증가"},
    {"HP 20% up", "체력 20% 증가"},

    {"Help!", "도와줘!"},                  // AutoCompose
    {"Open Hard mode", "어려움모드 개방"}, // HardModeOpened
    {"View ad", "광고보기"},               // ViewAd
    {"Homepage", "홈페이지"},              // Homepage
    {"Option", "설정"},                    // Options
    {"Language", "언어"},                  // Language

    {"Welcome to the island filled with cute monsters\n"
     "that you have thought about at least once in\n"
     "your childhood.",
     "어린 시절 한 번쯤 꿈꾸었던\n"
     "귀여운 몬스터들이 가득한 섬에\n"
     "오신 것을 환영합니다."}, // FirstIntroPage
    {"I forgot to introduce myself.\n"
     "I am the doctor who discovered this island.",
     "이런, 제 소개가 늦었군요.\n"
     "저는 이 섬을 발견한 박사랍니다."},
    {"On this island you can Hatch and evolve adorable\n"
     "monster friends and explore together.",
     "이 섬에서는 사랑스러운 몬스터 친구들을\n"
     "부화시키고 진화시켜 함께 탐험할 수 있답니다."},
    {"Are you ready to start your adventure?", "모험을 시작할 준비가 되셨나요?"},
    {"Then the cute monster friends are waiting for\n"
     "the island!",
     "그럼 귀여운 몬스터 친구들이 기다리는\n"
     "섬으로 떠나 볼까요?"},

    {"Quest", "콩돌이일지"},                             // Quest
    {"Complete", "완료"},                                // Complete
    {"Please touch the screen", "화면을 터치해 주세요"}, // TitlePrompt
    {"Pause", "일시정지"},                               // Pause
    {"Leave", "나가기"},                                 // PauseLeave
    {"Return", "돌아가기"},                              // PauseReturn

    {"Leave", "나가기"}, // FirstEndButton
    {"Retry", "재탐험"},
    {"Next", "다음지역"},

    {"New area discovered", "새로운 지역 발견"},              // NewArea
    {"On", "켜짐"},                                           // On
    {"Off", "꺼짐"},                                          // Off
    {"Auto Retry", "연속탐험중"},                             // AutoRetryTitle
    {"Touch to cancel Auto Retry", "터치하여 연속탐험 취소"}, // AutoRetryHint
    {"Cancel Auto Retry?", "연속탐험을 취소하시겠습니까?"},   // AutoRetryAsk
    {"No", "아니오"},                                         // No
    {"Yes", "예"},                                            // Yes

    {"Normal", "보통"}, // FirstModeName
    {"Hard", "어려움"},
    {"Master", "마스터"},

    {"Gym", "체육관"}, // Gym

    {"Attack", "공격형"}, // FirstTypeName
    {"Defense", "방어형"},
    {"Agility", "민첩형"},
    {"Health", "체력형"},

    {"Now", "현재"},  // GymNow
    {"Next", "다음"}, // GymNext

    {"Power", "공격력"}, // FirstStatName
    {"HP", "체력"},
    {"Skill", "스킬"},

    {"Step", "단계"},      // QuestStep
    {"Ranch", "목장가기"}, // Ranch

    {"Carrot juice", "당근주스"}, // FirstDrinkName
    {"Chocolate milk", "초코우유"},
    {"Blueberry juice", "블루베리주스"},
    {"Orange juice", "오렌지주스"},
    {"Strawberry juice", "딸기주스"},
    {"Grape juice", "포도주스"},

    {"Egg", "알"},                          // EggGiftItem
    {"You earned", "개를 획득하였습니다."}, // EggGiftEarned
    {"Auto", "자동배치"},                   // AutoTeam

    {"Gold", "골드"}, // FirstItemName
    {"Gem", "보석"},
    {"Egg", "알"},

    {"You earn", "개를 획득합니다."}, // YouEarn
    {"Caution! When you delete the game, all data are initialized.",
     "주의! 게임을 삭제하면 모든 데이터가 초기화됩니다."},                  // TitleCaution
    {"Expedition team", "탐험대"},                                          // ExpeditionTeam
    {"Later", "나중에"},                                                    // Later
    {"Like", "좋아요"},                                                     // Like
    {"If you like our Facebook page", "페이스북 페이지에 좋아요를 누르면"}, // SocialMessage

    {"Having fun raising Pebblekin?", "콩돌이 키우기가 즐거우신가요?"}, // FirstReviewLine
    {"Please nurture us with your reviews.", "여러분의 리뷰가 저희를 자라게 합니다."},
    {"Could you leave a review?^O^/", "리뷰를 남겨 주시겠어요?^O^/"},

    {"Write", "작성하기"},                                                  // Write
    {"Thank you", "감사합니다"},                                            // ThankYou
    {"Are you sure to quit?", "게임을 종료하시겠습니까?"},                  // QuitAsk
    {"Thank you for updating.", "업데이트해 주셔서 감사합니다."},           // UpdateMessage
    {"You are using Help!", "도와줘!를 사용 중입니다."},                    // AutoComposeRunning
    {"stop when there's less than 10 Pebblekins!", "10마리 미만 시 중지!"}, // AutoComposeStopRule
    {"Ruby exchange", "루비 교환소"},                                       // RubyExchange
    {"earned!", "개 획득!"},                                                // RubyEarned
    {"Open Master mode", "마스터모드 개방"},                                // MasterModeOpened
    {"You earn", "마리를 획득합니다."},                                     // CreaturesEarned
});
// Ties the table's length to the last enum value: 98 + 1 = 99 rows. A row added or dropped on one
// side alone stops the build, but two swapped rows keep the count and would show the wrong texts.
// A new last text must also become the name used here.
static_assert(kTexts.size() == Text::CreaturesEarned + 1);

// Overwrites the strings in place, which is why pointers handed out earlier by text() do not
// outlive a language change. The language should be one that Translation::in knows, since any
// other value would blank the slots.
void fill(TextDataClass& texts, int language) {
    // The bound is the table's 99 rows, not the 100 slots of m_aText, so slot 99 stays an empty
    // string. Slot 64, for example, is FirstStatName + 1 and receives "HP" or its Korean
    // counterpart.
    for (std::size_t slot = 0; slot < kTexts.size(); ++slot)
        texts.m_aText[slot] = kTexts[slot].in(language);
}

} // namespace

// Dispatches to the setter of the language, which changes font and texts together. Until the first
// call with a known language the slots are empty strings and the font is the Latin default.
void TextDataClass::init(int language) {
    // Stored before the value is checked, so m_nLanguage takes on even a value that loads no
    // texts.
    m_nLanguage = language;
    if (language == Language::Korean)
        setTypeKor();
    else if (language == Language::English)
        setTypeEng();
}

// Changes the font type and the texts but not m_nLanguage. Go through init or changeType to keep
// all three in step.
void TextDataClass::setTypeKor() {
    // The font type goes with the language because fontPath() reads it for translated texts, and
    // these contain Hangul.
    m_nFontType = FontType::Hangul;
    fill(*this, Language::Korean);
}

// The counterpart of setTypeKor, with the same limit: m_nLanguage is left to the caller.
void TextDataClass::setTypeEng() {
    m_nFontType = FontType::Latin;
    fill(*this, Language::English);
}

// The three holders of translated text each keep their own language value. Calling changeType
// alone would switch the UI texts and leave the other two on the previous language, so a switch
// belongs here.
void applyLanguage(int language) {
    g_TD->changeType(language);
    // These are static members, so they need no object, unlike the UI texts above.
    MonsterDBClass::m_nTextType = language;
    QuestDBClass::m_nTextType = language;
}
