// The victory screen's layout, its opening show, its level-up popup and its touches.

#include "battle/BattleResultLayer.h"

#include "battle/BattleDataClass.h"
#include "battle/BattleScene.h"
#include "battle/BattleUiClass.h"
#include "menus/LvUpLayer.h"
#include "tutorial/TutoScript.h"
#include "ui/Ui.h"

#include <algorithm>

using namespace engine;

namespace {

// The curtain lies over everything but the level-up popup.
enum Z { kZBack, kZStarFrame, kZStar, kZTitle = 4, kZButtons, kZCurtain = 9, kZLevelUp };

/// From the title.
constexpr std::array<Vec2, kMaxStars> kStarOffsets{{{180, -190}, {-180, -190}, {0, -160}}};
constexpr Size kInfoBoxSize{600, 600};
constexpr float kPopupFadeSeconds = 0.1f;

// The lines of the info box, from its top.
constexpr float kLevelRow = 230;
constexpr float kExpRow = 400;
// Indexed by ItemKind, gold first.
constexpr std::array<float, kLootKindCount> kItemRows{470, 530};
constexpr float kRubyRow = 590;

constexpr int kRubyIcon = 2;

Ref<Sprite> starPicture(const char* name, int star) {
    // The pictures are numbered the other way round: the first star takes the highest number and
    // the last takes 0.
    return sprite(format("battle/%s_%d.png", name, kMaxStars - 1 - star));
}

Ref<Label> levelNumber(int level) {
    return latinLabel(std::to_string(level), 180, {.color = kYellow, .outline = 18});
}

} // namespace

// The data comes first, since the level lines draw the level and the experience bar from it.
void BattleResultLayer::init() {
    initData();
    initImg();
    initLayer();
}

void BattleResultLayer::initData() {
    m_bTouch = true;
    // A copy, because the count-up raises the shown level step by step while the stored one has
    // already changed.
    m_nLv = g_GData->m_nLv;
    m_nExp = g_GData->m_nExp;
    m_nMaxExp = LvDBClass::getMaxExp(m_nLv);
}

void BattleResultLayer::initImg() {
    m_pBlack = add(backdrop(kBlack), {.z = kZCurtain, .visible = false});
    m_pBG = add(sprite("battle/result_bg.png"), {.at = {winW() / 2, 0}, .anchor = kBottom, .z = kZBack, .opacity = 0});
    m_pTitleText = add(latinLabel("Round clear", 130, {.color = kYellow, .outline = 13}),
                       {.at = screenCentre() + Vec2{0, 120}, .z = kZTitle, .scale = 0});
    // The stars are placed from the title's position, so the title must exist by now. In the same
    // way the info box must precede its lines.
    buildStars();
    m_pInfoBox = add(rectangle(kInfoBoxSize, kWhite),
                     {.at = screenCentre() - Vec2{0, 150}, .z = kZBack, .scale = 0, .opacity = 0});
    buildLevelLines();
    buildLootLines();
    buildButtons(/*withNext=*/g_GData->m_nRound < kLastRound, kZButtons);
}

void BattleResultLayer::initLayer() {
    m_pLvUp = add(LvUpLayer::create(), {.z = kZLevelUp, .visible = false});
}

// The timers stop first, so that mainRoop can't run on a screen that is being taken down.
void BattleResultLayer::release() {
    stopTimers();
    m_pLvUp->release();
    BattleEndLayer::release();
}

// Layout.

void BattleResultLayer::buildStars() {
    for (int star = 0; star < kMaxStars; ++star) {
        const Vec2 at = m_pTitleText->position() + kStarOffsets[star];
        m_aStarBack[star] = add(starPicture("star_back", star), {.at = at, .z = kZStarFrame, .scale = 0});
        // Waits at four times its size and a full turn back; dropStar shrinks it to 1 and turns it
        // upright.
        m_aStar[star] = add(starPicture("star", star),
                            {.at = at + Vec2{0, 2}, .z = kZStar, .scale = 4, .rotation = -360, .visible = false});
    }
}

/// A point of the info box, counted from the middle of its top edge.
Vec2 BattleResultLayer::inBox(float right, float down) const {
    // The box's own origin is its bottom left corner. In a box of 600 by 600, 140 right and 400
    // down is the point (440, 200).
    return {m_pInfoBox->width() / 2 + right, m_pInfoBox->height() - down};
}

Label* BattleResultLayer::addAmount(float down) {
    return m_pInfoBox->add(latinLabel("0", 40, {.outline = 4}), {.at = inBox(140, down), .anchor = kRight});
}

Label* BattleResultLayer::addBonus(std::string_view text, float down) {
    return m_pInfoBox->add(latinLabel(text, 30, {.color = kYellow, .outline = 3}),
                           {.at = inBox(150, down), .anchor = kLeft, .visible = false});
}

void BattleResultLayer::buildLevelLines() {
    Sprite& box = *m_pInfoBox;
    m_pLvLabel = box.add(levelNumber(m_nLv), {.at = inBox(0, kLevelRow)});
    m_pLvTitle =
        box.add(latinLabel("Lv", 70, {.outline = 7}), {.at = inBox(m_pLvLabel->width() / 2, 260), .anchor = kLeft});
    m_pTimeTitle = box.add(latinLabel("Clear time", 70, {.color = BattleUiClass::kClockColor, .outline = 7}),
                           {.at = inBox(-310, 50), .anchor = kLeft});
    m_pTimeLabel = box.add(latinLabel("", 40, {.outline = 4}), {.at = inBox(310, 60), .anchor = kRight});
    m_pGageBack = box.add(sprite("title/gageback.png"), {.at = inBox(0, 350), .scale = 2});
    m_pGage = m_pGageBack->add(sprite("title/gage.png"), {.anchor = kBottomLeft});
    m_pExpTitle = box.add(latinLabel("Exp", 40, {.color = {179, 212, 101}, .outline = 4}),
                          {.at = inBox(-140, kExpRow), .anchor = kLeft});
    m_pExpLabel = addAmount(kExpRow);
    m_pExpPlus = addBonus("+ 0%", kExpRow);
    // Fills the bar with the progress from before the battle, as nothing has been counted yet.
    setExp();
}

void BattleResultLayer::buildLootLines() {
    for (const int kind : {ItemKind::Gold, ItemKind::Gems}) {
        const float row = kItemRows[kind];
        // The icons lie side by side in one picture, 56 wide, so the kind picks the column.
        m_aItemIcon[kind] = m_pInfoBox->add(sprite("quest/quest_ricon.png", {56 * kind, 0, 56, 62}),
                                            {.at = inBox(-135, row), .anchor = kLeft});
        m_aItemLabel[kind] = addAmount(row);
        m_aItemPlus[kind] = addBonus(kind == ItemKind::Gold ? "+ 0%" : "+ Bonus", row);
    }
    m_pRubyIcon = m_pInfoBox->add(itemIcon(kRubyIcon), {.at = inBox(-135, kRubyRow), .anchor = kLeft});
    m_pRubyLabel = addAmount(kRubyRow);
}

void BattleResultLayer::setExp() {
    // The bar shows the progress within the level, while the label shows only what this battle
    // gave. After a level-up m_nExp is negative and the sum starts near 0 again.
    const int progress = saturatingAdd(m_nExp, m_aShow[kExpLine]);
    m_pGage->setTextureRect(gaugeBar(static_cast<float>(progress), static_cast<float>(m_nMaxExp)));
    m_pExpLabel->setText(withCommas(m_aShow[kExpLine]));
}

void BattleResultLayer::setItem(int kind) {
    // Needs the gold and gem lines to be neighbours in Line, in the order of their ItemKinds.
    m_aItemLabel[kind]->setText(withCommas(m_aShow[kGoldLine + kind]));
}

void BattleResultLayer::setRuby() {
    m_pRubyLabel->setText(withCommas(m_aShow[kRubyLine]));
}

void BattleResultLayer::setLvUp() {
    m_pLvLabel->setText(std::to_string(m_nLv));
    // A new number can be wider, as from 9 to 10, so the "Lv" mark moves to its new right edge.
    m_pLvTitle->setX(m_pLvLabel->x() + m_pLvLabel->width() / 2);
    // A second copy of the number swells and fades over the real one, then removes itself.
    Label* echo = m_pInfoBox->add(levelNumber(m_nLv), {.at = m_pLvLabel->position()});
    echo->run(sequence(together(easeIn(scaleTo(0.2f, 2), 0.8f), fadeOut(0.2f)), removeSelf()));
}

// The opening show.

void BattleResultLayer::openLayer() {
    setVisible(true);
    m_pTitleText->run(sequence(wait(1), scaleTo(0.2f, 1.2f), scaleTo(0.05f, 1)));
    for (Sprite* frame : m_aStarBack)
        frame->run(sequence(wait(1.5f), sineIn(scaleTo(0.5f, 1))));
    // Each fallen team member costs a star, but a victory keeps at least one: with three stars,
    // two deaths leave one, and so do four.
    const int stars = std::max(kMaxStars - battle().m_pBattleData->m_nUserDieCount, 1);
    for (int star = 0; star < stars; ++star)
        dropStar(star);
    m_pBG->run(sequence(wait(4), call([this] { ClearTextEnd(); }), fadeIn(1)));
    everyFrame([this](float) { mainRoop(); });
}

void BattleResultLayer::dropStar(int star) {
    // The third star starts 0.6 seconds after the first and its flash is over at 3.6, before
    // everything rises at 4.
    const float later = 0.3f * static_cast<float>(star);
    m_aStar[star]->run(
        sequence(wait(2.5f + later), show(), together(easeIn(scaleTo(0.3f, 1), 0.7f), rotateBy(0.2f, 360))));
    Sprite* flash =
        add(starPicture("star_back", star), {.at = m_aStarBack[star]->position(), .z = kZStarFrame, .visible = false});
    // The wait is 0.3 seconds longer than the star's own, which is the time the star takes to
    // shrink, so flash and sound come as it lands.
    flash->run(sequence(wait(2.8f + later), show(), call([this] { starSfxPlay(); }),
                        together(scaleTo(0.2f, 1.5f), fadeOut(0.2f)), removeSelf()));
}

void BattleResultLayer::starSfxPlay() {
    g_Sound->playEff(sfx::kStar);
}

void BattleResultLayer::ClearTextEnd() {
    const int seconds = truncateToInt(battle().m_pBattleData->m_pStage->m_fTime);
    m_pTimeLabel->setText(format("%dmin %dsec", seconds / 60, seconds % 60));

    const Action rise = moveBy(1, {0, 300});
    m_pTitleText->run(rise);
    // Moves the stars that weren't earned too; they stay hidden.
    for (int star = 0; star < kMaxStars; ++star) {
        m_aStarBack[star]->run(rise);
        m_aStar[star]->run(rise);
    }
    m_pInfoBox->run(sequence(wait(0.7f), scaleTo(0.3f, 1), wait(1), call([this] { ClearBoxEnd(); })));
}

// The level-up popup.

void BattleResultLayer::openLvUp() {
    // The popup's wait matches the curtain's fade, so it appears on a screen that is already dark.
    m_pLvUp->run(sequence(wait(kPopupFadeSeconds), call([this] { openLvUpEnd(); })));
    m_pBlack->setVisible(true);
    m_pBlack->setOpacity(0);
    m_pBlack->run(fadeTo(kPopupFadeSeconds, 200));
}

void BattleResultLayer::openLvUpEnd() {
    m_pLvUp->setLvUpLayer();
    m_pLvUp->setVisible(true);
}

// The state stays LevelUp until the fade is over, which holds the buttons back; closeLvUpEnd then
// lets mainRoop bring them in.
void BattleResultLayer::closeLvUp() {
    m_pLvUp->stopShow();
    m_pLvUp->run(sequence(fadeOut(kPopupFadeSeconds), call([this] { closeLvUpEnd(); })));
    m_pBlack->run(fadeOut(kPopupFadeSeconds));
}

void BattleResultLayer::closeLvUpEnd() {
    m_nState = ResultState::BeforeButtons;
    m_pLvUp->setVisible(false);
    m_pBlack->setVisible(false);
}

// Buttons and touches.

void BattleResultLayer::onBtnActionEnd() {
    BattleEndLayer::onBtnActionEnd();
    // From here touches go to the buttons instead of skipping the count-up, and Ready lets
    // mainRoop start an automatic retry.
    m_bBtn = true;
    m_nState = ResultState::Ready;
    battle().checkTuto(TutoStep::BattleResult);
}

bool BattleResultLayer::takesTouch() const {
    // The tutorial works the Ranch button itself.
    return m_bTouch && !battle().m_pTutoLayer;
}

void BattleResultLayer::touchBegan(const Touch& touch) {
    if (m_bBtn)
        BattleEndLayer::touchBegan(touch);
}

// Before the buttons are in, lifting the finger anywhere skips the count-up, and the start of that
// touch is ignored.
void BattleResultLayer::touchEnded(const Touch& touch) {
    if (m_bBtn)
        BattleEndLayer::touchEnded(touch);
    else
        skipResult();
}
