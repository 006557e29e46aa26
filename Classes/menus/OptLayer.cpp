/*
 * Runs an options panel of two pages: both are built at the start, and `changeLanguageMode` shows
 * one while it hides the other. Option toggles change the data in memory, and `saveOpt` runs when
 * the main page is left. Picking a language only marks it as selected; the close button then
 * applies it and has the ranch start again. That one button therefore closes the panel, applies
 * the language or goes back, depending on the page and on whether a language is pending.
 */
#include "menus/OptLayer.h"

#include "menus/MenuWidgets.h"
#include "ranch/FarmScene.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

constexpr const char* kSubButtonPicture = "option/opt_sub_btn.png";
constexpr TextStyle kCaption{.outline = 3, .maxWidth = 156};

enum : int { kLanguageButton, kCommunityButton };
enum : int { kZTitle = 1, kZButtons, kZCaptions };

/// A language has been selected but not applied.
bool isLanguagePending() {
    // Compares the selected language with the one that the loaded texts are in.
    return g_GData->m_nLanguage != g_TD->m_nLanguage;
}

} // namespace

void OptLayer::initImg() {
    m_pWin = add(sprite("newpopup/newpopupwin.png"), {.at = screenCentre()});
    m_pCloseBtn = add(closeButtonPicture(), {.at = screenCentre() + Vec2{280, 200}, .z = kZButtons});
    addButton(m_pCloseBtn, [this] { closePage(); });
    buildMainPage();
    buildLanguagePage();
    // Needs the nodes of both pages, so it follows the two builders.
    changeLanguageMode(false);
}

void OptLayer::buildMainPage() {
    const auto [x, y] = m_pWin->position();
    m_pTitle = add(textLabel(Text::Options, 50, {.outline = 5}), {.at = {x, y + 150}, .z = kZTitle});
    // Option 1 stands in the middle, with options 0 and 2 at 170 to its left and right.
    for (int option = 0; option < kOptionCount; ++option) {
        m_aMainBtn[option] = addPageButton(format("option/opt_btn_%d.png", option), {x + 170 * (option - 1), y + 30},
                                           [this, option] { changeMainBtn(option); });
        setMainBtn(option);
    }

    const auto addSubButton = [this](int index, int caption, Vec2 at, std::function<void()> action) {
        m_aSubBtn[index] = addPageButton(kSubButtonPicture, at, std::move(action));
        m_aSubLabel[index] = add(textLabel(caption, 30, kCaption), {.at = at, .z = kZCaptions});
    };
    addSubButton(kLanguageButton, Text::Language, {x - 110, y - 110}, [this] {
        // Applying a language from the second page does not pass through `saveOpt` in `closePage`,
        // so the toggles are saved before the page turns.
        g_GData->saveOpt();
        changeLanguageMode(true);
    });
    addSubButton(kCommunityButton, Text::Homepage, {x + 110, y - 110},
                 [] { PlatformBridge::openURLJNI(links::kCommunity); });

    m_pVerLabel = add(latinLabel(format("ver %.2f", GDataClass::kDataVersion), 26, {.outline = 3}),
                      {.at = {x + 220, y - 185}, .z = kZCaptions});
}

void OptLayer::buildLanguagePage() {
    const auto [x, y] = m_pWin->position();
    m_pLangTitle = add(textLabel(Text::Language, 50, {.outline = 5}), {.at = {x, y + 150}, .z = kZTitle});
    // Each language is named in its own script, whatever language is loaded. The order must match
    // the `Language` codes, since the index goes to `setLanguage`.
    const std::array names{hangulLabel("한국어", 30, kCaption), latinLabel("English", 30, kCaption)};
    for (int language = 0; language < kLanguageCount; ++language) {
        const Vec2 at{x + 190 * (language - 1), y + 40};
        m_aLangBtn[language] = addPageButton(kSubButtonPicture, at, [this, language] { setLanguage(language); });
        m_aLangLabel[language] = add(names[language], {.at = at, .z = kZCaptions});
    }
}

Sprite* OptLayer::addPageButton(const std::string& picture, Vec2 at, std::function<void()> action) {
    Sprite* button = add(sprite(picture), {.at = at, .z = kZButtons});
    // The buttons of both pages stay registered together, and some share the same area. The check
    // on visibility keeps the hidden page from taking a touch meant for the shown one.
    addButton(button, std::move(action), {.usable = [button] { return button->isVisible(); }});
    return button;
}

void OptLayer::setMainBtn(int option) {
    m_aMainBtn[option]->setColor(g_GData->m_aOpt[option] ? kWhite : kDisabledButton);
}

void OptLayer::changeMainBtn(int option) {
    g_GData->changeOpt(option);
    setMainBtn(option);
    // The music option is passed on to the sound at once, without waiting for the panel to close.
    if (option == GameOption::Music)
        g_Sound->applyMusicOption();
}

void OptLayer::changeLanguageMode(bool on) {
    m_bLangPage = on;
    setAllVisible({m_pTitle, m_pVerLabel}, !on);
    for (Sprite* button : m_aMainBtn)
        button->setVisible(!on);
    for (const int index : {kLanguageButton, kCommunityButton})
        setAllVisible({m_aSubBtn[index], m_aSubLabel[index]}, !on);

    m_pLangTitle->setVisible(on);
    for (int language = 0; language < kLanguageCount; ++language)
        setAllVisible({m_aLangBtn[language], m_aLangLabel[language]}, on);
    // The close button's picture depends on the page, so it is renewed on each turn.
    showSelectedLanguage();
}

void OptLayer::setLanguage(int language) {
    // `g_TD` keeps its language here, and that difference is what makes the choice pending.
    g_GData->m_nLanguage = language;
    showSelectedLanguage();
}

void OptLayer::showSelectedLanguage() {
    for (int language = 0; language < kLanguageCount; ++language) {
        const bool selected = language == g_GData->m_nLanguage;
        m_aLangBtn[language]->setColor(selected ? kWhite : kDisabledCaption);
        m_aLangLabel[language]->setColor(selected ? kYellow : kDisabledCaption);
    }
    // The back picture shows only while a press would return to the main page. Picking another
    // language turns it into the close picture, and picking the loaded one again turns it back.
    showCell(*m_pCloseBtn, m_bLangPage && !isLanguagePending() ? ClosePicture::Back : ClosePicture::Close);
}

void OptLayer::changeLanguage() {
    if (!isLanguagePending())
        return;
    g_GData->changeLanguage();
    applyLanguage(g_GData->m_nLanguage);
    // Labels that exist already keep their old text, so the ranch follows itself as the next scene
    // and builds them anew.
    ranch().m_nNextScene = SceneCode::Ranch;
}

void OptLayer::closePage() {
    if (!m_bLangPage) {
        g_GData->saveOpt();
        ranch().closeOpt();
    } else if (isLanguagePending()) {
        changeLanguage();
    } else {
        // Also reached after a change of mind: with Korean loaded, picking English and then Korean
        // leaves nothing pending.
        changeLanguageMode(false);
    }
}
