/*
 * Types a page into the doctor's text box, one byte for each call of roopReadText once the delay
 * is over. The cursor doubles as the state: startPage hides it, and the end of the page or
 * skipText shows it, after which roopReadText does nothing. buildTextBox must come first, as the
 * other methods use the nodes it makes.
 */
#include "ui/Typewriter.h"

#include "core/SoundClass.h"
#include "core/Sounds.h"
#include "core/TextDataClass.h"
#include "ui/Labels.h"
#include "ui/Screen.h"

using namespace engine;

namespace {

constexpr float kPageTurnDelay = 0.2f;
/// A Korean page begins with a three-byte syllable, which the first typing frame shows whole.
constexpr int kKoreanHeadStart = 2;

} // namespace

void Typewriter::buildTextBox(Node& parent, int z) {
    m_pTextBox = parent.add(sprite("intro/textbox.png"), {.at = {winW() / 2, 200}, .z = z});
    const auto [width, height] = m_pTextBox->size();
    m_pDoctor = m_pTextBox->add(mirrored(sprite("intro/gp.png")), {.at = {10, height}, .anchor = kBottomLeft});
    m_pTextLabel = m_pTextBox->add(textLabel("", 60, {.outline = 6, .box = {width - 100, height - 40}}),
                                   {.at = m_pTextBox->middle()});
    m_pCursor = m_pTextBox->add(sprite("intro/cusor.png"),
                                {.at = {width - 40, 40}, .anchor = kBottomRight, .scale = 2, .visible = false});
    // Dims for half a second, snaps back to full and holds that for another half.
    m_pCursor->run(forever(sequence(fadeTo(0.5f, 50), fadeIn(0), wait(0.5f))));
}

void Typewriter::startPage(std::string text, float delay) {
    m_sText = std::move(text);
    m_fTextDelay = delay;
    m_nTextLen = g_TD->m_nLanguage == Language::Korean ? kKoreanHeadStart : 0;
    m_pCursor->setVisible(false);
    m_pTextLabel->setText("");
}

void Typewriter::turnPage(std::string text) {
    startPage(std::move(text), kPageTurnDelay);
    g_Sound->playEff(sfx::kPage);
}

void Typewriter::roopReadText(float dt) {
    if (isPageComplete())
        return;
    if (m_fTextDelay > 0) {
        // The call that uses up the delay types nothing; the first byte follows in the next one.
        m_fTextDelay -= dt;
    } else if (m_nTextLen < std::ssize(m_sText)) {
        // The label keeps its text while the bytes end inside a character.
        m_pTextLabel->setText(std::string_view(m_sText).substr(0, ++m_nTextLen));
    } else {
        // Reached one call after the last byte: a 10-byte page without delay or head start types
        // in calls 1 to 10 and is complete in the 11th.
        m_pCursor->setVisible(true);
    }
}

void Typewriter::skipText() {
    m_nTextLen = static_cast<int>(m_sText.size());
    m_pTextLabel->setText(m_sText);
    m_pCursor->setVisible(true);
    g_Sound->playEff(sfx::kPage);
}
