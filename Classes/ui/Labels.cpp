/*
 * Creates labels through one shared call, differing only in the font: fixed Latin, fixed Hangul,
 * or the one that the loaded text data names.
 */
#include "ui/Labels.h"

#include "core/TextDataClass.h"

using namespace engine;

Ref<Label> latinLabel(std::string_view text, float size, const TextStyle& style) {
    return label(text, g_aFontPath[FontType::Latin], size, style);
}

Ref<Label> hangulLabel(std::string_view text, float size, const TextStyle& style) {
    return label(text, g_aFontPath[FontType::Hangul], size, style);
}

// The font is looked up when the label is made, so g_TD must be set before the call.
Ref<Label> textLabel(std::string_view text, float size, const TextStyle& style) {
    return label(text, g_TD->fontPath(), size, style);
}

// Both text and font come from g_TD, so they belong to the same language.
Ref<Label> textLabel(int slot, float size, const TextStyle& style) {
    return textLabel(g_TD->text(slot), size, style);
}
