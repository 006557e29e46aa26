#pragma once

#include "core/Codes.h"
#include "menus/ScrollList.h"

/// The creature book's list: a box for each line, a row for each kind and a column for each type.
class BookInLayer : public ScrollList {
public:
    static engine::Ref<BookInLayer> create() { return createLayer<BookInLayer>(); }

    void setBox() override;

    /// This list's buttons are its boxes.
    engine::Sprite*& m_pTouchBox = m_pTouchBtn;

    // The children of each batch are tagged with their line.
    engine::SpriteBatch* m_pBoxBatch = nullptr;
    std::array<engine::Sprite*, kBookLineCount> m_aMonster{};
    engine::SpriteBatch* m_pQMarkBatch = nullptr;
    engine::SpriteBatch* m_pCashMarkBatch = nullptr;
    engine::SpriteBatch* m_pStarMarkBatch = nullptr;

private:
    void initData() override;
    void initImg() override;
    void addLine(int kind, int type);

    engine::Sprite* itemUnder(const engine::Touch& touch) const override;
    void choose(int line, const engine::Touch& touch) override;
};
