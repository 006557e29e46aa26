// The things that come and go: coins and gems, the droppings pile and the flying event item.

#include "ranch/FarmUiClass.h"

#include "ranch/FarmScene.h"
#include "ui/Ui.h"

#include <utility>

using namespace engine;

namespace {

/// An amount is shown in decimal denominations, each one larger than the one before.
struct Coinage {
    // How many picture sizes the amount is split into, one for each decimal place from the units
    // up.
    int denominations;
    // Added to the scale at each place: gold grows 1, 1.5, 2 and gems 1, 2, 3.
    float growth;
    Color labelColor;
};

// Indexed by the item kind, so dropItem must not be given a kind beyond these two entries.
constexpr std::array<Coinage, 2> kCoinage{{{9, 0.5f, {246, 205, 0}}, {3, 1, {104, 128, 234}}}};

/// The sideways push on the pictures of a drop. The one that carries the amount takes the middle.
struct Spread {
    float low;
    float high;
};

/// Drops near a side bounce toward the middle of the screen.
Spread spreadAt(float x, bool centred) {
    // On a screen 1000 wide, a drop beyond 750 is pushed left and one before 250 is pushed right.
    // A centred drop keeps the full range wherever it is.
    if (!centred && x > winW() - winW() / 4)
        return {-2, -0.5f};
    if (!centred && x < winW() / 4)
        return {0.5f, 2};
    return {-2, 2};
}

Action bounce(Spread spread, bool carrier, float fall) {
    const float lift = randomReal(1, 2);
    const float pace = randomReal(0.8f, 1);
    // The carrier takes the middle of the range, for example -1.25 near the right side, and the
    // others scatter around it.
    const float dx = carrier ? (spread.low + spread.high) / 2 : randomReal(spread.low, spread.high);
    return coinBounces(dx, lift, pace, fall);
}

constexpr int kDroppingsBaseGems = 20;
constexpr float kFlightSeconds = 60;
// Far enough outside the screen to hide the item at both ends of its flight.
constexpr float kFlightMargin = 150;

} // namespace

void FarmUiClass::dropItem(int kind, int amount, Vec2 point, Size size, int z, bool centred) {
    const Coinage& coinage = kCoinage[kind];
    const Spread spread = spreadAt(point.x, centred);
    const float fall = size.height / 2;
    int uncarried = amount;
    for (int digit = 0, rest = amount; digit < coinage.denominations; ++digit, rest /= 10) {
        // The last denomination takes whatever is left: 1234 gems become 4 small, 3 medium and 12
        // large pictures.
        const int pictures = digit + 1 < coinage.denominations ? rest % 10 : rest;
        const float scale = 1 + coinage.growth * static_cast<float>(digit);
        for (int i = 0; i < pictures; ++i) {
            // The first picture made carries the whole amount in its tag and the rest carry 0, so
            // the drop is counted once.
            const int carried = std::exchange(uncarried, 0);
            Sprite* coin =
                m_pLayer->add(itemIcon(kind), {.at = point + Vec2{0, fall}, .z = z, .tag = carried, .scale = scale});
            coin->run(sequence(bounce(spread, carried != 0, fall), wait(0.4f),
                               call([this, coin] { dropItemEnd(coin); }),
                               together(moveBy(0.4f, {0, 200}), fadeOut(0.3f)), removeSelf()));
        }
    }
}

void FarmUiClass::dropItemEnd(const Sprite* picture) {
    if (const int amount = picture->tag(); amount != 0) {
        // The tag is taken by the amount, so the kind is read from the picture, which relies on
        // the gold icon starting at the left edge of its texture.
        const int kind = picture->textureRect().x == 0 ? ItemKind::Gold : ItemKind::Gems;
        // The balance has the last word: the cap may have swallowed this amount before a purchase made room.
        if (kind == ItemKind::Gold) {
            m_nGold = std::min(saturatingAdd(m_nGold, amount), g_GData->m_nGold);
            setGold();
        } else {
            m_nCash = std::min(saturatingAdd(m_nCash, amount), g_GData->m_nCash);
            setCash();
        }

        Label* label =
            m_pLayer->add(latinLabel(format("+%d", amount), 60, {.color = kCoinage[kind].labelColor, .outline = 6}),
                          {.at = picture->position(), .z = picture->z() + 1});
        label->run(sequence(together(moveBy(1, {0, 100}), fadeOut(1)), removeSelf()));
    }
    // Runs for pictures without an amount too.
    setEgglabEMark();
}

void FarmUiClass::dropDdong(Vec2 point) {
    // One pile lies at a time, and further droppings are ignored until it is collected.
    if (m_pDdong)
        return;
    m_pDdong = m_pLayer->add(sprite("farmui/ddong.png"), {.at = point, .z = RanchZ::Droppings, .scale = 0});
    m_pDdong->run(elasticOut(scaleTo(1, 1)));
    g_Sound->playEff(sfx::kDroppings);
}

void FarmUiClass::getDdongCash() {
    // The pointer is cleared at once, so a second call during the fade finds no pile and pays
    // nothing.
    Sprite* pile = std::exchange(m_pDdong, nullptr);
    if (!pile)
        return;
    // At level 7 this makes 27 gems.
    const int gems = g_GData->m_nLv + kDroppingsBaseGems;
    dropItem(ItemKind::Gems, gems, pile->position(), {}, RanchZ::Drop, false);
    m_pLayer->setQuestData(QuestKind::EarnGems, gems);
    pile->run(sequence(together(scaleTo(0.2f, 2), fadeOut(0.2f)), removeSelf()));
    // The real credit, as dropItem just shows the gems. It must come before they land, because
    // dropItemEnd limits the shown balance to the saved one.
    g_GData->getCash(gems, kNoFlush);
    g_GData->resetDdongCount();
    g_Sound->playEff(sfx::kBoxOk);
}

void FarmUiClass::setEvent(int kind) {
    const bool fromLeft = randomInt(0, 1) == 1;
    const Vec2 start{fromLeft ? -kFlightMargin : winW() + kFlightMargin, winH() / 2 + 50};
    // On a screen 1000 wide, the item travels 1300, from -150 to 1150 or back.
    const Vec2 crossing{(winW() + 2 * kFlightMargin) * (fromLeft ? 1 : -1), 0};

    m_pEvent =
        m_pLayer->add(wingedItem(kind, g_GData->m_nEggGrade), {.at = start, .z = RanchZ::EventItem, .tag = kind});
    m_pEvent->run(sequence(easeOut(moveBy(kFlightSeconds, crossing), 2), call([this] { eventEnd(); }), removeSelf()));
    // Runs beside the crossing and moves just up and down, returning to the same height every six
    // seconds.
    m_pEvent->run(forever(sequence(sineInOut(moveBy(3, {0, 150})), sineInOut(moveBy(3, {0, -150})))));
}

void FarmUiClass::eventEnd() {
    m_pLayer->endEvent();
}
