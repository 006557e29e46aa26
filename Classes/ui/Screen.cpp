/*
 * Reads the design size from g_GData at each call, so a layout gets the values of that moment.
 */
#include "ui/Screen.h"

#include "core/GDataClass.h"

using namespace engine;

float winW() {
    return g_GData->m_fWinW;
}

float winH() {
    return g_GData->m_fWinH;
}

Vec2 screenCentre() {
    return {winW() / 2, winH() / 2};
}

Ref<Sprite> backdrop(Color color) {
    auto result = rectangle({winW(), winH()}, color);
    result->setAnchor(kBottomLeft);
    return result;
}
