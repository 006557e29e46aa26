/*
 * Runs the egg lab, where gold buys the next egg grade. A tap starts the machine in eggUpgrade;
 * nothing is paid until its animation calls eggUpgradeEnd, which charges the price, swaps the egg
 * and refreshes the ranch's display. m_bUpgrade spans that time and keeps new touches and a second
 * start out. The price and the button's state are both worked out from the saved grade and gold.
 */
#include "menus/EggLabLayer.h"

#include "menus/MenuWidgets.h"
#include "ranch/FarmScene.h"
#include "tutorial/TutoScript.h"
#include "ui/Ui.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace {

constexpr float kArrowAtRest = -35;
constexpr float kArrowAtWork = 35;

constexpr Color kBannerBlue{64, 206, 255};

// Stacking order from back to front. The effects layer lies above the egg and its rank, so the
// fading old egg and the banner cover them.
enum : int { kZMachine = 1, kZEgg, kZRank, kZEffects, kZTitle, kZButtons, kZPrice };

bool isFullyUpgraded() {
    return g_GData->m_nEggGrade >= kTopEggGrade;
}

bool canUpgrade() {
    return !isFullyUpgraded() && g_GData->m_nGold >= EggLabLayer::getUpPrice();
}

} // namespace

int EggLabLayer::getUpPrice() {
    // A grade outside the range is priced like the nearest end of it.
    const int grade = std::clamp(g_GData->m_nEggGrade, 0, kTopEggGrade);
    // Every three grades start a new tier, which raises the price steeply. Grade 0 costs 1000;
    // grade 4 is tier 1, so 4 * 1000 * 2 * 2 + 1000 + 700 = 17700; grade 6 is tier 2, so 54000 +
    // 1000 + 700 * 32 = 77400.
    const int tier = grade / 3;
    // The rounding to single precision is part of the price.
    const float base = static_cast<float>(grade * 1000 * (tier + 1) * (tier + 1)) + 1000.0f;
    const auto surcharge = static_cast<float>(700 * tier * tier * tier * tier * tier);
    return truncateToInt(base + surcharge);
}

void EggLabLayer::initImg() {
    const Vec2 centre = screenCentre();
    m_pWin = add(sprite("egglab/egglabwin.png"), {.at = centre});
    m_pTitle = addTitle(Text::EggLab, centre + Vec2{0, 275}, kZTitle);
    buildUpgradeButton();
    m_pBackBtn = addBackButton(centre + Vec2{390, 275}, kZButtons, [this] { ranch().closeEggLab(); });
    buildMachine();
}

void EggLabLayer::buildUpgradeButton() {
    const Vec2 at = m_pWin->position() + Vec2{0, -245};
    m_pUpBtn = add(sprite("egglab/up_btn.png"), {.at = at, .z = kZButtons});
    m_pPriceIcon = add(itemIcon(ItemKind::Gold), {.at = at, .anchor = kLeft, .z = kZPrice});
    m_pPriceLabel = add(latinLabel("", 50, {.outline = 5, .maxWidth = m_pUpBtn->width() - 120}),
                        {.at = at, .anchor = kLeft, .z = kZPrice});
    // The button goes by its tag, not by the gold, so setUpBtn must run whenever gold or grade
    // changes.
    addButton(m_pUpBtn, [this] { eggUpgrade(); }, {.usable = [this] { return m_pUpBtn->tag() == ButtonTag::Usable; }});
    setUpBtn();
}

void EggLabLayer::buildMachine() {
    const auto [x, y] = m_pWin->position();
    // The rank label takes its place from this egg, so the egg comes first.
    m_pEgg = add(eggPicture(g_GData->m_nEggGrade), {.at = {x - 12, y + 10}, .anchor = kBottom, .z = kZEgg});
    m_pRankLabel = add(latinLabel("", 40, {.outline = 4}), {.at = {m_pEgg->x(), m_pEgg->y() + 25}, .z = kZRank});
    setRankLabel();
    // The low anchor makes the arrow swing about a point near its base, like a needle.
    m_pArrow = add(sprite("egglab/arrow.png"),
                   {.at = {x - 14, y - 122}, .anchor = {0.5f, 0.2f}, .z = kZMachine, .rotation = kArrowAtRest});
    m_pLabAni = add(loopingSheet("egglab/egglab_ani.png", 1, 4, 0.1f),
                    {.at = {x - 12, y - 93}, .z = kZMachine, .visible = false});
}

void EggLabLayer::setRankLabel() {
    // Grades count from 0 while shown ranks count from 1.
    m_pRankLabel->setText(format("Rank%d", g_GData->m_nEggGrade + 1));
    m_pRankLabel->setColor(rankColor(eggGlows(g_GData->m_nEggGrade)));
}

void EggLabLayer::setUpBtn() {
    m_pPriceIcon->setVisible(!isFullyUpgraded());
    if (isFullyUpgraded()) {
        // At the top grade the price gives way to a word. The icon is hidden, so the label is
        // centred alone instead of as a pair.
        m_pPriceLabel->setText("Max");
        m_pPriceLabel->setAnchor(kCentre);
        m_pPriceLabel->setX(m_pUpBtn->x());
    } else {
        m_pPriceLabel->setText(withCommas(getUpPrice()));
        centrePair(*m_pPriceIcon, *m_pPriceLabel, m_pUpBtn->x(), 10);
    }
    tagButton(*m_pUpBtn, canUpgrade());
    tintButton(canUpgrade(), {m_pUpBtn}, m_pPriceLabel);
    m_pPriceIcon->setColor(m_pPriceLabel->color());
}

Sprite* EggLabLayer::setEgg() {
    // The new egg is built from the old one's position and anchor before the pointer changes
    // hands. The old egg stays on screen until the caller removes it.
    return std::exchange(m_pEgg, add(eggPicture(g_GData->m_nEggGrade),
                                     {.at = m_pEgg->position(), .anchor = m_pEgg->anchor(), .z = kZEgg}));
}

void EggLabLayer::eggUpgrade() {
    if (m_bUpgrade || !canUpgrade())
        return;
    m_bUpgrade = true;
    const auto wobble = sequence(rotateBy(0.1f, -20), rotateTo(0.1f, kArrowAtWork));
    // Takes 0.5 + 7 * 0.2 = 1.9 seconds. Each wobble drops the arrow by 20 degrees and returns it
    // to the working angle, and the call at the end completes the upgrade.
    m_pArrow->run(sequence(rotateTo(0.5f, kArrowAtWork), repeat(7, wobble), call([this] { eggUpgradeEnd(); })));
    m_pLabAni->setVisible(true);
    m_pEgg->run(forever(sequence(scaleTo(0.2f, 1.2f), scaleTo(0.2f, 1))));
    g_Sound->playEff(sfx::kEggLab1);
}

void EggLabLayer::eggUpgradeEnd() {
    // Read before upgradeEgg raises the grade, since afterwards getUpPrice would give the price of
    // the following upgrade.
    const int price = getUpPrice();
    if (g_GData->upgradeEgg(price)) {
        FarmUiClass& ui = *ranch().m_pUi;
        // The ranch display keeps its own gold figure, which has to be lowered along with the
        // save.
        ui.m_nGold -= price;
        ui.setGold();
        ranch().reportToTutorial(TutoSource::EggUpgraded);
        ranch().setQuestData(QuestKind::EggGrade, g_GData->m_nEggGrade + 1);
        showNewGrade();
        ui.setHatchBtnEgg();
        ui.setEgglabEMark();
    }
    m_pArrow->run(rotateTo(0.3f, kArrowAtRest));
    m_pLabAni->setVisible(false);
    m_bUpgrade = false;
    g_Sound->playEff(sfx::kEggLab2);
}

void EggLabLayer::showNewGrade() {
    Sprite* oldEgg = setEgg();
    // Ends the endless pulsing, which would otherwise go on changing the scale while the egg grows
    // and fades.
    oldEgg->stopActions();
    oldEgg->setZ(kZEffects);
    oldEgg->run(sequence(together(scaleTo(0.2f, 2.5f), fadeOut(0.2f)), removeSelf()));
    setRankLabel();
    setUpBtn();

    Label* banner = add(latinLabel("Upgrade", 120, {.color = kBannerBlue, .outline = 12}),
                        {.at = m_pWin->position(), .z = kZEffects, .scale = 0});
    banner->run(sequence(backOut(scaleTo(0.3f, 1)), wait(1), removeSelf()));
}
