#pragma once

#include "engine/Sprite.h"

/// The ranch's background: the sky and the meadow in front of it.
class FarmBGClass {
public:
    void init(engine::Node* layer) { m_pLayer = layer; }
    void initData() {}
    void initImg();
    void release() {}

private:
    engine::Node* m_pLayer = nullptr;
    engine::Sprite* m_pSky = nullptr;
    engine::Sprite* m_pBG = nullptr;
};
