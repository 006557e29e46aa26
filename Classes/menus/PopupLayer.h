#pragma once

#include "menus/MenuFrame.h"

#include <array>
#include <span>

namespace PopupType {
enum : int { None = -1, WarningToast, EggToast, Event, Facebook, Review, Exit, Update };
}

/// Why an action was refused.
namespace Warning {
enum : int { EmptyTeam, HardModeLocked, GymLocked, RanchFull, Hatching, NoVideo, RubyLocked, MasterModeLocked };
}

/// The layer for toasts, which come and go by themselves, and for the ranch's popups with buttons.
/// It is always visible, and builds each popup when it opens it.
class PopupLayer : public MenuFrame {
public:
    /// The eggs that the social page's and the update's popup promise.
    static constexpr int kFacebookEggs = 15;
    static constexpr int kUpdateEggs = 200;

    static engine::Ref<PopupLayer> create() { return createLayer<PopupLayer>(); }

    // Toasts.

    void warningPopup(int code);
    /// Copies the text of a `Warning`, or leaves `dst` alone for any other code.
    static void getPopupText(int code, std::span<char> dst);
    /// Only shows the gift: the caller adds the eggs.
    void eggGetPopup(int count);

    // Popups. The ranch opens them; each hands back to the ranch when it has closed.

    /// Offers an amount of an `ItemKind` for watching a video.
    void openEventPopup(int kind, int amount);
    void openFacebookPopup();
    void openReviewPopup();
    void openExitPopup();
    void openUpdatePopup();

    void closeEvent();
    /// Closes the event popup to show the video.
    void showEvent();
    /// These two take an `OfferButton`.
    void closeFacebookPopup(int button);
    void closeReviewPopup(int button);
    void closeExitPopup();
    void closeUpdatePopup();

    // A popup's nodes exist only while it is the current one.
    engine::Sprite* m_pEventBox = nullptr;
    engine::Sprite* m_pEventBtn = nullptr;
    engine::Sprite* m_pEventClose = nullptr;
    engine::Sprite* m_pFacebookBox = nullptr;
    std::array<engine::Sprite*, 2> m_aFacebookBtn{};
    engine::Sprite* m_pFacebookClose = nullptr;
    engine::Sprite* m_pReviewBox = nullptr;
    std::array<engine::Sprite*, 2> m_aReviewBtn{};
    engine::Sprite* m_pReviewClose = nullptr;
    engine::Sprite* m_pExitBox = nullptr;
    std::array<engine::Sprite*, 2> m_aExitBtn{};
    engine::Sprite* m_pUpdateBox = nullptr;
    engine::Sprite* m_pUpdateBtn = nullptr;
    /// The `PopupType` last opened. A toast leaves that of an open popup alone.
    int m_nPopupType = PopupType::None;

private:
    using Callback = void (PopupLayer::*)();

    bool takesTouch() const override;

    void noteToast(int type);

    engine::Sprite* addBox(int type, const char* picture, engine::Vec2 at);
    engine::Sprite* addOfferBox(int type);
    /// Adds a button at an offset from the middle of the box.
    engine::Sprite* addBoxButton(engine::Sprite& box, const char* picture, engine::Vec2 offset,
                                 std::function<void()> action);
    engine::Sprite* addCloseButton(engine::Sprite& box, std::function<void()> action);
    void popBoxIn(engine::Sprite& box, Callback end);
    void beginClosing();
    void popBoxOut(engine::Sprite& box, Callback end);

    void openEventEnd() { m_bTouch = true; }
    void openFacebookEnd() { m_bTouch = true; }
    void openReviewEnd() { m_bTouch = true; }
    void openExitEnd() { m_bTouch = true; }
    void openUpdateEnd();

    void closeEventEnd();
    void showEventEnd();
    void closeFacebookEnd();
    void closeReviewEnd();
    void closeExitEnd();
    void closeUpdateEnd();
};
