#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"

#include <string>

/// The doctor's text box, for the intro, the battle story and the tutorial to inherit.
/// A page is typed one byte a frame, and a blinking cursor says that it is complete.
class Typewriter {
public:
    bool isPageComplete() const { return m_pCursor->isVisible(); }

    engine::Sprite* m_pTextBox = nullptr;
    engine::Sprite* m_pDoctor = nullptr;
    engine::Label* m_pTextLabel = nullptr;
    engine::Sprite* m_pCursor = nullptr;
    std::string m_sText;
    int m_nTextLen = 0;
    float m_fTextDelay = 0;

protected:
    /// Adds the box at the bottom of the screen, with the doctor, the label and the cursor on it.
    void buildTextBox(engine::Node& parent, int z);

    /// Clears the box and starts on a page after `delay` seconds.
    void startPage(std::string text, float delay);
    /// Starts a following page, with its short pause and its sound.
    void turnPage(std::string text);

    void roopReadText(float dt);
    /// Shows the whole page at once.
    void skipText();
};
