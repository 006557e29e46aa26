/*
 * Lays out the creature book's scrolling grid and keeps its marks up to date. Each line gets a
 * box, a creature picture and three marks at one spot, created once and tied together by the line
 * number. setBox later only recolours and shows or hides them from the saved book flags, and a
 * chosen box is passed on to BookLayer by its line.
 */
#include "menus/BookInLayer.h"

#include "menus/BookLayer.h"
#include "ui/Ui.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kBoxPitch = 170;
constexpr Vec2 kMarkOffset{38, 38};

} // namespace

void BookInLayer::initData() {
    // addLine places rows down from height(), so the size must be set before the pictures are
    // built.
    setSize({800, kBookKindCount * kBoxPitch});
}

void BookInLayer::initImg() {
    m_pBoxBatch = add(spriteBatch("book/bookbox.png"));
    m_pQMarkBatch = add(spriteBatch("book/qmark.png"), {.z = 2});
    m_pCashMarkBatch = add(spriteBatch("book/cashmark.png"), {.z = 2});
    m_pStarMarkBatch = add(spriteBatch("book/starmark.png"), {.z = 2});
    for (int kind = 0; kind < kBookKindCount; ++kind) {
        for (int type = 0; type < kTypeCount; ++type)
            addLine(kind, type);
    }
}

void BookInLayer::addLine(int kind, int type) {
    const int line = bookLine(kind, type);
    // Columns go right and rows go down: type 2 of kind 1 sits at x 145 + 340 = 485, 170 below the
    // first row.
    const Vec2 at = Vec2{145, height() - 80} + Vec2{type, -kind} * kBoxPitch;
    m_pBoxBatch->addSprite({.at = at, .tag = line});
    m_aMonster[line] = add(mirrored(sprite(creaturePath(kind, type, 0))), {.at = at, .z = 1, .scale = 0.6f});
    m_pQMarkBatch->addSprite({.at = at, .tag = line});
    // The cash mark and the star share one corner; setBox decides which of them shows.
    m_pCashMarkBatch->addSprite({.at = at + kMarkOffset, .tag = line});
    m_pStarMarkBatch->addSprite({.at = at + kMarkOffset, .tag = line, .rotation = 20});
}

void BookInLayer::setBox() {
    for (int line = 0; line < kBookLineCount; ++line) {
        const auto& flags = g_GData->m_aBook[line / kTypeCount][line % kTypeCount];
        // A line counts as unseen only while all its grades are; one discovered grade reveals the
        // picture.
        const bool unseen = std::ranges::count(flags, BookFlag::Unseen) == kGradeCount;
        m_aMonster[line]->setColor(unseen ? kBlack : kWhite);
        m_pQMarkBatch->at(line)->setVisible(unseen);
        m_pCashMarkBatch->at(line)->setVisible(g_GData->isBookRewardReady(line));
        // The first grade's flag also records that the whole line's reward was taken.
        m_pStarMarkBatch->at(line)->setVisible(flags.front() == BookFlag::Rewarded);
    }
}

Sprite* BookInLayer::itemUnder(const Touch& touch) const {
    for (int line = 0; line < kBookLineCount; ++line) {
        if (Sprite* box = m_pBoxBatch->at(line); isTouchInside(box, touch))
            return box;
    }
    return nullptr;
}

void BookInLayer::choose(int line, const Touch&) {
    panel<BookLayer>().openMonInfo(line);
}
