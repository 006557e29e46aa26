/*
 * Holds the doctor's dialogue for each mode and area and hands out the pages of one pair. Each
 * page is a translation with the English text first and the Korean second, broken by hand into at
 * most two lines. The first page usually looks back on the area just won, and the last one points
 * to the next, so the texts depend on the order of the areas. Some threads run across modes, and a
 * change to one text can leave another without its cause or its answer.
 */
#include "battle/StoryPages.h"

#include <array>

namespace {

// Normal mode: the island by day.

constexpr auto kDayBackhill = std::to_array<Translation>({
    {"You've explored all of back hill.\n"
     "I feel like a little bit of an explorer now.",
     "뒷동산을 모두 탐험하셨군요.\n"
     "이제 조금씩 탐험가의 느낌이 나는 것 같네요."},
    {"The forest is next. It is easy to get lost in there.\n"
     "I once went in for an hour and stayed a week.",
     "다음은 숲이에요. 길을 잃지 않게 조심하세요.\n"
     "저는 산책하러 갔다가 일주일 만에 나왔답니다."},
});

// The second page announces the island, which has to stay the next column of `kStories`.
constexpr auto kDayForest = std::to_array<Translation>({
    {"Through the forest already?\n"
     "And you even found the hat I lost. Thank you!",
     "벌써 숲을 빠져나오셨나요?\n"
     "제가 잃어버린 모자까지 찾아 주셨네요!"},
    {"Can you smell the sea? A little island lies ahead.\n"
     "Its Pebblekins are as rough as the waves.",
     "바다 냄새가 나지요? 저 앞에 작은 섬이 있어요.\n"
     "그곳의 콩돌이들은 파도만큼 거칠답니다."},
});

// The closing page sends the player to the desert, so it belongs directly before `kDayDesert`.
constexpr auto kDayIsland = std::to_array<Translation>({
    {"What a beach! I could lie here all day.\n"
     "But an explorer's notebook does not fill itself.",
     "정말 멋진 해변이군요!\n"
     "종일 누워 있고 싶지만 탐험 수첩을 채워야지요."},
    {"Now for the desert. The sun there shows no mercy,\n"
     "so bring plenty of water for your Pebblekins.",
     "이제 햇볕이 따가운 사막으로 갑니다.\n"
     "콩돌이들이 마실 물을 넉넉히 챙기세요."},
});

// The snowfield is presented as a surprise after the heat, which works only while the two areas
// are neighbours.
constexpr auto kDayDesert = std::to_array<Translation>({
    {"Phew, we made it across the desert.\n"
     "I will be shaking sand out of my shoes for a year.",
     "휴, 드디어 사막을 건넜군요.\n"
     "신발 속 모래를 다 털려면 일 년은 걸리겠어요."},
    {"Believe it or not, a snowfield comes next.\n"
     "The weather here is a mystery even to me.",
     "믿기 어렵겠지만 다음은 설원이에요.\n"
     "이 섬의 날씨는 저에게도 수수께끼랍니다."},
});

// Compares the iceberg with this area as colder still, so the iceberg has to follow.
constexpr auto kDaySnowfield = std::to_array<Translation>({
    {"A-choo! Pardon me. Well done in all that snow.\n"
     "Your Pebblekins seem to have enjoyed it.",
     "에취! 실례했어요. 눈 속에서 고생 많으셨죠?\n"
     "콩돌이들은 오히려 신이 난 것 같네요."},
    {"The iceberg is colder still, and slippery too.\n"
     "Only the toughest Pebblekins live out there.",
     "빙산은 여기보다 더 춥고 미끄러워요.\n"
     "아주 강한 콩돌이들만 살고 있는 곳이지요."},
});

// The melting ice explains why a waterfall comes after the iceberg.
constexpr auto kDayIceberg = std::to_array<Translation>({
    {"You crossed the iceberg without a single slip!\n"
     "I only fell over eleven times myself.",
     "한 번도 넘어지지 않고 빙산을 건너다니!\n"
     "저는 겨우 열한 번밖에 안 넘어졌답니다."},
    {"All this ice melts into a great waterfall.\n"
     "The current is fierce, so keep your team close.",
     "이 얼음이 녹아서 커다란 폭포가 된답니다.\n"
     "물살이 거세니 서로 꼭 붙어서 가세요."},
});

// Plants the marks behind the water, which the doctor dismisses here. `kNightWaterfall` confirms
// them and `kDarkWaterfall` reads them out, so all three have to agree.
constexpr auto kDayWaterfall = std::to_array<Translation>({
    {"What a rainbow! Hm? I thought I saw some marks\n"
     "on the rock behind the water. Well, never mind.",
     "무지개가 참 곱네요. 어라?\n"
     "물줄기 뒤에 글자가 보인 것 같은데, 착각이겠죠?"},
    {"Only the volcano is left. The island's strongest\n"
     "Pebblekins live there. Go well prepared!",
     "이제 화산만 남았어요. 섬에서 가장 강한\n"
     "콩돌이들이 사는 곳이니 단단히 준비하세요!"},
});

// The last area of the mode has no next area to announce. Its second page leads to the night
// journey in the next row instead.
constexpr auto kDayVolcano = std::to_array<Translation>({
    {"You did it! From the back hill to the volcano,\n"
     "you have explored the whole island!",
     "해내셨군요! 뒷동산에서 화산까지,\n"
     "섬 전체를 모두 탐험하셨어요!"},
    {"But we have only seen it by day, haven't we?\n"
     "Fetch a lantern. Next we explore by night!",
     "그런데 우리는 낮의 섬밖에 보지 못했잖아요?\n"
     "등불을 챙기세요. 이번에는 밤 탐험입니다!"},
});

// Hard mode: the same journey by night.

constexpr auto kNightBackhill = std::to_array<Translation>({
    {"Look at all those stars over the back hill!\n"
     "Who knew its Pebblekins were so fierce at night?",
     "뒷동산 위로 쏟아지는 별 좀 보세요!\n"
     "순하던 콩돌이들이 밤에는 이렇게 사납군요."},
    {"No moonlight reaches the floor of the forest.\n"
     "You go first. I will, er, guard the rear.",
     "밤의 숲에는 달빛도 들지 않아요.\n"
     "먼저 가세요. 저는, 음, 뒤를 지킬게요."},
});

// Points to the island like its counterpart by day, but warns of the high tide and of Pebblekins
// woken from sleep.
constexpr auto kNightForest = std::to_array<Translation>({
    {"Those eyes in the dark were only fireflies.\n"
     "That scream? An owl. Certainly not me.",
     "어둠 속의 눈빛은 반딧불이였군요.\n"
     "방금 그 비명이요? 부엉이예요. 저 아닙니다."},
    {"The tide is high around the island at night,\n"
     "and its Pebblekins hate to be woken. Step softly.",
     "밤이 되면 섬에는 물이 높이 차올라요.\n"
     "자다 깬 콩돌이는 사나우니 살금살금 가요."},
});

// The cold desert is the reverse of the hot one in `kDayIsland`, which prepares the same step by
// day.
constexpr auto kNightIsland = std::to_array<Translation>({
    {"The moon has laid a silver road across the sea.\n"
     "That alone was worth staying up for.",
     "달빛이 바다 위에 은빛 길을 놓았네요.\n"
     "밤을 새운 보람이 있군요."},
    {"Don't put your coat away just yet.\n"
     "After sunset the desert turns bitterly cold.",
     "외투는 아직 넣지 마세요.\n"
     "해가 진 사막은 뼛속까지 시리답니다."},
});

// Leads to the snowfield, as the row by day does at this column.
constexpr auto kNightDesert = std::to_array<Translation>({
    {"A shooting star! Did you make a wish?\n"
     "I wished for a cup of hot cocoa.",
     "별똥별이에요! 소원은 비셨나요?\n"
     "저는 따뜻한 코코아 한 잔만 달라고 빌었답니다."},
    {"Blizzards sweep the snowfield at night,\n"
     "and hungry Pebblekins prowl in them. Take care.",
     "밤의 설원에는 눈보라가 몰아쳐요.\n"
     "굶주린 콩돌이들이 돌아다니니 조심하세요."},
});

// The reward promised in the sky is the aurora that opens `kNightIceberg`.
constexpr auto kNightSnowfield = std::to_array<Translation>({
    {"Brrr! The ink has frozen in my pen.\n"
     "I shall just have to remember how brave you were.",
     "으으, 펜의 잉크까지 얼어 버렸어요.\n"
     "오늘의 활약은 머릿속에 적어 둘게요."},
    {"Nights on the iceberg are the coldest of all.\n"
     "But hold on, and the sky will reward you.",
     "빙산의 밤은 이 섬에서 가장 추워요.\n"
     "그래도 견뎌 내면 하늘이 선물을 줄 거예요."},
});

// Opens with the promised aurora, then warns of the noise at the waterfall, the next area.
constexpr auto kNightIceberg = std::to_array<Translation>({
    {"There it is, the aurora!\n"
     "Even the wild Pebblekins have stopped to look.",
     "보세요, 오로라예요!\n"
     "사납던 콩돌이들도 넋을 놓고 보고 있네요."},
    {"In the roar of the waterfall you won't hear\n"
     "anything creep up on you. Keep your eyes open.",
     "폭포에서는 물소리 때문에 발소리가 안 들려요.\n"
     "어둠 속에서 눈을 크게 뜨고 다니세요."},
});

// Takes up the doctor's doubt from `kDayWaterfall`: the marks are real. `kDarkBackhill` later
// names them as a possible cure.
constexpr auto kNightWaterfall = std::to_array<Translation>({
    {"Those marks behind the water glow in the dark!\n"
     "So I did not imagine them. How very curious.",
     "물줄기 뒤의 글자가 어둠 속에서 빛나요!\n"
     "착각이 아니었군요. 정말 신기하네요."},
    {"The volcano is rumbling tonight, and its\n"
     "Pebblekins are restless. One last climb!",
     "오늘 밤은 화산도, 그곳의 콩돌이들도\n"
     "심상치 않네요. 마지막까지 힘내세요!"},
});

// Three pages instead of two, which needs no change elsewhere because the page count is taken from
// the array. The black smoke starts the plot of the next mode, and the promise to return is kept
// in the first words of `kDarkBackhill`.
constexpr auto kNightVolcano = std::to_array<Translation>({
    {"Bravo! You have conquered the night as well.\n"
     "Please accept an old doctor's applause.",
     "훌륭해요! 밤의 섬까지 정복하셨군요.\n"
     "진심으로 박수를 보냅니다."},
    {"That is every place I know. Only that black smoke\n"
     "from the crater is new. I must look into it.",
     "제가 아는 곳은 이제 모두 탐험하셨어요.\n"
     "다만 분화구의 검은 연기가 마음에 걸리네요."},
    {"So let's get good news and come back.", "그럼 좋은 소식을 가지고 돌아올게요."},
});

// Master mode: the darkness, and the inscription behind the waterfall.

constexpr auto kDarkBackhill = std::to_array<Translation>({
    {"I am back, but the news is not good. That smoke\n"
     "is darkness itself, and it infects wild Pebblekins.",
     "돌아왔지만 좋은 소식은 아니에요.\n"
     "그 연기는 콩돌이를 감염시키는 어둠이었어요."},
    {"The marks at the waterfall may tell us of a cure.\n"
     "We must get there. First, through the forest!",
     "폭포에서 본 글자에 치료법이 있을지도 몰라요.\n"
     "우선 숲을 지나 폭포로 갑시다!"},
});

// Shows that beaten Pebblekins come to their senses, the reason to go on fighting for them in the
// areas ahead.
constexpr auto kDarkForest = std::to_array<Translation>({
    {"Did you hear them crying for help?\n"
     "The poor things don't want to fight at all.",
     "도와 달라는 소리를 들으셨나요?\n"
     "저 아이들도 싸우고 싶은 게 아니었어요."},
    {"But look, the ones you beat are waking up again!\n"
     "Quick, to the island. They need us there too.",
     "보세요, 쓰러진 콩돌이들이 정신을 차려요!\n"
     "어서 섬으로 가요. 그곳에서도 우리를 기다려요."},
});

// Introduces the kings that arise where the darkness gathers, and asks for training before the
// desert, the next area.
constexpr auto kDarkIsland = std::to_array<Translation>({
    {"So the darkness has even crossed the water.\n"
     "Wherever it gathers, a monstrous king arises.",
     "어둠이 바다까지 건너왔군요.\n"
     "어둠이 모인 곳마다 거대한 왕이 생겨나요."},
    {"The infected grow stronger the farther we go.\n"
     "Train your team well before the desert.",
     "감염된 콩돌이들이 갈수록 강해지고 있어요.\n"
     "사막에 가기 전에 탐험대를 단련해 두세요."},
});

// Halfway is meant literally: the desert is the fourth of eight areas. The question why the
// darkness shrinks back is answered in `kDarkVolcano`.
constexpr auto kDarkDesert = std::to_array<Translation>({
    {"Even the desert sun cannot burn the darkness away.\n"
     "Yet it shrinks back from your team. I wonder why.",
     "사막의 태양도 걷어 내지 못한 어둠이\n"
     "탐험대 앞에서는 물러나네요. 왜일까요?"},
    {"We are halfway there. Beyond the snowfield\n"
     "and the iceberg, the waterfall is waiting.",
     "이제 절반쯤 왔어요.\n"
     "설원과 빙산만 넘으면 폭포가 나옵니다."},
});

// Adds a second hint to the same riddle: the team does not get infected. The answer again waits in
// `kDarkVolcano`.
constexpr auto kDarkSnowfield = std::to_array<Translation>({
    {"Not one of your Pebblekins has been infected.\n"
     "Something must be keeping them safe.",
     "우리 콩돌이들은 하나도 감염되지 않았어요.\n"
     "무언가가 지켜 주고 있는 게 분명해요."},
    {"The darkness lies thick on the iceberg.\n"
     "I am frightened, I admit. But I am coming along.",
     "빙산에는 어둠이 더욱 짙게 깔려 있어요.\n"
     "솔직히 무섭지만, 저도 끝까지 함께 갈게요."},
});

// The doctor offers to read the inscription, which prepares the long reading in the next array.
constexpr auto kDarkIceberg = std::to_array<Translation>({
    {"That was the hardest fight yet. Is anyone hurt?\n"
     "Listen! I can hear the waterfall from here.",
     "정말 힘든 싸움이었어요. 다들 괜찮나요?\n"
     "들어 보세요! 폭포 소리가 들려요."},
    {"The marks there must be an ancient inscription.\n"
     "Clear the way, and leave the reading to me.",
     "그 글자는 틀림없이 고대의 비문이에요.\n"
     "길만 열어 주세요. 해독은 제가 맡을게요."},
});

// Four pages, the most of any story. The inscription fills the middle two, and each has its own
// pair of quotation marks because the pages are shown one at a time. The night breathed out by the
// mountain is the smoke from `kNightVolcano`, and the ray of light is explained in `kDarkVolcano`.
constexpr auto kDarkWaterfall = std::to_array<Translation>({
    {"Here we are, behind the waterfall.\n"
     "Hold the lantern up, please. Now, let me see...",
     "드디어 폭포 뒤편에 도착했어요.\n"
     "등불을 좀 비춰 주세요. 어디 보자..."},
    {"\"When the mountain of fire breathes out night,\n"
     "the little ones shall forget their colors.\"",
     "\"불의 산이 밤을 토해 내는 날,\n"
     "작은 이들은 제 빛깔을 잊으리라.\""},
    {"\"Then a ray of light shall rise from the mountain,\n"
     "and all who were lost shall find their way home.\"",
     "\"그때 산 위에서 한 줄기 빛이 솟아,\n"
     "길 잃은 모든 이를 집으로 이끌리라.\""},
    {"The mountain of fire... It must be the volcano!\n"
     "That is where we will find the light. Let's go!",
     "불의 산이라면... 바로 화산이에요!\n"
     "그곳에 빛이 있을 거예요. 어서 갑시다!"},
});

// Resolves the ray of light and the team's protection, then says farewell. It is the last cell of
// the table, so it announces no further area or mode.
constexpr auto kDarkVolcano = std::to_array<Translation>({
    {"The darkness is lifting! But where is the light?\n"
     "Oh... of course. The ray of light was you.",
     "어둠이 걷히고 있어요! 그런데 빛은 어디에?\n"
     "아, 그렇군요. 한 줄기 빛은 당신이었어요."},
    {"It was your care that kept your Pebblekins safe.\n"
     "From all of us on this island: thank you.",
     "콩돌이들을 지킨 건 당신의 사랑이었어요.\n"
     "이 섬의 모두를 대신해 감사드립니다."},
    {"My notebook is full, and new islands are calling.\n"
     "Take good care of the Pebblekins. Farewell, friend!",
     "수첩이 가득 찼으니 저는 새 섬을 찾아 떠납니다.\n"
     "콩돌이들을 부탁해요. 잘 있어요, 나의 친구!"},
});

// Rows are modes and columns are areas, both counted from 0: row 1, column 6 is `kNightWaterfall`.
// The order within a row has to match the area numbers of the stage data. The cells are views of
// the arrays above, so their lengths may differ, but each needs at least one page, because the
// story layer types page 0 without looking at the count.
constexpr Grid<std::span<const Translation>, kModeCount, kAreaCount> kStories{{
    {kDayBackhill, kDayForest, kDayIsland, kDayDesert, kDaySnowfield, kDayIceberg, kDayWaterfall, kDayVolcano},
    {kNightBackhill, kNightForest, kNightIsland, kNightDesert, kNightSnowfield, kNightIceberg, kNightWaterfall,
     kNightVolcano},
    {kDarkBackhill, kDarkForest, kDarkIsland, kDarkDesert, kDarkSnowfield, kDarkIceberg, kDarkWaterfall, kDarkVolcano},
}};

} // namespace

// Both numbers are used as indices without a check, so they have to be below `kModeCount` and
// `kAreaCount` and not negative. The result refers to constant data and stays valid for the whole
// run of the program.
std::span<const Translation> storyPages(int mode, int area) {
    return kStories[mode][area];
}
