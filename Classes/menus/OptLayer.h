#pragma once

#include "core/Codes.h"
#include "menus/MenuFrame.h"

/// The options panel: music, effects and vibration on its main page, the language on a second one.
class OptLayer : public MenuFrame {
public:
    static engine::Ref<OptLayer> create() { return createLayer<OptLayer>(); }

    /// Tints the button of a `GameOption` by its state.
    void setMainBtn(int option);
    /// Toggles an option in memory.
    void changeMainBtn(int option);
    /// Shows the language page, or the main page.
    void changeLanguageMode(bool on);
    /// Selects a `Language` without applying it.
    void setLanguage(int language);
    /// Saves and loads the selected language, and has the ranch built anew in it.
    void changeLanguage();

    engine::Sprite* m_pWin = nullptr;
    engine::Sprite* m_pCloseBtn = nullptr;
    engine::Label* m_pTitle = nullptr;
    std::array<engine::Sprite*, kOptionCount> m_aMainBtn{};
    /// The language page and the community page.
    std::array<engine::Sprite*, 2> m_aSubBtn{};
    std::array<engine::Label*, 2> m_aSubLabel{};
    engine::Label* m_pVerLabel = nullptr;
    engine::Label* m_pLangTitle = nullptr;
    std::array<engine::Sprite*, kLanguageCount> m_aLangBtn{};
    std::array<engine::Label*, kLanguageCount> m_aLangLabel{};
    bool m_bLangPage = false;

private:
    void initImg() override;
    bool takesTouch() const override { return m_bTouch; }

    void buildMainPage();
    void buildLanguagePage();
    engine::Sprite* addPageButton(const std::string& picture, engine::Vec2 at, std::function<void()> action);
    void showSelectedLanguage();
    void closePage();
};
