/*
 * Runs the ruby exchange as a timed animation. startChange() checks the balance, sets m_bChange
 * and decides on luck; the egg's action sequence then calls startChangeEggEnd(), which pays and
 * adds the eggs, and at its end startChangeEnd(), which clears the flag. Until then
 * takesNewTouch() is false and a second start is refused. Payment comes 0.4 s into the run, so
 * m_bChange10 must keep its value until then. setChangeBtn() marks the buttons that the balance
 * covers, once after building and again after a payment.
 */
#include "menus/RubyLayer.h"

#include "menus/MenuWidgets.h"
#include "ranch/FarmScene.h"
#include "tutorial/TutoScript.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

struct Offer {
    int rubies;
    int eggs;
    int questProgress;
};

constexpr Offer kSingle{RubyLayer::kSinglePrice, 10, 1};
// Costs 4860 rubies and gives 110 eggs, ten more than ten plain single exchanges: the +10% shown
// over the button.
constexpr Offer kTenfold{10 * RubyLayer::kSinglePrice, 110, 10};

/// One single exchange in ten gives double.
constexpr int kLuckyRoll = 5;
// Must differ from 1, since startChangeEggEnd() recognises a lucky exchange by this value.
constexpr int kLuckyMultiplier = 2;

constexpr Color kLuckySparkle{255, 150, 150};
constexpr Color kLuckyMessage{126, 206, 244};
constexpr Color kPlainMessage{255, 247, 153};

constexpr const char* kRubyPicture = "ruby/ruby.png";
constexpr const char* kSparklePicture = "ruby/ruby_eff.png";

enum : int { kZTitle = 1, kZMessage, kZButtons };

const Offer& offer(bool x10) {
    return x10 ? kTenfold : kSingle;
}

bool canAfford(const Offer& offer) {
    return g_GData->m_nRuby >= offer.rubies;
}

void refreshButton(const Offer& offer, Sprite* button, Sprite* icon, Label* price) {
    // The tag decides whether a press counts and the tint shows it, so both come from the same
    // test.
    tagButton(*button, canAfford(offer));
    tintButton(canAfford(offer), {button, icon}, price);
}

} // namespace

void RubyLayer::initImg() {
    const Vec2 centre = screenCentre();
    m_pWin = add(sprite("ruby/rubywin.png"), {.at = centre});
    m_pTitle = addTitle(Text::RubyExchange, centre + Vec2{0, 275}, kZTitle);
    buildBoard();
    m_pBackBtn = addBackButton(centre + Vec2{390, 275}, kZButtons, [this] { ranch().closeRuby(); });
    buildChangeButtons();
    // Needs the buttons, their icons and their prices, so it comes last.
    setChangeBtn();
}

void RubyLayer::buildBoard() {
    const auto amount = [](int n) { return latinLabel(format("x%d", n), 36, {.color = kYellow, .outline = 4}); };
    m_pWin->add(sprite(kRubyPicture), {.at = {130, 330}, .scale = 0.35f});
    m_pWin->add(amount(kSingle.rubies), {.at = {150, 330}, .anchor = kLeft});
    m_pWin->add(sprite("ruby/change.png"), {.at = {175, 265}});
    m_pBoardEgg = m_pWin->add(eggPicture(g_GData->m_nEggGrade), {.at = {140, 200}, .scale = 0.35f});
    m_pWin->add(amount(kSingle.eggs), {.at = {160, 195}, .anchor = kLeft});
}

void RubyLayer::buildChangeButtons() {
    const auto addIcon = [](Sprite* button, float offset) {
        return button->add(sprite(kRubyPicture), {.at = button->middle() + Vec2{offset, 0}, .scale = 0.6f});
    };
    const auto addPrice = [](const Sprite* icon, int rubies, float offset) {
        const Vec2 at = icon->position() + Vec2{offset, -5};
        // The room from the label's left edge to the button's right edge, less 16. On a button 300
        // wide, the single price starts at 150 - 85 + 48 = 113 and may be 171 wide.
        const TextStyle style{.outline = 6, .maxWidth = icon->parent()->width() - at.x - 16};
        return icon->parent()->add(latinLabel(format("x %d", rubies), 60, style), {.at = at, .anchor = kLeft});
    };
    const auto [x, y] = m_pWin->position();

    m_pChangeBtn = addChangeButton({x - 180, y - 245}, false);
    m_pChangeIcon = addIcon(m_pChangeBtn, -85);
    m_pChangeLabel = addPrice(m_pChangeIcon, kSingle.rubies, 48);

    m_pChangeBtn10 = addChangeButton({x + 180, y - 245}, true);
    m_pChangeIcon10 = addIcon(m_pChangeBtn10, -105);
    m_pChangeLabel10 = addPrice(m_pChangeIcon10, kTenfold.rubies, 28);
    m_pBonusLabel = add(latinLabel("+10%", 40, {.color = kYellow, .outline = 6}),
                        {.at = m_pChangeBtn10->position() + Vec2{0, 80}, .z = kZButtons});
}

Sprite* RubyLayer::addChangeButton(Vec2 at, bool x10) {
    Sprite* button = add(sprite("ruby/change_btn.png"), {.at = at, .z = kZButtons});
    addButton(button, [this, x10] { startChange(x10); },
              {.usable = [button] { return button->tag() == ButtonTag::Usable; }});
    return button;
}

void RubyLayer::setBoardEgg() {
    // The old picture gives way to another node, so the pointer has to follow.
    m_pBoardEgg = replaceWithCurrentEgg(*m_pBoardEgg);
}

void RubyLayer::setChangeBtn() {
    refreshButton(kSingle, m_pChangeBtn, m_pChangeIcon, m_pChangeLabel);
    refreshButton(kTenfold, m_pChangeBtn10, m_pChangeIcon10, m_pChangeLabel10);
}

void RubyLayer::startChange(bool x10) {
    if (m_bChange || !canAfford(offer(x10)))
        return;
    m_bChange = true;
    m_bChange10 = x10;
    // The tenfold exchange skips the roll, so it is never doubled.
    const bool lucky = !x10 && randomInt(0, 9) == kLuckyRoll;
    const int multiplier = lucky ? kLuckyMultiplier : 1;
    const Vec2 at = m_pWin->middle() + Vec2{5, 8};
    addSparkle(at, lucky);

    Sprite* egg = m_pWin->add(eggPicture(g_GData->m_nEggGrade), {.at = at, .anchor = kBottom, .tag = multiplier});
    // Flat at first and anchored at its base, the egg springs upwards once the payment is made.
    // The run lasts 0.4 + 0.4 + 0.2 + 0.2 = 1.2 s, after which the flag is cleared and the egg
    // removed.
    egg->setScale(1, 0);
    egg->run(sequence(wait(0.4f), call([this, multiplier] { startChangeEggEnd(multiplier); }),
                      elasticOut(scaleTo(0.4f, 1)), wait(0.2f), together(scaleTo(0.2f, 2), fadeOut(0.2f)),
                      call([this] { startChangeEnd(); }), removeSelf()));
}

void RubyLayer::addSparkle(Vec2 at, bool lucky) {
    // The sheet's last four frames twinkle four more times.
    auto frames = sheetFrames(kSparklePicture, 5, 7, 34);
    // Copied out first, because growing the frame list would invalidate iterators into it. Four
    // rounds of four add 16 frames.
    const std::vector twinkle(frames.end() - 4, frames.end());
    for (int round = 0; round < 4; ++round)
        frames.insert(frames.end(), twinkle.begin(), twinkle.end());

    Sprite* sparkle =
        m_pWin->add(sprite(kSparklePicture, frames.back()), {.at = at, .color = lucky ? kLuckySparkle : kWhite});
    sparkle->run(sequence(animate(0.01f, frames), fadeOut(0.1f), removeSelf()));
}

void RubyLayer::startChangeEggEnd(int multiplier) {
    const Offer& taken = offer(m_bChange10);
    // A lucky single exchange gives 10 * 2 = 20 eggs, yet still counts once towards the quest.
    const int eggs = taken.eggs * multiplier;
    ranch().reportToTutorial(TutoSource::RubiesExchanged);
    ranch().setQuestData(QuestKind::ExchangeRuby, taken.questProgress);
    // The first change is left unflushed and the second one flushes, so the rubies and the eggs
    // are saved together.
    g_GData->getRuby(-taken.rubies, kNoFlush);
    g_GData->addEggs(eggs, kFlush);

    FarmUiClass& ui = *ranch().m_pUi;
    ui.m_nRuby = g_GData->m_nRuby;
    ui.setRuby();
    ui.endSpawnTime();
    ui.setKeepEggCount();

    announceEggs(eggs, multiplier == kLuckyMultiplier);
    // The balance has dropped: from 900 rubies a single exchange leaves 414, so its button must
    // turn unusable.
    setChangeBtn();
    g_Sound->playEff(sfx::kEggLab2);
}

void RubyLayer::announceEggs(int count, bool lucky) {
    const char* egg = g_TD->itemName(ItemKind::Eggs);
    const char* earned = g_TD->text(Text::RubyEarned);
    const std::string text = g_TD->m_nLanguage == Language::Korean ? format("%s %d%s", egg, count, earned)
                                                                   : format("%d %ss %s", count, egg, earned);
    Label* message = add(textLabel(text, 90, {.color = lucky ? kLuckyMessage : kPlainMessage, .outline = 9}),
                         {.at = m_pWin->position() + Vec2{5, 30}, .z = kZMessage, .scale = 0});
    message->run(sequence(backOut(scaleTo(0.1f, 1)), wait(0.5f), fadeOut(0.2f), removeSelf()));
}
