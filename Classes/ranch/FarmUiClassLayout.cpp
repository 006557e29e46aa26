// Where the interface's widgets stand.

#include "ranch/FarmUiClass.h"

#include "ranch/FarmScene.h"
#include "ui/Ui.h"

using namespace engine;

// Builds the ranch screen's widgets, adds them to m_pLayer and keeps pointers to them in the
// class's members. Many builders place their widgets from ones made earlier: the currency bars
// start at the right edge of the level board, and the team heading hangs on the first slot, so the
// order of the calls matters. Labels that show changing data are made empty and then filled by
// setters such as setLvUi and setGold, which need the widgets to exist. Some widgets start hidden,
// or at scale 0, and wait to be shown.
void FarmUiClass::initImg() {
    buildHatchButton();
    buildDrinkIcons(); // First, so that the level panel unfolds over a long row of them.
    buildLevelBoard();
    buildCurrencyBars();
    buildTeamSlots();
    buildTeamHeading();
    buildHouses();
    buildMenuButtons();
    buildAutoCompose();
}

void FarmUiClass::buildHatchButton() {
    m_pHatchBtn = addButton("farmui/hatch_btn.png", {winW() / 2, 100});
    buildHatchEgg();
    // The grade text and the egg count are both placed from the egg, so buildHatchEgg has to run
    // before this line.
    const Vec2 egg = m_pHatchEgg->position();
    const Color color = rankColor(eggGlows(g_GData->m_nEggGrade));
    m_pEggRank = m_pLayer->add(latinLabel(eggRankText(), 30, {.color = color, .outline = 3}),
                               {.at = egg + Vec2{0, -40}, .z = RanchZ::EggRank});
    m_pEggCount = m_pLayer->add(latinLabel("", 60, {.outline = 6, .maxWidth = m_pHatchBtn->width() / 2}),
                                {.at = egg + Vec2{60, 0}, .anchor = kLeft, .z = RanchZ::ButtonBadge});
    // The count label was made without text and gets it here; addEgg calls the same setter after
    // it spends an egg.
    setKeepEggCount();
}

// Two copies of the egg lie on the same spot: a darkened sprite, and a radial bar in the picture's
// own colours. Where the bar isn't drawn, the dark egg shows through.
void FarmUiClass::buildHatchEgg() {
    const int grade = g_GData->m_nEggGrade;
    const Vec2 at = m_pHatchBtn->position() + Vec2{-90, 0};
    const Color shade = eggGlows(grade) ? kBlack : Color{100, 100, 100};
    m_pHatchEgg =
        m_pLayer->add(sprite(eggPath(grade)), {.at = at, .z = RanchZ::ButtonBadge, .scale = 0.8f, .color = shade});
    // The picture, place and scale must match those of the sprite above, or the two eggs would no
    // longer cover each other.
    m_pSpawnTimer = m_pLayer->add(radialBar(eggPath(grade), 100), {.at = at, .z = RanchZ::EggTimer, .scale = 0.8f});
    if (eggGlows(grade))
        addGlow(*m_pSpawnTimer);
}

void FarmUiClass::buildLevelBoard() {
    const Vec2 corner{40, winH() - 20};
    m_pLvBoard = m_pLayer->add(sprite("farmui/top_board.png"), {.at = corner, .anchor = kTopLeft, .z = RanchZ::Board});
    const auto [width, height] = m_pLvBoard->size();
    // A hidden twin of the board. It is anchored at its middle, unlike the board, so half the size
    // is added to the corner: with a corner at (40, 1060) and a board of 400 by 200, its middle is
    // (240, 960).
    m_pLvBoardTouch =
        m_pLayer->add(sprite("farmui/top_board.png"),
                      {.at = corner + Vec2{width / 2, -height / 2}, .z = RanchZ::Board, .visible = false});
    m_pLvTitle = m_pLayer->add(latinLabel("Level", 50, {.outline = 5}),
                               {.at = corner + Vec2{width / 2, -70}, .z = RanchZ::BoardText});
    m_pLvLabel = m_pLayer->add(latinLabel("", 70, {.color = kYellow, .outline = 7}), {.z = RanchZ::BoardText});
    m_pExpLabel =
        m_pLayer->add(latinLabel("", 30, {.color = kYellow, .outline = 3}), {.anchor = kLeft, .z = RanchZ::BoardText});
    // The level and experience labels were made with neither text nor position, so this call has
    // to come after both of them.
    setLvUi();
    // The box hangs by its top left corner from the board's bottom right corner, so it grows down
    // and to the right. It starts at scale 0 as well as hidden, and showing it takes both a scale
    // and visibility.
    m_pLvInfoBox = m_pLayer->add(
        sprite("farmui/lvinfobox.png"),
        {.at = corner + Vec2{width, -height}, .anchor = kTopLeft, .z = RanchZ::Board, .scale = 0, .visible = false});
}

// Fills the info box, which buildLevelBoard must have made, with one row for each value of the
// current level. The texts are fixed when the rows are built and don't follow a later change of
// level.
void FarmUiClass::buildLvInfoRows() {
    constexpr int kBonusRow = 2;
    const _LvDB& level = *m_pLayer->m_pLv;
    // Indexed by row below, so the order here must match that of g_TD->levelInfo, and kLvInfoRows
    // can't exceed the three values.
    const std::array values{format("%ds", level.m_nEggTime), format("%d", level.m_nMaxEgg),
                            format("%d%%", level.m_nBonusPer)};
    for (int row = 0; row < kLvInfoRows; ++row) {
        // Rows are 130 apart: the first stands 130 above the middle of the box, the second on it
        // and the third 130 below.
        const float y = m_pLvInfoBox->height() / 2 + 130 - 130 * static_cast<float>(row);
        const auto icon = row == kBonusRow ? sprite("lvup/goldicon.png") : eggPicture(g_GData->m_nEggGrade);
        m_aLvInfoIcon[row] =
            m_pLvInfoBox->add(icon, {.at = {50, y}, .anchor = kLeft, .scale = row == kBonusRow ? 1 : 0.8f});

        // The first row sets the columns.
        const float nameX = m_aLvInfoIcon[0]->x() + m_aLvInfoIcon[0]->width() + 10;
        m_aLvInfoName[row] =
            m_pLvInfoBox->add(textLabel(g_TD->levelInfo(row), 60, {.outline = 6}), {.at = {nameX, y}, .anchor = kLeft});
        // The first row's name sets this column too, so the values line up whatever the width of
        // the later names.
        const float valueX = nameX + m_aLvInfoName[0]->width() + 30;
        // The width limit keeps a margin of 25 at the right: in a box 700 wide with values from
        // 450, a value gets 225.
        const TextStyle style{.color = kYellow, .outline = 6, .maxWidth = m_pLvInfoBox->width() - valueX - 25};
        m_aLvInfoValue[row] =
            m_pLvInfoBox->add(latinLabel(values[row], 60, style), {.at = {valueX, y}, .anchor = kLeft});
    }
}

// The icons are made hidden and without a position. Each time label is a child of its icon, at the
// middle of its bottom edge, so it moves and hides with it.
void FarmUiClass::buildDrinkIcons() {
    for (int drink = 0; drink < kDrinkCount; ++drink) {
        Sprite* icon =
            m_pLayer->add(sprite(format("potion/potion_%d.png", drink)), {.z = RanchZ::Board, .visible = false});
        m_aBuffIcon[drink] = icon;
        m_aBuffTime[drink] = icon->add(latinLabel("", 34, {.outline = 3}), {.at = {icon->width() / 2, 0}});
    }
}

void FarmUiClass::buildCurrencyBars() {
    for (int bar = 0; bar < BarCount; ++bar) {
        // Bars stand 420 apart, from 20 past the board: with the board at 40 and 400 wide, they
        // start at 460, 880 and so on.
        const float x = m_pLvBoard->x() + m_pLvBoard->width() + 20 + 420 * static_cast<float>(bar);
        m_aTopBar[bar] = m_pLayer->add(sprite("farmui/top_bar.png"),
                                       {.at = {x, winH() - 30}, .anchor = kTopLeft, .z = RanchZ::Board});
        // The bar is anchored at its top, so half its height down is the line on which the icon
        // and the value are centred.
        const float y = m_aTopBar[bar]->y() - m_aTopBar[bar]->height() / 2;
        m_aTopIcon[bar] = m_pLayer->add(itemIcon(bar), {.at = {x + 70, y}, .z = RanchZ::BoardText, .scale = 0.8f});
        // Right-aligned at x + 340 and at most 218 wide, so even a long number stays right of x +
        // 122 and off the middle of the icon at x + 70.
        m_aTopValue[bar] = m_pLayer->add(latinLabel("", 40, {.outline = 4, .maxWidth = 218}),
                                         {.at = {x + 340, y}, .anchor = kRight, .z = RanchZ::BoardText});
    }
    setGold();
    setCash();
    setRuby();
}

// The frames stand 142 apart, at x = 100, 242, 384 and so on. MonsterClass reads their positions
// to place the team's creatures, so they must exist before it loads the team. The type and rank
// badges hold placeholders and stay hidden at first.
void FarmUiClass::buildTeamSlots() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const Vec2 at{100 + 142 * slot, 85};
        m_aSlot[slot] = m_pLayer->add(sprite("farmui/monster_slot.png"), {.at = at, .z = RanchZ::Board});
        m_aSlotDrop[slot] =
            m_pLayer->add(latinLabel("Drop", 30, {.color = kDisabledCaption}), {.at = at, .z = RanchZ::BoardText});
        m_aSlotType[slot] = m_pLayer->add(
            typeIcon(0), {.at = at + Vec2{-45, 50}, .z = RanchZ::SlotBadge, .scale = 0.8f, .visible = false});
        m_aSlotRank[slot] = m_pLayer->add(latinLabel("Rank.0", 24, {.color = kYellow, .outline = 3}),
                                          {.at = at + Vec2{0, -45}, .z = RanchZ::SlotBadge, .visible = false});
    }
}

void FarmUiClass::buildTeamHeading() {
    // The first slot stands at (100, 85), so the heading starts at (50, 200); the slots must be
    // built before it.
    m_pTeamLabel = m_pLayer->add(textLabel(Text::ExpeditionTeam, 50, {.outline = 5}),
                                 {.at = m_aSlot[0]->position() + Vec2{-50, 115}, .anchor = kLeft, .z = RanchZ::Board});
    m_pAutoBTBtn = m_pLayer->add(sprite("farmui/autobt_btn.png"), {.z = RanchZ::Board});
    // The button follows the width of the heading, which depends on its text. With a heading 300
    // wide and a button 160 wide, the button's middle is 300 + 20 + 80 = 400 right of the
    // heading's start.
    m_pAutoBTBtn->setPosition(m_pTeamLabel->position() +
                              Vec2{m_pTeamLabel->width() + 20 + m_pAutoBTBtn->width() / 2, 5});
    m_pAutoBTBtn->add(textLabel(Text::AutoTeam, 32, {.color = kYellow, .outline = 3}), {.at = m_pAutoBTBtn->middle()});
}

void FarmUiClass::buildHouses() {
    const Vec2 first{winW() / 2 + 320, 110};
    m_pEggLabHouse = addButton("farmui/egg_house.png", first);
    m_pEggLabEMark = addMark(m_pEggLabHouse, 70);
    // The mark has to exist before its setter runs; the book and quest marks below follow the same
    // order.
    setEgglabEMark();
    m_pShopHouse = addButton("farmui/shop_house.png", first + Vec2{240, 0});
    m_pGymHouse = addButton("farmui/battle_house.png", first + Vec2{480, 0});
    m_pWmapDoor =
        m_pLayer->add(sprite("farmui/wm_door.png"), {.at = {winW() - 150, 860}, .z = RanchZ::Gate, .rotation = 15});
}

void FarmUiClass::buildMenuButtons() {
    // The four buttons share this height and run from right to left in steps of 140.
    const float y = winH() - 200;
    m_pOptBtn = addButton("farmui/opt_btn.png", {winW() - 380, y});
    m_pRubyBtn = addButton("farmui/ruby_btn.png", {winW() - 520, y});
    m_pBookBtn = addButton("farmui/book_btn.png", {winW() - 660, y});
    m_pBookEMark = addMark(m_pBookBtn, 50);
    setBookEMark();
    m_pQuestBtn = addButton("farmui/quest_btn.png", {winW() - 800, y});
    m_pQuestEMark = addMark(m_pQuestBtn, 50);
    setQuestEMark();
}

void FarmUiClass::buildAutoCompose() {
    m_pAutoCBtn = m_pLayer->add(sprite("farmui/autoc_btn.png"),
                                {.at = {winW() - 140, 360}, .z = RanchZ::Button, .scale = 0, .visible = false});
    const auto [width, height] = m_pAutoCBtn->size();
    // Both captions are children of the button, one on its top edge and one on its bottom edge, so
    // they share its scale and visibility.
    m_pAutoCName = m_pAutoCBtn->add(textLabel(Text::AutoCompose, 40, {.outline = 5}), {.at = {width / 2, height}});
    m_pAutoCOnOff =
        m_pAutoCBtn->add(textLabel(Text::Off, 40, {.color = kDisabledButton, .outline = 5}), {.at = {width / 2, 0}});

    m_pAutoCMsg = m_pLayer->add(textLabel(Text::AutoComposeRunning, 60, {.outline = 6}),
                                {.at = screenCentre() + Vec2{0, 280}, .z = RanchZ::Banner, .visible = false});
    // A tint that takes no time switches at once, so the message blinks between yellow and light
    // grey every 0.3 seconds instead of fading.
    m_pAutoCMsg->run(forever(sequence(tintTo(0, kYellow), wait(0.3f), tintTo(0, {220, 220, 220}), wait(0.3f))));
    m_pAutoCStop = m_pLayer->add(
        textLabel(Text::AutoComposeStopRule, 40, {.color = {255, 60, 100}, .outline = 4, .maxWidth = 690}),
        {.at = screenCentre() + Vec2{0, 200}, .z = RanchZ::Banner, .visible = false});
}

Sprite* FarmUiClass::addButton(const char* picture, Vec2 at) {
    return m_pLayer->add(sprite(picture), {.at = at, .z = RanchZ::Button});
}

// The mark is added to the layer, not to the widget, and takes the widget's position once. If the
// widget moves later, the mark stays behind.
Sprite* FarmUiClass::addMark(const Sprite* on, float below) {
    return m_pLayer->add(attentionMark(), {.at = {on->x(), on->y() - below}, .z = RanchZ::ButtonBadge});
}
