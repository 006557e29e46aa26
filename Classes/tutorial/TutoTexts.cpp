/*
 * Holds the spoken pages of the tutorial in one table built at compile time, and looks up those of
 * a single step. Each entry pairs a step number with its text in English and Korean, in that
 * order. The entries are sorted by step, so the pages of a step lie side by side and can be handed
 * out as a view into the table without copying. The line breaks are part of the texts. The order
 * of entries with the same step number is the order in which its pages are returned.
 */
#include "tutorial/TutoTexts.h"

#include <algorithm>
#include <array>

namespace {

// One line for each text, however long, so that it can be searched for.
// clang-format off
constexpr auto kPages = std::to_array<TutoPage>({
    {0, {"This is a ranch where you can nurture Pebblekin.\nIt is also a space where you can live with\nPebblekin.",
         "여기는 콩돌이을 육성할 수 있는 목장입니다.\n당신이 콩돌이들과 함께 생활할 공간이기도 하지요."}},
    {0, {"Press the egg button at the bottom of the screen.",
         "화면 하단에 있는 알 모양의 버튼을 눌러 보세요."}},

    {3, {"You have hatched Pebblekin for the first time.\nCongratulations on your entry into the world\nof Pebblekin.",
         "오호 처음으로 콩돌이을 부화 시키셨군요.\n콩돌이의 세계에 입문하신 것을 축하드립니다."}},
    {3, {"Let's synthesize Pebblekin this time.\nPebblekins of the same rank can be synthesized.",
         "이번에는 콩돌이을 합성해 볼까요?\n합성은 같은 랭크의 콩돌이끼리 할 수 있답니다."}},

    {8, {"You synthesized Pebblekin for evolution.\nEvolution is in two stages, and they mutate after.",
         "콩돌이을 합성해서 진화를 시키셨군요.\n진화는 2단계까지 있고 그 후 변이를 한답니다."}},
    {8, {"Keep in mind that Pebblekin evolves.",
         "들고 옮긴 콩돌이이 진화를 하니 유념하세요."}},
    {8, {"Shall we visit the shop now?\nThe shop sells the drinks I invented.",
         "그럼 이제 상점을 방문해 볼까요?\n상점에서는 제가 발명한 음료수들을 판매한답니다."}},

    {10, {"The best product of the shop is carrot juice.\nWhen Pebblekin hatches, its rank rises one level.",
          "상점의 대표 상품은 당근주스입니다.\n콩돌이이 부화할 때 랭크가 한 단계 상승합니다."}},
    {10, {"And every time you use carrot juice 5 times,\ndelicious chocolate milk will be served.",
          "그리고 당근주스를 5회 사용할 때마다\n맛있는 초코우유를 서비스로 드립니다."}},
    {10, {"Choco milk has the same effect as carrot juice.\nBut you can use both at the same time.",
          "초코우유는 당근주스와 효과가 같답니다.\n하지만 두 개를 동시에 사용할 수 있지요."}},
    {10, {"Let's try carrot juice.\nYour first purchase is on the house.",
          "당근주스를 사용해 볼까요?\n첫 상점 이용 기념으로 무료로 드리겠습니다."}},

    {16, {"Can you feel the enormous effect of\ncarrot juice?\nThere are many other drinks you can avail.",
          "어떤가요 당근주스의 효과가 엄청나지요?\n다른 음료수들도 많으니 자주 애용해 주세요."}},
    {16, {"Ohh, but it looks like you leveled up.\nI will close the window and explain about\nthe level.",
          "오호 근데 레벨업을 하신 것 같군요.\n창을 닫고 레벨에 대해서 설명해드리겠습니다."}},

    {20, {"The higher the level, the shorter the time that\neggs are created and the more eggs you can keep.",
          "레벨이 높아지면 알이 생성되는 시간이 짧아지며\n보관할 수 있는 알 또한 많아진답니다."}},
    {20, {"And you can more gold with higher level.",
          "그리고 골드도 레벨이 높아질수록 더 많이\n얻을 수 있답니다."}},
    {20, {"The ways to increase the level is by hatching\neggs, synthesizing, and exploring island.",
          "레벨을 올리는 방법은 알 부화와 콩돌이 합성\n그리고 섬을 탐험하는 것이랍니다."}},

    {22, {"Pebblekin is hatched or synthesized and recorded\nin the Pebblelog.",
          "콩돌이을 부화시키거나 합성하면\n콩돌이도감에 기록이 됩니다."}},
    {22, {"Shall we synthesize Pebblekin once more?\nLet's check out the Pebblelog.",
          "콩돌이을 한번 더 합성해볼까요?\n그 후 도감을 확인해 봅시다."}},

    {25, {"The exclamation point on the pebblelog button\non top of the screen means the pebblelog is\ncomplete.",
          "화면 상단 도감 버튼 위에 느낌표가 보이시나요?\n저 느낌표는 콩돌이도감이 완료되었다는 표시입니다."}},
    {25, {"When the Pebblelog is completed, you can\nreceive rewards.\nLet's go get the reward.",
          "콩돌이도감이 완료되면 보상을 받을 수 있답니다.\n어서 가서 보상을 받아 볼까요?"}},

    {27, {"Do you see Pebblekin next to the gem?\nIt is a sign that you can receive rewards.",
          "보석이 옆에 있는 콩돌이이 보이시지요?\n보상을 받을 수 있다는 표시입니다."}},
    {27, {"When you select Pebblekin, you can view\nits information in detail.\nShall I choose Pebblekin with the gem next to it?",
          "콩돌이을 선택하면 정보도 자세히 볼 수 있어요.\n보석이 옆에 있는 콩돌이을 선택해 볼까요?"}},

    {32, {"This time, do you want to visit a lab that plays\na major role in growing Pebblekin?",
          "이번에는 콩돌이을 육성하는데 아주 중요한\n역할을 하는 알 연구소로 가볼까요?"}},
    {32, {"Before going to the lab, let me give you gold\nfor the research fund.",
          "알 연구소에 가기 전에 우선 연구비로 사용할\n골드를 선물로 드리겠습니다."}},

    {34, {"This is a lab that studies eggs of Pebblekin.\nIt increases ranks of eggs.",
          "이곳은 콩돌이의 알을 연구하는 알 연구소입니다.\n알의 랭크를 올리는 역할을 하죠."}},
    {34, {"Do you see the research machine in front of you?\nLet's try using the gold I gave you.",
          "앞에 알 연구 머신이 보이시나요?\n제가 드린 골드를 사용하여 작동시켜봅시다."}},

    {36, {"The eggs' s rank has gone up one level.\nThe rank of eggs is very important to Pebblekin.",
          "알의 랭크가 한 단계 상승하였군요.\n알의 랭크는 콩돌이에게 아주 중요합니다."}},
    {36, {"When Pebblekin hatches from eggs, its rank\nincreases by a certain probability.",
          "콩돌이이 알에서 부화할 때 알의 랭크만큼\n콩돌이의 랭크가 일정 확률로 높아지거든요."}},
    {36, {"So I recommend you do research when you have\nenough gold.",
          "그래서 골드가 모일 때마다 바로바로 알 연구를\n해주시는 것을 추천드립니다."}},

    {38, {"The exclamation point on the quest button on\ntop of the screen means the quest is complete.",
          "화면 상단 퀘스트 버튼에 느낌표가 보이시나요?\n저 느낌표는 콩돌이일지가 완료되었다는 표시입니다."}},
    {38, {"You can receive rewards when the quest is\ncompleted.\nLet's go get the reward.",
          "콩돌이일지가 완료되면 보상을 받을 수 있답니다.\n어서 가서 보상을 받아 볼까요?"}},

    {41, {"When you complete the quest you can earn a ton\nof golds and gems.",
          "콩돌이일지를 완료하면 많은 골드와 보석을\n얻을 수 있답니다."}},
    {41, {"Golds and gems are important to growing\nPebblekin so be sure to collect them.",
          "골드와 보석은 콩돌이을 육성하는데 아주\n중요한 것이니 꼭 챙겨 받으세요."}},

    {43, {"It seems I taught you everything about the ranch.\nNow let's start our exploration.",
          "목장의 기본 기능은 다 알려드린 것 같습니다.\n이제 슬슬 탐험을 출발해 볼까요?"}},
    {43, {"Waitm I forgot to place an explorer.\nLet's put Pebblekin together to explore.",
          "아차차 탐험대를 배치한다는 걸 깜빡했네요.\n탐험을 함께할 콩돌이을 배치해 볼까요?"}},

    {45, {"It seems that Pebblekin is not ready to explore.\nI will give you a Pebblekin that I love.",
          "탐험을 하기에 콩돌이이 아직은 부족한 것 같군요.\n제가 아끼는 콩돌이을 한마리 선물하겠습니다."}},
    {45, {"Hmm, which one...\nThis one suits you.",
          "흠 어떤 콩돌이이 좋을까...\n이 콩돌이이 잘 어울리겠군요."}},

    {47, {"I hope you like my Pebblekin.\nLet's put Pebblekin together to explore again.",
          "제가 선물한 콩돌이이 마음에 드시는지 모르겠네요.\n다시 한번 탐험을 함께할 콩돌이을 배치해 볼까요?"}},
    {47, {"Try using the auto-layout button above the\nlayout space.\nYou can easily place Pebblekin on the expedition.",
          "배치 공간 위에 있는 자동 배치 버튼을 사용해보세요.\n손쉽게 콩돌이을 탐험대에 배치할 수 있답니다."}},

    {49, {"Automatic assignment of team os complete.\nDon't forget to assign team before exploration.",
          "탐험대 자동배치가 완료되었군요.\n탐험가기 전에는 탐험대를 배치하는 것 잊지 마세요."}},
    {49, {"Do you see the world map entrance in the\nupper right?\nPebblekin Expedition begin!",
          "우측 상단에 월드맵 입구가 보이시나요?\n콩돌이 탐험대 출발!"}},

    {51, {"This is the beginning map of the expedition.\nFrom today, we will explore this island.",
          "여기는 탐험의 시작 월드맵입니다.\n오늘부터 우리는 이섬을 탐험해 나갈 것입니다."}},
    {51, {"Do you see the back hill that you will explore for\nthe first time?\nI have visited several times and will guide you.",
          "처음으로 탐험 하게 될 뒷동산이 보이시나요?\n제가 몇 번 가본 적이 있으니 안내하겠습니다."}},

    {53, {"An area is made up of several rounds.\nIf you clear everything, you can go to the next\narea.",
          "한 지역은 여러 개의 라운드로 이루어져 있답니다.\n모두 클리어하면 다음 지역으로 넘어갈 수 있지요."}},
    {53, {"You will be rewarded after clearing some rounds,\nand some of them have additional rewards\nas bonus.",
          "라운드를 클리어하면 보상을 획득할 수 있고\n보너스로 추가 보상이 있는 라운드도 있답니다."}},
    {53, {"There is also a feature called Continuous\nExploration.\nPress the button in the bottom right corner.",
          "아참 그리고 연속 탐험이라는 기능도 있답니다.\n오른쪽 하단에 연속 탐험 버튼을 눌러보세요."}},

    {55, {"Continuous exploration automatically restarts\nthe round.\nIt is useful when busy.",
          "연속 탐험은 자동으로 라운드를 재시작 해준답니다.\n바쁠 때 사용하면 아주 좋아요."}},
    {55, {"We don't need continuous exploration now so\nwhy don't we begin? Go!",
          "지금은 연속 탐험이 필요 없을 것 같으니 끄고\n본격적으로 출발해 볼까요? 출발!"}},

    {58, {"Look ahead! Wild Pebblekin appeared.\nThere are several species of wild Pebblekin\non this island.",
          "앞을보세요! 야생콩돌이들이 나타났어요.\n이 섬에는 여러 종의 야생 콩돌이들이 살고 있답니다."}},
    {58, {"Pebblekin instinctively enjoys fighting.\nThe expedition team also wants to fight.",
          "콩돌이들은 본능적으로 힘겨루기를 즐겨 한답니다.\n탐험대도 힘겨루기를 하고 싶어 하네요."}},
    {58, {"Let's cheer for the Pebblekins.\nV-i-c-t-o-r-y expedition team!",
          "콩돌이들이 힘겨루기를 하는 동안 같이 응원해요.\n탐험대 이겨라! 이겨라!"}},

    {59, {"There is a way to help the Pebblekin during\nthe fight.",
          "콩돌이들의 힘겨루기 중 탐험대가 유리하도록 도움을\n줄 수 있는 방법이 있답니다."}},
    {59, {"Touch one of the wild Pebblekins.\nThe expedition team will gather strength.",
          "야생콩돌이중 한 마리를 터치해 보세요.\n탐험대가 힘을 모을 거예요."}},

    {61, {"The expedition team won.\nCongratulations on your first win.\nThat's right!",
          "탐험대가 힘겨루기에서 승리했군요.\n첫 승리를 축하합니다. 짝짝짝!"}},
    {61, {"If you win, you will be rewarded.\nWould you like to go back to the ranch for\nrewards?",
          "승리를 하게되면 보상을 받을 수 있답니다.\n보상을 받고 목장으로 다시 가볼까요?"}},

    {63, {"I think I have already told you everything you\nneed to live here.",
          "이제 이곳에서 생활하는데 필요한 것들은\n다 알려 드린 것 같네요."}},
    {63, {"Good job following me around until now.\nI think I have to go focus on my research now. ",
          "지금까지 절 따라다니시느라 고생 많이 하셨습니다.\n저는 이만 연구에 매진하러 가야할 것 같네요."}},
    {63, {"Take care of the ranch.",
          "그럼 목장을 잘 부탁드립니다."}},
    {63, {"Oh!\nI almost forgot about the small gift.",
          "아 참!\n작은 선물을 하나 준비했는데 깜빡할 뻔했네요. "}},

    {70, {"How's it been with Pebblekins?\nYou have adapted better than you think.",
          "그동안 콩돌이들과의 생활은 어떠셨는지요?\n생각보다 아주 잘 적응하신 것 같네요."}},
    {70, {"The reason I came was that I learned how to train\nPebblekins to be stronger.",
          "제가 온 이유는 콩돌이들을 더욱더 강하게\n훈련시킬 수 있는 방법을 알아냈습니다."}},
    {70, {"Let's go to the gym on the bottom right.",
          "우측 하단에 있는 체육관으로 이동해 볼까요?"}},

    {72, {"In the gym, you can train by type of Pebblekin.\nDo you have any type in your mind?",
          "체육관에서는 콩돌이의 타입별로 훈련할 수 있답니다.\n마음속에 점찍어놓은 타입이 있나요?"}},
    {72, {"I personally like to attack type.\nTrain your favorite type.",
          "저는 개인적으로 공격형을 좋아한답니다.\n마음에 드는 타입 하나를 훈련해 보세요."}},
    {72, {"I will pay for you since it's your first training.",
          "첫 훈련이니 제가 대신 보석을 내겠습니다."}},

    {74, {"I seem to have explained everything about\nthe gym.",
          "체육관에 대해서는 모든 설명을 드린 것 같네요."}},
    {74, {"I am busy so I will go now.\nPlease grow a strong Pebblekin.\nLet's do it!",
          "저는 바빠서 이만 가보도록 하겠습니다.\n강한 콩돌이을 키워주세요. 파이팅!"}},

    {76, {"Looks like you've been doing well on the ranch.\nNew Pebblekin friends are also very nice.",
          "목장을 보니 그동안 잘 지내신 것 같군요.\n새로운 콩돌이 친구들도 보이고 아주 멋집니다."}},
    {76, {"The heart - shaped ruby that you can get from\nyour expedition, I figured out how to use it.",
          "탐험에서 얻을 수 있는 쓸모없었던 하트모양의 루비를\n유용하게 사용할 수 있는 방법을 알아냈답니다."}},
    {76, {"Let's press the heart-shaped ruby button at\nthe top.\nYou can go to the ruby exchange booth.",
          "상단에 있는 하트모양의 루비 버튼을 눌러볼까요?\n루비 교환소로 이동할 수 있답니다."}},

    {78, {"The rubies contain passion of Pebblekins.\nI knew that it becomes an egg when power is\nmaximized.",
          "루비에는 콩돌이들의 우정과 열정이 담겨 있습니다.\n저는 그 힘이 극대화되면 알이 되는 것을 알았답니다."}},
    {78, {"This machine will maximize its power at\nhigh speed.\nLet's work the machine.",
          "이 기계는 그 힘을 고속으로 극대화 시켜준답니다.\n기계를 한번 작동시켜볼까요?"}},
    {78, {"I will use my ruby since it's first time.",
          "첫 작동이니 제 루비를 사용하겠습니다."}},

    {80, {"You can acquire as many rubies you want during\nexploration.",
          "탐험에서 획득하는 루비의 갯수는 탐험한 시간만큼\n얻을 수 있답니다."}},
    {80, {"I hope to see more rubies in the future and hope\nto see more of Pebblekin.",
          "앞으로 루비를 아주 많이 모아서 더 멋진 콩돌이들이\n많아지시길 기대합니다."}},
    {80, {"I should go for my next research.\nNext time, I will come up with more wonderful\nresearch results.",
          "저는 다음 연구를 위해서 가봐야겠네요.\n다음에는 더 멋진 연구 결과를 들고 찾아뵙겠습니다."}},

    {82, {"Oh! That's awesome!\nPebblekin is glowing.",
          "오! 굉장하군요!\n콩돌이에서 빛이 나고 있어요."}},
    {82, {"I think Pebblekin is stronger with your love.\nWhat would you say about this situation?",
          "당신의 사랑으로 콩돌이이 더 강해진 것 같습니다.\n이 상황을 뭐라고 하면 좋을까요?"}},
    {82, {"Aha! Transcendence, that's it.\nI have to go back and study transcendence.",
          "아하! 초월 그래 초월이라고 하면 되겠군요.\n저는 빨리 돌아가서 초월을 연구해 봐야겠어요."}},
});
// clang-format on

static_assert(std::ranges::is_sorted(kPages, {}, &TutoPage::step));

} // namespace

// The returned view points into the constant table, so it stays valid for the whole run and the
// caller has nothing to free. Step 8 gives three pages, step 3 gives two, and a number without
// entries, such as 5, gives an empty view. Callers must therefore check for an empty result before
// they take the first page.
std::span<const TutoPage> tutoPages(int step) {
    // This is a binary search on the step number, which works only on a sorted table. The
    // static_assert above guards that: a page for step 70 added behind those of step 82 stops the
    // build. It can't notice two pages of the same step in the wrong order, because their numbers
    // are equal. New pages need no change here, since the table takes its size from its entries.
    return std::ranges::equal_range(kPages, step, {}, &TutoPage::step);
}
