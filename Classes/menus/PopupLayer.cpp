/*
 * Opens and closes the ranch's popups, each a box that is built on opening and removes itself
 * after closing. Opening sets the type, replaces the buttons and pops the box in, then an end
 * method runs. Closing first clears type, touch and buttons in `beginClosing`, then `popBoxOut`
 * shrinks the box and calls an end method that tells the ranch. All popups share one type field
 * and one list of buttons, so `addBox` must come before a popup adds its own buttons.
 */
#include "menus/PopupLayer.h"

#include "ranch/FarmScene.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

constexpr const char* kOfferButton = "popup/event_btn.png";

// The buttons of an offer, from the middle of its box.
constexpr Vec2 kOnlyButton{0, -130};
constexpr Vec2 kLeftButton{-130, -130};
constexpr Vec2 kRightButton{130, -130};

enum : int { kNo, kYes };

/// Such as "You earn 70,000 Golds."
std::string rewardText(int kind, int amount) {
    const char* item = g_TD->itemName(kind);
    const char* earn = g_TD->text(Text::YouEarn);
    const std::string number = withCommas(amount);
    // Korean puts the item first and joins the number to the verb. English starts with the verb,
    // and the literal s after the last `%s` makes the plural, as in "Golds".
    return g_TD->m_nLanguage == Language::Korean ? format("%s %s%s", item, number.c_str(), earn)
                                                 : format("%s %s %ss.", earn, number.c_str(), item);
}

/// A line of text, `rise` above the middle of the box.
void addLine(Sprite& box, std::string_view text, float size, float rise) {
    box.add(textLabel(text, size, {.outline = 3, .maxWidth = box.width() - 90}), {.at = box.middle() + Vec2{0, rise}});
}

void addThanks(Sprite& box) {
    box.add(textLabel(Text::ThankYou, 40, {.color = kYellow, .outline = 4}), {.at = box.middle() + Vec2{0, 140}});
}

void addCaption(Sprite& button, int textSlot, float size, Color color) {
    // The outline grows with the text, so size 50 gets 5. The width limit leaves at least 15 free
    // on each side.
    button.add(textLabel(textSlot, size, {.color = color, .outline = size / 10, .maxWidth = button.width() - 30}),
               {.at = button.middle()});
}

void addFlyingReward(Sprite& box, int kind) {
    Sprite* reward = box.add(wingedItem(kind, g_GData->m_nEggGrade), {.at = box.middle(), .anchor = kBottom});
    // The two moves cancel out, so the reward floats up and down by 30 every two seconds without
    // drifting away.
    reward->run(forever(sequence(sineInOut(moveBy(1, {0, 30})), sineInOut(moveBy(1, {0, -30})))));
}

} // namespace

bool PopupLayer::takesTouch() const {
    // Replaces the check in `MenuFrame`, so a running tutorial does not block a popup. An event
    // popup ignores touches while the ranch's `m_bAds` is set.
    return m_bTouch && !(m_nPopupType == PopupType::Event && ranch().m_bAds);
}

// Opening

Sprite* PopupLayer::addBox(int type, const char* picture, Vec2 at) {
    m_nPopupType = type;
    // Buttons of an earlier popup must not answer beside those of the new box.
    removeButtons();
    // At scale 0 the box stays unseen until its `popIn`.
    return add(sprite(picture), {.at = at, .scale = 0});
}

Sprite* PopupLayer::addOfferBox(int type) {
    return addBox(type, "popup/event_box.png", screenCentre() + Vec2{0, 50});
}

Sprite* PopupLayer::addBoxButton(Sprite& box, const char* picture, Vec2 offset, std::function<void()> action) {
    // As a child of the box, the button grows and shrinks with it, and its offset counts from the
    // middle of the box.
    Sprite* button = box.add(sprite(picture), {.at = box.middle() + offset});
    addButton(button, std::move(action), {.box = &box});
    return button;
}

Sprite* PopupLayer::addCloseButton(Sprite& box, std::function<void()> action) {
    return addBoxButton(box, "egglab/back_btn.png", {220, 150}, std::move(action));
}

void PopupLayer::popBoxIn(Sprite& box, Callback end) {
    // The end method waits for the pop to finish, while the sound below starts along with it.
    box.run(sequence(popIn(), call([this, end] { (this->*end)(); })));
    g_Sound->playEff(sfx::kNewPopup);
}

void PopupLayer::openEventPopup(int kind, int amount) {
    // The pointer is kept because the closing methods need the box again.
    Sprite& box = *(m_pEventBox = addOfferBox(PopupType::Event));
    addFlyingReward(box, kind);
    addLine(box, rewardText(kind, amount), 30, -35);
    m_pEventBtn = addBoxButton(box, kOfferButton, kOnlyButton, [this] { showEvent(); });
    addCaption(*m_pEventBtn, Text::ViewAd, 50, kYellow);
    m_pEventClose = addCloseButton(box, [this] { closeEvent(); });
    popBoxIn(box, &PopupLayer::openEventEnd);
}

void PopupLayer::openFacebookPopup() {
    using namespace OfferButton;
    Sprite& box = *(m_pFacebookBox = addOfferBox(PopupType::Facebook));
    box.add(eggPicture(g_GData->m_nEggGrade), {.at = box.middle() + Vec2{0, 30}, .anchor = kBottom});
    addLine(box, g_TD->text(Text::SocialMessage), 30, 0);
    addLine(box, rewardText(ItemKind::Eggs, kFacebookEggs), 30, -40);

    // All three buttons lead to the same closing method and differ in the answer they pass:
    // `Later`, `Accept` or `Close`.
    m_aFacebookBtn[Later] = addBoxButton(box, kOfferButton, kLeftButton, [this] { closeFacebookPopup(Later); });
    addCaption(*m_aFacebookBtn[Later], Text::Later, 50, kWhite);
    Sprite* like = m_aFacebookBtn[Accept] =
        addBoxButton(box, kOfferButton, kRightButton, [this] { closeFacebookPopup(Accept); });
    like->add(sprite("popup/facebook.png"), {.at = like->middle() + Vec2{-65, 0}});
    // The word shares the button with the icon, so it is set off to the right with its own width
    // limit and does not use `addCaption`.
    like->add(textLabel(Text::Like, 40, {.color = kYellow, .outline = 4, .maxWidth = 116}),
              {.at = like->middle() + Vec2{45, 0}});
    m_pFacebookClose = addCloseButton(box, [this] { closeFacebookPopup(Close); });
    popBoxIn(box, &PopupLayer::openFacebookEnd);
}

void PopupLayer::openReviewPopup() {
    using namespace OfferButton;
    Sprite& box = *(m_pReviewBox = addOfferBox(PopupType::Review));
    addThanks(box);
    addLine(box, g_TD->reviewLine(0), 28, 70);
    addLine(box, g_TD->reviewLine(1), 28, 20);
    addLine(box, g_TD->reviewLine(2), 28, -30);

    m_aReviewBtn[Later] = addBoxButton(box, kOfferButton, kLeftButton, [this] { closeReviewPopup(Later); });
    addCaption(*m_aReviewBtn[Later], Text::Later, 50, kWhite);
    m_aReviewBtn[Accept] = addBoxButton(box, kOfferButton, kRightButton, [this] { closeReviewPopup(Accept); });
    addCaption(*m_aReviewBtn[Accept], Text::Write, 50, kYellow);
    m_pReviewClose = addCloseButton(box, [this] { closeReviewPopup(Close); });
    popBoxIn(box, &PopupLayer::openReviewEnd);
}

void PopupLayer::openExitPopup() {
    Sprite& box = *(m_pExitBox = addBox(PopupType::Exit, "battle/retry_box.png", screenCentre()));
    box.add(textLabel(Text::QuitAsk, 40, {.outline = 4, .maxWidth = box.width() - 50}),
            {.at = {box.width() / 2, box.height() - 80}});

    // Puts the buttons 190 below the top edge, under the question at 80. In a box 400 high the
    // rise is 10, which gives a height of 210 from the bottom.
    const float rise = box.height() / 2 - 190;
    m_aExitBtn[kNo] = addBoxButton(box, "option/opt_sub_btn.png", {-110, rise}, [this] { closeExitPopup(); });
    addCaption(*m_aExitBtn[kNo], Text::No, 40, kWhite);
    // This answer goes straight to the ranch, without the closing steps that the other one takes.
    m_aExitBtn[kYes] = addBoxButton(box, "option/opt_sub_btn.png", {110, rise}, [this] { ranch().exitGame(); });
    addCaption(*m_aExitBtn[kYes], Text::Yes, 40, kWhite);
    popBoxIn(box, &PopupLayer::openExitEnd);
}

void PopupLayer::openUpdatePopup() {
    Sprite& box = *(m_pUpdateBox = addOfferBox(PopupType::Update));
    addThanks(box);
    addLine(box, g_TD->text(Text::UpdateMessage), 28, 50);
    addLine(box, rewardText(ItemKind::Eggs, kUpdateEggs), 28, -10);
    // The single button of this box, which has no close button in its corner.
    m_pUpdateBtn = addBoxButton(box, kOfferButton, kOnlyButton, [this] { closeUpdatePopup(); });
    addCaption(*m_pUpdateBtn, Text::Get, 50, kYellow);
    // It opens with the ranch, so it waits for the scene's fade.
    box.run(sequence(wait(1), popIn(), call([this] { openUpdateEnd(); })));
}

void PopupLayer::openUpdateEnd() {
    // The sound plays here, after the pop, since the box first waits a second and does not go
    // through `popBoxIn`.
    g_Sound->playEff(sfx::kNewPopup);
    m_bTouch = true;
}

// Closing

void PopupLayer::beginClosing() {
    // Runs before the box starts to shrink, so that a second tap during the animation finds
    // neither touch nor buttons.
    m_nPopupType = PopupType::None;
    m_bTouch = false;
    removeButtons();
}

void PopupLayer::popBoxOut(Sprite& box, Callback end) {
    // The end method runs while the box still exists; the box then removes itself. After that its
    // member pointer is stale until the popup opens again and sets it.
    box.run(sequence(popOut(), call([this, end] { (this->*end)(); }), removeSelf()));
    // Belongs to the ranch and fades by its own action, beside that of the box.
    ranch().m_pBlack->run(sequence(fadeOut(0.1f), hide()));
}

void PopupLayer::closeEvent() {
    beginClosing();
    popBoxOut(*m_pEventBox, &PopupLayer::closeEventEnd);
}

void PopupLayer::showEvent() {
    // The box closes as in `closeEvent`; only the end method differs, so the ranch's
    // `showEventPopup` starts once the box has popped out.
    beginClosing();
    popBoxOut(*m_pEventBox, &PopupLayer::showEventEnd);
}

void PopupLayer::closeFacebookPopup(int button) {
    beginClosing();
    // The ranch gets the answer at once, before the animation, and hears of the closing only in
    // `closeFacebookEnd`.
    ranch().selectFaceBookBtn(button);
    popBoxOut(*m_pFacebookBox, &PopupLayer::closeFacebookEnd);
}

void PopupLayer::closeReviewPopup(int button) {
    beginClosing();
    // As with the Facebook offer, the answer goes ahead of the animation and the report of the
    // closing follows it.
    ranch().selectReviewBtn(button);
    popBoxOut(*m_pReviewBox, &PopupLayer::closeReviewEnd);
}

void PopupLayer::closeExitPopup() {
    beginClosing();
    popBoxOut(*m_pExitBox, &PopupLayer::closeExitEnd);
}

void PopupLayer::closeUpdatePopup() {
    beginClosing();
    popBoxOut(*m_pUpdateBox, &PopupLayer::closeUpdateEnd);
}

void PopupLayer::closeEventEnd() {
    ranch().closeEventPopup();
}

void PopupLayer::showEventEnd() {
    ranch().showEventPopup();
}

void PopupLayer::closeFacebookEnd() {
    ranch().closeFacebookPopup();
}

void PopupLayer::closeReviewEnd() {
    ranch().closeReviewPopup();
}

void PopupLayer::closeExitEnd() {
    ranch().closeExitPopup();
}

void PopupLayer::closeUpdateEnd() {
    // The box only names the number of eggs. The ranch learns that it was closed here, after it
    // has popped out.
    ranch().closeUpdatePopup();
}
