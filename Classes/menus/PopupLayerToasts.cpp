/*
 * Builds the two toasts, a warning and an egg gift, which pop up, stand for a second and remove
 * themselves. Both record their type through noteToast(), put their nodes together, then hand the
 * root to playToast() and play a sound. Nothing here keeps a pointer to a toast, so a second one
 * can start while the first still shows.
 */
#include "menus/PopupLayer.h"

#include "ui/Ui.h"

using namespace engine;

namespace {

/// By `Warning`.
constexpr std::array<Translation, 8> kWarnings{{
    {"Please include more than one Pebblekin in the expedition.", "탐험대에 1마리 이상의 콩돌이을 넣어주세요."},
    {"You can explore after clearing the normal mode.", "보통모드를 클리어 한 후에 탐험이 가능합니다."},
    {"The gym is open for Level 10 and up.", "체육관은 Level10부터 입장이 가능합니다."},
    {"There is not enough space in the ranch.", "목장에 공간이 부족합니다."},
    {"You cannot move while hatching.", "부화중에는 이동 할 수 없습니다."},
    {"Please restart the game or try again later.", "게임을 재시작하거나 또는 잠시 후 다시 시도해 주세요."},
    {"Ruby exchange booth is available for Level 20 and up.", "루비 교환소는 Level20부터 사용이 가능합니다."},
    {"You can explore after clearing the hard mode.", "어려움모드를 클리어 한 후에 탐험이 가능합니다."},
}};

/// The pictures over an egg toast, placed from the middle of its base line.
constexpr std::array<Placement, 1> kOneEgg{{{.at = {0, 230}}}};
constexpr std::array<Placement, 2> kTwoEggs{{
    {.at = {-100, 200}, .z = 2, .scale = 0.8f},
    {.at = {100, 300}, .z = 1, .scale = 0.8f},
}};
constexpr std::array<Placement, 3> kThreeEggs{{
    {.at = {-170, 180}, .z = 2, .scale = 0.7f},
    {.at = {0, 300}, .z = 1, .scale = 0.7f},
    {.at = {170, 180}, .z = 2, .scale = 0.7f},
}};

// A count on a threshold takes the bigger pile: 9 gives one egg, 10 to 14 two, 15 and up three.
// The span stays valid because the arrays are constants with static storage.
std::span<const Placement> eggPile(int count) {
    if (count >= 15)
        return kThreeEggs;
    if (count >= 10)
        return kTwoEggs;
    return kOneEgg;
}

/// Grows, stands, and fades away with all that is on it.
void playToast(Node& toast) {
    // The parts must be added before this call, as the loop starts a fade on those present now.
    // They wait 1.1 s, the root's 0.1 s of growth plus its 1 s stand, so everything fades together
    // and is gone at 1.6 s.
    toast.setScale(0);
    toast.run(sequence(scaleTo(0.1f, 1), wait(1), fadeOut(0.5f), removeSelf()));
    for (const auto& part : toast.children())
        part->run(sequence(wait(1.1f), fadeOut(0.5f)));
}

} // namespace

void PopupLayer::noteToast(int type) {
    // The back key finds an open popup by its type.
    if (m_nPopupType < PopupType::Event)
        m_nPopupType = type;
}

void PopupLayer::getPopupText(int code, std::span<char> dst) {
    if (code >= 0 && code < std::ssize(kWarnings))
        copyText(kWarnings[code].in(g_TD->m_nLanguage), dst);
}

void PopupLayer::warningPopup(int code) {
    noteToast(PopupType::WarningToast);
    // Zeroed, so a code without a text shows an empty box.
    std::array<char, 256> text{};
    getPopupText(code, text);

    Sprite* box = add(sprite("popup/textpop_box.png"), {.at = screenCentre() + Vec2{0, 50}});
    box->add(textLabel(text.data(), 40, {.outline = 4, .maxWidth = box->width() - 70}), {.at = box->middle()});
    playToast(*box);
    g_Sound->playEff(sfx::kWarning);
}

void PopupLayer::eggGetPopup(int count) {
    noteToast(PopupType::EggToast);
    const char* egg = g_TD->text(Text::EggGiftItem);
    const char* earned = g_TD->text(Text::EggGiftEarned);
    const std::string text = g_TD->m_nLanguage == Language::Korean ? format("%s %d%s", egg, count, earned)
                                                                   : format("%s %d %ss.", earned, count, egg);

    Label* line = add(textLabel(text, 40, {.color = kYellow, .outline = 6}), {.at = screenCentre() + Vec2{0, -170}});
    for (const Placement& placement : eggPile(count))
        line->add(sprite("popup/getegg.png"), placement)->setX(line->width() / 2 + placement.at->x);
    playToast(*line);
    g_Sound->playEff(sfx::kBoxOk);
}
