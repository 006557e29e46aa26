// Text steps: the doctor speaks, and a tap anywhere completes or turns the page.

#include "tutorial/TutoLayer.h"

#include "tutorial/TutoTexts.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

/// From the start of the box's pop-in to the first letter.
constexpr float kTypingDelay = 0.5f;

} // namespace

void TutoLayer::startTextBox() {
    const TutoStepInfo& step = script();
    if (step.needs && !step.needs(*this))
        return passOver();

    buildTextBox(*this, ZTextBox);
    m_pTextBox->setScale(0);
    m_pTextBox->run(sequence(wait(step.delay), scaleTo(0.2f, 1), call([this] { startTextBoxEnd(); })));

    m_nPage = 0;
    m_nPageMax = static_cast<int>(tutoPages(m_nStep).size());
    setText();
    startPage(m_sText, step.delay + kTypingDelay);
}

void TutoLayer::setText() {
    m_sText = tutoPages(m_nStep)[m_nPage].text.in(g_TD->m_nLanguage);
}

void TutoLayer::nextTextStart() {
    if (m_nPage >= m_nPageMax - 1)
        return endTextBox();
    ++m_nPage;
    setText();
    turnPage(m_sText);
}

void TutoLayer::endTextBox() {
    m_bTouch = false;
    const TutoStepInfo& step = script();
    saveOn(TutoSave::kOnCompletion);
    if (step.action)
        step.action(*this, {});
    m_pTextBox->run(sequence(scaleTo(0.1f, 0), wait(step.wait), call([this] { endTextBoxEnd(); }), removeSelf()));
}
