/*
 * Adds the sky and the meadow to the layer that init must have set before.
 */
#include "ranch/FarmBGClass.h"

#include "ranch/RanchZ.h"
#include "ui/Screen.h"

using namespace engine;

void FarmBGClass::initImg() {
    m_pSky = m_pLayer->add(backdrop({86, 152, 239}), {.z = RanchZ::Sky});
    m_pBG = m_pLayer->add(sprite("farm/farmbg.png"), {.anchor = kBottomLeft, .z = RanchZ::Ground});
}
