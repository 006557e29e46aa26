/*
 * Builds the break and the save notice as node trees and counts both down in fixed steps. The host
 * starts them, calls `step`, and draws the list from `prepareFrame` over the game. A notice
 * removes itself when its time is up, whereas a finished break stays until the host calls
 * `endBreak`, because the host also has an outcome to report.
 */
#include "desktop/Overlay.h"

#include "core/Codes.h"
#include "desktop/FramePacer.h"
#include "engine/Engine.h"
#include "ui/Labels.h"

#include <utility>

using namespace engine;

namespace platform {
namespace {

constexpr int kSecond = FramePacer::kStepsPerSecond;
constexpr int kBreakSteps = 5 * kSecond;
constexpr int kNoticeSteps = 15 * kSecond;
constexpr int kZNotice = 1;

/// The overlay has design coordinates of its own, whatever the application has chosen.
constexpr Rect kView{0, 0, 1920, 1080};
constexpr Vec2 kMiddle = kView.centre();
constexpr Size kBarSize{800, 24};

constexpr Color kDusk{43, 58, 74};
constexpr Color kShade{27, 37, 48};
constexpr Color kGold{255, 205, 84};
constexpr Color kPale{190, 205, 218};
constexpr Color kAlert{140, 48, 44};

struct BreakTexts {
    const char* title;
    const char* promise;
    const char* hint;
};

// Indexed by `Language`, so the order of the rows must follow its values. `at` throws for a number
// outside the table.
constexpr std::array<BreakTexts, kLanguageCount> kBreakTexts{{
    {"잠깐 쉬어 가요", "곧 보상을 드릴게요!", "Esc 키를 누르면 보상 없이 건너뜁니다"},
    {"A short break", "Your reward is on its way!", "Press Esc to skip it and go without the reward"},
}};

std::string inKorean(const SaveNotice& notice) {
    if (notice.kind == SaveNotice::Kind::CommitFailed)
        return "진행 상황을 저장할 수 없습니다 (" + notice.detail + "). 디스크 공간을 확보하면 다시 저장합니다.";
    return "저장 파일이 손상되어 따로 보관했습니다 (" + notice.detail + "). " +
           (notice.kind == SaveNotice::Kind::RestoredFromCopy ? "지난번 시작할 때의 사본으로 이어서 진행합니다."
                                                              : "이전 사본이 없어 처음부터 시작합니다.");
}

Ref<Label> labelIn(int language, std::string_view text, float size, const TextStyle& style = {}) {
    return language == Language::Korean ? hangulLabel(text, size, style) : latinLabel(text, size, style);
}

} // namespace

void Overlay::startBreak(int language) {
    const BreakTexts& texts = kBreakTexts.at(language);
    // The bar is anchored at its left end, 400 left of the middle at x = 560, so scaling makes it
    // grow to the right.
    const Vec2 barLeft = kMiddle + Vec2{-kBarSize.width / 2, -170};

    // Everything else in the break is a child of this rectangle, so removing it takes the whole
    // break away.
    m_break = add(rectangle(kView.size(), kDusk), {.at = kMiddle});
    m_break->add(labelIn(language, texts.title, 96), {.at = kMiddle + Vec2{0, 300}});
    m_break->add(labelIn(language, texts.promise, 52), {.at = kMiddle + Vec2{0, 195}});
    m_countdown = m_break->add(latinLabel("", 220, {.color = kGold}), {.at = kMiddle});
    m_break->add(rectangle(kBarSize, kShade), {.at = barLeft, .anchor = kLeft});
    m_bar = m_break->add(rectangle(kBarSize, kGold), {.at = barLeft, .anchor = kLeft});
    m_break->add(labelIn(language, texts.hint, 40, {.color = kPale}), {.at = kMiddle + Vec2{0, -300}});
    m_breakSteps = kBreakSteps;
    // Fills in the empty countdown and the bar before the first step.
    showBreakProgress();
}

void Overlay::showBreakProgress() {
    // Rounds up, so that a started second counts in full: 300 steps show 5, 241 still show 5, 240
    // show 4, and 0 appears only at the end.
    m_countdown->setText(std::to_string((m_breakSteps + kSecond - 1) / kSecond));
    // The cast keeps the division from being an integer one. With 150 of 300 steps left, the bar
    // is at half its width.
    m_bar->setScale(1 - static_cast<float>(m_breakSteps) / kBreakSteps, 1);
}

// Needs a running break. Clearing `m_break` is what makes `isInBreak` false, and it also keeps
// `step` from using `m_countdown` and `m_bar`, which are not cleared.
void Overlay::endBreak() {
    std::exchange(m_break, nullptr)->remove();
}

void Overlay::showNotice(const SaveNotice& notice, int language) {
    const auto text = labelIn(language, language == Language::Korean ? inKorean(notice) : notice.text(), 42,
                              {.box = {kView.width - 240, 0}, .align = Align::Centre});
    // The panel takes its height from the text, so a long cause that wraps onto more lines still
    // fits. Its z places it above a break.
    m_notice = add(rectangle({kView.width, text->height() + 60}, kAlert),
                   {.at = Vec2{kMiddle.x, kView.top()}, .anchor = kTop, .z = kZNotice, .opacity = 240});
    m_notice->add(text, {.at = m_notice->middle()});
    m_noticeSteps = kNoticeSteps;
}

void Overlay::step() {
    if (isInBreak()) {
        --m_breakSteps;
        showBreakProgress();
    }
    // The counter goes down only while a notice is shown, and 900 steps make 15 seconds.
    if (showsNotice() && --m_noticeSteps <= 0)
        std::exchange(m_notice, nullptr)->remove();
}

// The list is refilled for each frame, so the returned reference shows the new content after the
// next call.
const DrawList& Overlay::prepareFrame() {
    m_list.reset(kView);
    drawTree(m_list, {});
    return m_list;
}

} // namespace platform
