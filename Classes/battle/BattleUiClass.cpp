/*
 * Builds the battle's controls and displays on the scene's layer and keeps them in step with the
 * stage data and the saved options. A kill's loot takes a detour: the drop is split into coins,
 * one of them carries the whole amount in its tag, and the shown total grows when that coin lands.
 * The retry box exists only during auto retry, and its answer buttons lie beside it on the layer,
 * so whatever moves or removes the box has to treat them too. `init` has to come first, as the
 * rest works through the layer it stores.
 */
#include "battle/BattleUiClass.h"

#include "battle/BattleScene.h"
#include "battle/BattleZ.h"
#include "ui/Ui.h"

#include <utility>

using namespace engine;

namespace {

constexpr std::array<Color, kLootKindCount> kLootColors{{{246, 205, 0}, {104, 128, 234}}};
// In the order of `Answer`, so the colour for no comes first.
constexpr std::array<Color, BattleUiClass::kAnswerCount> kAnswerColors{{{0, 160, 233}, {228, 0, 127}}};

constexpr int kCoinSizes = 5;

/// How many coins of each size show a drop: for gold, its decimal digits.
std::array<int, kCoinSizes> coinsFor(const _BattleDropItem& drop) {
    // 12345 gold gives {5, 4, 3, 2, 1}, smallest coins first. The last size is not cut to one
    // digit, so 250000 gold gives 25 of the largest coins. Gems use the smallest size alone, one
    // icon per gem.
    const int count = drop.m_nCount;
    if (drop.m_nType == ItemKind::Gems)
        return {count};
    return {count % 10, count / 10 % 10, count / 100 % 10, count / 1000 % 10, count / 10000};
}

} // namespace

// Has to run before `initImg`, which prints these totals on the loot bars.
void BattleUiClass::initData() {
    m_aGetItem = {};
    m_bRetrySelect = false;
}

// The loot bars come before the drinks, which line up beside the gold bar, and the retry box comes
// before its question, which is attached to it.
void BattleUiClass::initImg() {
    buildSpeedButton();
    buildRoundInfo();
    buildLootBars();
    buildDrinkIcons();
    buildPauseAndClock();
    if (g_GData->m_bAutoRetry) {
        buildRetryBox();
        buildRetryQuestion();
    }
}

void BattleUiClass::buildSpeedButton() {
    m_pX2Btn = m_pLayer->add(sprite("battle/x2_btn.png"), {.at = {100, 80}, .z = BattleZ::Hud});
    m_pX2Label = m_pLayer->add(latinLabel("", 60, {.outline = 6}), {.at = m_pX2Btn->position(), .z = BattleZ::HudText});
    set_x2_Btn();
}

void BattleUiClass::buildRoundInfo() {
    const Placement topLeft{.at = {50, winH() - 60}, .anchor = kLeft, .z = BattleZ::Hud};
    m_pStageLabel = m_pLayer->add(textLabel("", 50, {.color = kYellow, .outline = 5}), topLeft);
    // Starts at the same place as the area's name. `set_StageRoundLabel` moves it behind the name,
    // whose width depends on the text.
    m_pRoundLabel = m_pLayer->add(latinLabel("", 40, {.outline = 4}), topLeft);
    m_pTypeHelp = m_pLayer->add(sprite("battle/type_help.png"),
                                {.at = {50, winH() - 100}, .anchor = kTopLeft, .z = BattleZ::Hud});
    set_StageRoundLabel();
}

void BattleUiClass::buildLootBars() {
    for (int type = 0; type < kLootKindCount; ++type) {
        // The bars stand 420 apart: type 0 begins 960 from the right edge of the screen and type 1
        // begins 540 from it.
        const Vec2 corner{winW() - 960 + 420.0f * static_cast<float>(type), winH() - 20};
        m_aItemBar[type] =
            m_pLayer->add(sprite("farmui/top_bar.png"), {.at = corner, .anchor = kTopLeft, .z = BattleZ::Hud});
        const float y = corner.y - m_aItemBar[type]->height() / 2;
        m_aItemIcon[type] =
            m_pLayer->add(itemIcon(type), {.at = {corner.x + 80, y}, .z = BattleZ::HudText, .scale = 0.8f});
        // Anchored on the right, so a growing number extends to the left and keeps its end in
        // place.
        m_aItemLabel[type] = m_pLayer->add(latinLabel("", 40, {.outline = 4}),
                                           {.at = {corner.x + 330, y}, .anchor = kRight, .z = BattleZ::HudText});
        set_Item(type);
    }
}

void BattleUiClass::buildDrinkIcons() {
    constexpr float kSpacing = 140;
    // The row starts 40 to the left of the gold bar and grows leftwards. The place moves on only
    // after an icon has been added, so a drink that is not running leaves no gap.
    Vec2 at = m_aItemBar[ItemKind::Gold]->position() - Vec2{40, 0};
    for (std::size_t buff = 0; buff < kBattleDrinks.size(); ++buff) {
        if (!m_pLayer->m_pBattleData->m_aBuff[buff])
            continue;
        const int drink = kBattleDrinks[buff];
        Sprite* icon = m_aBuffIcon[buff] = m_pLayer->add(sprite(format("potion/potion_%d.png", drink)),
                                                         {.at = at, .anchor = kTopRight, .z = BattleZ::Hud});
        m_aBuffLabel[buff] = icon->add(textLabel(g_TD->drinkName(drink), 24, {.outline = 2, .maxWidth = kSpacing - 6}),
                                       {.at = {icon->width() / 2, 30}});
        at.x -= kSpacing;
    }
}

void BattleUiClass::buildPauseAndClock() {
    m_pPauseBtn = m_pLayer->add(sprite("battle/pause_btn.png"), {.at = {winW() - 73, winH() - 67}, .z = BattleZ::Hud});
    m_pTimeLabel = m_pLayer->add(latinLabel("", 30, {.color = kClockColor, .outline = 3}),
                                 {.at = m_pPauseBtn->position() - Vec2{0, 70}, .z = BattleZ::HudText});
    set_TimeLabel();
}

// Shows the option, not the current pace, so after a change it can be ahead of the battle until
// the next standby frame.
void BattleUiClass::set_x2_Btn() {
    m_pX2Label->setText(g_GData->m_bSpeedX2 ? "x2" : "x1");
    m_pX2Label->setColor(g_GData->m_bSpeedX2 ? kYellow : kWhite);
}

void BattleUiClass::set_StageRoundLabel() {
    const _StageDB& stage = m_pLayer->m_pBattleData->stage();
    m_pStageLabel->setText(g_TD->areaName(stage.m_nArea));
    // Rounds are counted from 0 in the data and from 1 on the screen.
    m_pRoundLabel->setText(format("Round %d", stage.m_nRound + 1));
    m_pRoundLabel->setX(m_pStageLabel->x() + m_pStageLabel->width() + 30);
}

void BattleUiClass::set_TimeLabel() {
    const int seconds = truncateToInt(m_pLayer->m_pBattleData->m_pStage->m_fTime);
    // The text is rebuilt only when the whole second changes, though the time is a fraction: 125.7
    // shows as 02 : 05. The initial -1 makes the first call draw even at 0 seconds.
    if (std::exchange(m_shownSeconds, seconds) != seconds)
        m_pTimeLabel->setText(format("%02d : %02d", seconds / 60, seconds % 60));
}

void BattleUiClass::set_Item(int type) {
    m_aItemLabel[type]->setText(withCommas(m_aGetItem[type]));
}

// The coin burst.

void BattleUiClass::action_DropItem(const Sprite* enemy) {
    const _BattleDropItem& drop = *m_pLayer->m_pBattleData->m_pDropItem;
    // The first coin carries the whole amount; the others are for show.
    int amount = drop.m_nCount;
    float scale = 1;
    // Sizes run from 1 to 3 in steps of 0.5. For 120 gold the counts are {0, 2, 1, 0, 0}: the
    // first coin has scale 1.5 and carries 120, while the second and the larger third carry 0.
    for (const int coins : coinsFor(drop)) {
        for (int coin = 0; coin < coins; ++coin)
            throwCoin(*enemy, drop.m_nType, scale, std::exchange(amount, 0));
        scale += 0.5f;
    }
}

void BattleUiClass::throwCoin(const Sprite& enemy, int type, float scale, int amount) {
    const float t = m_pLayer->m_fActionTime;
    const float drawnDirection = randomReal(-2, -0.5f);
    const float height = randomReal(1, 2);
    const float pace = randomReal(0.8f, 1);
    // The coin with the amount takes the middle of the random range from -2 to -0.5, so the gain
    // appears at a predictable distance from the enemy.
    const float direction = amount > 0 ? -1.25f : drawnDirection;

    // An enemy stands on its position, so half its height lifts the start to the middle of its
    // body. The coin is drawn one step behind it.
    const float lift = enemy.height() / 2;
    Sprite* coin = m_pLayer->add(
        itemIcon(type), {.at = enemy.position() + Vec2{0, lift}, .z = enemy.z() - 1, .tag = amount, .scale = scale});
    // The amount is booked after the bounces and a short rest, before the coin rises and fades.
    // The coin has to live until then, since its tag, texture and position are read.
    coin->run(sequence(coinBounces(direction, height, pace * t, lift), wait(0.2f * t),
                       call([this, coin] { dropItemEnd(coin); }), together(moveBy(0.4f * t, {0, 200}), fadeOut(0.3f)),
                       removeSelf()));
}

void BattleUiClass::dropItemEnd(const Sprite* coin) {
    const int amount = coin->tag();
    if (amount == 0)
        return;
    // The tag holds only the amount, so the kind is read back from the picture. This relies on the
    // gold icon starting at the left edge of its texture and the gem icon not doing so.
    const int type = coin->textureRect().x == 0 ? ItemKind::Gold : ItemKind::Gems;
    m_aGetItem[type] += amount;
    set_Item(type);

    Label* gain = m_pLayer->add(latinLabel(format("+%d", amount), 60, {.color = kLootColors[type], .outline = 6}),
                                {.at = coin->position(), .z = BattleZ::Number});
    gain->run(sequence(together(moveBy(m_pLayer->m_fActionTime, {0, 100}), fadeOut(1)), removeSelf()));
}

// The auto retry box.

void BattleUiClass::buildRetryBox() {
    m_pRetryBox =
        m_pLayer->add(sprite("battle/retry_box.png"), {.at = screenCentre() - Vec2{0, 100}, .z = BattleZ::RetryBox});
    Sprite& box = *m_pRetryBox;
    const Vec2 middle = box.middle();
    const std::string count = format("%d / %d", g_GData->m_nAutoRetryCount, BattleScene::kAutoRetryLimit);
    m_pRetryTitle = box.add(textLabel(Text::AutoRetryTitle, 60, {.outline = 6}), {.at = {middle.x, box.height() - 60}});
    m_pRetryCount = box.add(latinLabel(count, 40, {.color = kYellow, .outline = 4}), {.at = middle - Vec2{0, 10}});
    m_pRetryHint =
        box.add(textLabel(Text::AutoRetryHint, 40, {.color = {220, 220, 220}, .outline = 4}), {.at = {middle.x, 50}});

    // The icons creep towards the count from either side, rocking, and snap back.
    for (const int side : {0, 1}) {
        // Side 0 starts 200 to the left of the count and creeps 100 to the right in 5 seconds.
        // Side 1 does the opposite, with a mirrored picture.
        const float inwards = side == 0 ? 1 : -1;
        Sprite* icon = m_aRetryIcon[side] = box.add(mirrored(sprite("battle/retry_icon.png"), inwards < 0),
                                                    {.at = m_pRetryCount->position() - Vec2{200 * inwards, 0}});
        icon->run(forever(sequence(rotateBy(0.2f, 45 * inwards), rotateBy(0.2f, -45 * inwards))));
        icon->run(forever(sequence(moveBy(5, {100 * inwards, 0}), moveBy(0.1f, {-100 * inwards, 0}))));
    }
}

void BattleUiClass::buildRetryQuestion() {
    Sprite& box = *m_pRetryBox;
    m_pRetryAsk = box.add(textLabel(Text::AutoRetryAsk, 40, {.outline = 4}),
                          {.at = {box.width() / 2, box.height() - 80}, .visible = false});
    for (const int answer : {kNo, kYes}) {
        // The answers lie 110 to the left and right of the box's middle: 220 * 0 - 110 for no and
        // 220 * 1 - 110 for yes.
        const Vec2 at = box.position() + Vec2{220 * answer - 110, box.height() / 2 - 190};
        Sprite* button = m_aRetryBtn[answer] =
            m_pLayer->add(sprite("option/opt_sub_btn.png"), {.at = at, .z = BattleZ::RetryButton, .visible = false});
        button->add(textLabel(g_TD->noYes(answer), 40, {.color = kAnswerColors[answer], .outline = 4}),
                    {.at = button->middle()});
    }
}

// Only visibility changes. The touch handling reads the same flag to decide whether the box or its
// answers react.
void BattleUiClass::changeRetrySelectMode() {
    m_bRetrySelect = !m_bRetrySelect;
    for (Node* info :
         std::initializer_list<Node*>{m_pRetryTitle, m_pRetryCount, m_pRetryHint, m_aRetryIcon[0], m_aRetryIcon[1]})
        info->setVisible(!m_bRetrySelect);
    m_pRetryAsk->setVisible(m_bRetrySelect);
    for (Sprite* button : m_aRetryBtn)
        button->setVisible(m_bRetrySelect);
}

void BattleUiClass::moveRetryAside() {
    if (!m_pRetryBox)
        return;
    // Leaves 20 between the box and the right edge of the screen, with its middle 40 below the
    // screen's.
    const Vec2 aside{winW() - 20 - m_pRetryBox->width() / 2, winH() / 2 - 40};
    // A relative move, so the buttons keep their places on the box.
    const Action slide = sineInOut(moveBy(0.25f, aside - m_pRetryBox->position()));
    for (Sprite* part : {m_pRetryBox, m_aRetryBtn[kNo], m_aRetryBtn[kYes]})
        part->run(slide);
}

// Needs an existing box. The pointers are cleared before the animation starts, so touches and
// `moveRetryAside` ignore the box while it shrinks.
void BattleUiClass::closeRetry() {
    Sprite* box = std::exchange(m_pRetryBox, nullptr);
    box->run(sequence(scaleTo(0.1f, 0), removeSelf()));
    // The buttons are not children of the box, so they shrink into its middle and remove
    // themselves.
    for (Sprite* button : std::exchange(m_aRetryBtn, {}))
        button->run(sequence(together(scaleTo(0.1f, 0), moveTo(0.1f, box->position())), removeSelf()));
    g_GData->m_bAutoRetry = false;
}
