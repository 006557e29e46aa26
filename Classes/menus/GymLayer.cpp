/*
 * Runs the gym, where gems raise the level of each creature type. Four training creatures animate
 * inside the window, and each type has a box with its level, its present and next bonuses, and a
 * priced button. typeLvUp pays, raises and saves the level and recolours the buttons, then
 * celebrate plays the animation and calls back to finish. Prices and bonuses come from the record
 * of the type's current level, so the order of paying and raising matters.
 */
#include "menus/GymLayer.h"

#include "menus/MenuWidgets.h"
#include "ranch/FarmScene.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

constexpr Color kNextBonus{126, 206, 244};
constexpr Color kCurrentBonus{255, 247, 153};
/// The width of a creature whose shadow has its natural size.
constexpr float kShadowWidth = 220;

enum : int { kZTitle = 1, kZTypeBoxes, kZBanner, kZBackButton };

// The record of the current level holds the price of leaving it, so no lookup at level + 1 is
// needed.
int nextLevelPrice(int type) {
    return MonsterDBClass::getTypeLv(g_GData->m_aTypeLv[type])->m_nPrice;
}

bool canAfford(int type) {
    return nextLevelPrice(type) <= g_GData->m_nCash;
}

/// A level beyond the top one would load back as the top one, and its gems would be lost.
bool isTopLevel(int type) {
    return g_GData->m_aTypeLv[type] >= kTopGymLevel;
}

// The top level is tested first, so gems no longer matter once it is reached.
bool canLevelUp(int type) {
    return !isTopLevel(type) && canAfford(type);
}

/// The attacker's drill: it winds up, strikes, and returns as given.
Action lunge(const Action& goBack) {
    // The moves must cancel out or the creature would drift with every round: -20 + 200 leaves
    // 180, which goBack has to undo.
    return forever(sequence(moveBy(0.5f, {-20, 0}), moveBy(0.1f, {200, 0}), wait(0.3f), goBack, wait(1)));
}

} // namespace

void GymLayer::initImg() {
    const Vec2 centre = screenCentre() + Vec2{0, -50};
    m_pWin = add(sprite("gym/gym_box.png"), {.at = centre});
    buildAthletes();
    m_pTitle = addTitle(Text::Gym, centre + Vec2{0, 330}, kZTitle);
    for (int type = 0; type < kTypeCount; ++type)
        addTypeBox(type, centre + Vec2{-280 + 560 * (type % 2), 100 - 320 * (type / 2)});
    m_pBackBtn = addBackButton(centre + Vec2{490, 340}, kZBackButton, [this] { ranch().closeGym(); });
}

// Creatures and shadows are separate sprites, so each shadow runs its own action. Paired actions
// need equal durations and distances, or a shadow would slide away from its creature.
void GymLayer::buildAthletes() {
    using namespace CreatureType;
    const float width = m_pWin->width();

    // The creature hops back in an arc while its shadow returns flat along the ground, both over
    // 180 in 0.2 seconds.
    addAthlete(Attack, {180, 80}, 4, false)->run(lunge(jumpBy(0.2f, {-180, 0}, 50)));
    m_aShadow[Attack]->run(lunge(moveBy(0.2f, {-180, 0})));

    // Knocked back 20 in an instant, then eased forward 20, so the loop ends where it began.
    const auto recoil = forever(sequence(moveBy(0.02f, {20, 0}), wait(0.5f), moveBy(0.5f, {-20, 0}), wait(0.5f)));
    addAthlete(Defense, {width - 300, 150}, 3, true)->run(recoil);
    m_aShadow[Defense]->run(recoil);

    const auto stride = [](float lean) { return together(rotateTo(0.2f, lean), jumpBy(0.2f, {}, 20)); };
    // Starts facing left to match the first run, and turns at each end. The stride hops and leans
    // on the spot while the laps carry the creature across.
    const auto laps = forever(sequence(moveBy(3, {-500, 0}), flipX(false), moveBy(3, {500, 0}), flipX(true)));
    addAthlete(Agility, {width - 350, 300}, 1, true)->run(forever(sequence(stride(10), stride(-10))));
    m_aMonster[Agility]->run(laps);
    m_aShadow[Agility]->run(laps);

    // Only hops in place, so its shadow needs no action.
    addAthlete(Health, {width / 2 + 20, 180}, 2, false)->run(forever(jumpBy(0.5f, {}, 40)));
}

Sprite* GymLayer::addAthlete(int type, Vec2 at, int z, bool facesLeft) {
    // Shows the first kind at its lowest grade. The creature is a child of the window, so its
    // position counts from the window's corner and its layer is separate from the panel's own.
    Sprite* athlete = m_aMonster[type] =
        m_pWin->add(mirrored(sprite(creaturePath(0, type, 0)), facesLeft), {.at = at, .anchor = kBottom, .z = z});
    athlete->run(breathing());
    // The shadow is scaled to the creature: one 110 wide gets a shadow at half size.
    m_aShadow[type] = m_pWin->add(sprite("battle/shadow.png"), {.at = at, .scale = athlete->width() / kShadowWidth});
    // Handed back so the caller can add a drill on top of the breathing.
    return athlete;
}

void GymLayer::addTypeBox(int type, Vec2 at) {
    Sprite* box = m_aTypeBox[type] = add(sprite("gym/gym_inbox.png"), {.at = at, .z = kZTypeBoxes, .tag = type});
    const Vec2 heading{box->width() / 2, box->height() - 40};
    m_aTypeName[type] =
        box->add(textLabel(g_TD->typeName(type), 30, {.color = kYellow, .outline = 3}), {.at = heading});
    // Names differ in width by language, so the icon and the level are placed from the measured
    // half width on either side.
    const float halfName = m_aTypeName[type]->width() / 2;
    m_aTypeIcon[type] =
        box->add(typeIcon(type), {.at = heading + Vec2{-halfName - 5, 0}, .anchor = kRight, .scale = 0.8f});
    m_aLvLabel[type] = box->add(latinLabel("", 24, {.outline = 2, .maxWidth = 140}),
                                {.at = heading + Vec2{halfName + 10, -3}, .anchor = kLeft});
    addBonusTable(type);
    addLvUpButton(type);
    // Comes last because it writes into labels that the two helpers above have just created.
    setTypeBox(type);
}

void GymLayer::addBonusTable(int type) {
    Sprite& box = *m_aTypeBox[type];
    const float nameX = box.width() / 2 - 170;
    const float nowX = box.width() / 2 + 20;
    const float nextX = box.width() / 2 + 140;
    const auto value = [](Color color) { return latinLabel("", 24, {.color = color, .outline = 2, .maxWidth = 90}); };

    m_aNowLabel[type] = box.add(textLabel(Text::GymNow, 24, {.outline = 2}), {.at = {nowX, box.height() - 85}});
    m_aNextLabel[type] = box.add(textLabel(Text::GymNext, 24, {.outline = 2}), {.at = {nextX, box.height() - 85}});
    for (int bonus = 0; bonus < kBonusCount; ++bonus) {
        // Rows start 120 below the top edge and follow 32 apart: 120, 152 and 184.
        const float y = box.height() - 120 - 32 * bonus;
        m_aStatLabel[type][bonus] =
            box.add(textLabel(g_TD->statName(bonus), 24, {.outline = 2}), {.at = {nameX, y}, .anchor = kLeft});
        m_aNowValue[type][bonus] = box.add(value(kCurrentBonus), {.at = {nowX, y}});
        m_aArrow[type][bonus] = box.add(sprite("gym/arrow.png"), {.at = {nowX + 60, y}});
        m_aNextValue[type][bonus] = box.add(value(kNextBonus), {.at = {nextX, y}});
    }
}

void GymLayer::addLvUpButton(int type) {
    Sprite* box = m_aTypeBox[type];
    Sprite* button = m_aLvUpBtn[type] = box->add(sprite("gym/lvup_btn.png"), {.at = {box->width() / 2, 50}});
    // Both start at the button's middle; setTypeBox centres them as a pair once the price text has
    // a width.
    const Placement onButton{.at = button->middle(), .anchor = kLeft};
    m_aCashMark[type] = button->add(sprite("shop/cashmark.png"), onButton);
    m_aPriceLabel[type] = button->add(latinLabel("", 26, {.outline = 2, .maxWidth = button->width() - 60}), onButton);
    addButton(button, [this, type] { typeLvUp(type); }, {.usable = [type] { return canLevelUp(type); }, .box = box});
}

// Rewrites all the numbers of one box from the saved level. The price is centred again because its
// width changes with its digits.
void GymLayer::setTypeBox(int type) {
    const int level = g_GData->m_aTypeLv[type];
    const auto record = MonsterDBClass::getTypeLv(level);
    // The order must match statName, which labels the rows Power, HP and Skill; both arrays are
    // indexed by the same bonus number.
    const std::array now{record->m_fAtk, record->m_fHp, record->m_fChance};
    const std::array next{record->m_fNextAtk, record->m_fNextHp, record->m_fNextChance};

    m_aLvLabel[type]->setText(format("Lv%d", level));
    for (int bonus = 0; bonus < kBonusCount; ++bonus) {
        // One decimal and a literal percent sign: 12.5 shows as "12.5%".
        m_aNowValue[type][bonus]->setText(format("%.01f%%", now[bonus]));
        m_aNextValue[type][bonus]->setText(format("%.01f%%", next[bonus]));
    }
    m_aPriceLabel[type]->setText(format("x%d", record->m_nPrice));
    centrePair(*m_aCashMark[type], *m_aPriceLabel[type], m_aLvUpBtn[type]->width() / 2, 0);
    setTypeBtn(type);
}

void GymLayer::setTypeBtn(int type) {
    // Sets colours only; whether a tap counts is decided by the button's usable test, which asks
    // canLevelUp afresh.
    tintButton(canLevelUp(type), {m_aLvUpBtn[type], m_aCashMark[type]}, m_aPriceLabel[type]);
}

void GymLayer::typeLvUp(int type) {
    if (isTopLevel(type))
        return;
    // In the tutorial the level is free: neither the gem check nor the payment happens.
    if (!g_GData->m_bTutoOn) {
        if (!canAfford(type))
            return;
        // Paid before the level rises, because afterwards nextLevelPrice would read the next
        // record and charge its price.
        spendGems(nextLevelPrice(type));
    }
    m_bTouch = false;
    // A reference into the saved data, so the increment is what saveTypeLv then stores.
    int& level = g_GData->m_aTypeLv[type];
    ++level;
    ranch().setQuestData(QuestKind::GymLevel, level);
    g_GData->saveTypeLv(type);
    // Spending gems can put the other types out of reach as well, so all the buttons are
    // recoloured. The numbers in this box wait for the celebration.
    for (int other = 0; other < kTypeCount; ++other)
        setTypeBtn(other);
    celebrate(type);
}

void GymLayer::celebrate(int type) {
    Sprite* box = m_aTypeBox[type];
    Label* banner = add(latinLabel("Level Up!", 100, {.color = kYellow, .outline = 10}),
                        {.at = box->position() + Vec2{0, 30}, .z = kZBanner, .scale = 0});
    banner->run(
        sequence(wait(0.1f), scaleTo(0.1f, 1), wait(0.2f), together(fadeOut(0.1f), scaleTo(0.2f, 2)), removeSelf()));
    // The box shrinks to a tenth, typeLvUpEnd runs while it is smallest, and then it bounces back,
    // so a change made there is hardly noticed. typeLvUpAllEnd follows once the box has its full
    // size again, after 0.2 seconds, while the banner is still playing.
    box->run(sequence(scaleTo(0.1f, 0.1f), call([this, type] { typeLvUpEnd(type); }), bounceOut(scaleTo(0.1f, 1)),
                      call([this] { typeLvUpAllEnd(); })));
    g_Sound->playEff(sfx::kLevelUp2);
}
