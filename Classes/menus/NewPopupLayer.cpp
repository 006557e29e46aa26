/*
 * Builds one popup and refills it for each find: `setMonster` swaps the creature's picture and
 * lays out the name, type icon and info button to fit. The creature's id travels as the picture's
 * tag, which the info button hands to the ranch on closing.
 */
#include "menus/NewPopupLayer.h"

#include "ranch/FarmScene.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

/// Stands in the hidden popup until the first find.
constexpr int kFirstCreature = creatureId(8, CreatureType::Defense, 2);

enum : int { kZGlow = 1, kZCreature, kZTypeIcon, kZTexts, kZButtons };

} // namespace

void NewPopupLayer::initImg() {
    const auto [x, y] = screenCentre();
    m_pWin = add(sprite("newpopup/newpopupwin.png"), {.at = {x, y}});
    m_pEff = add(loopingSheet("newpopup/newpopupeff.png", 2, 1, 0.1f), {.at = {x, y + 30}, .z = kZGlow});
    m_pNewLabel = add(latinLabel("New", 50, {.color = kYellow, .outline = 5}),
                      {.at = {x - 210, y + 120}, .z = kZTexts, .rotation = -45});
    m_pNewLabel->run(forever(sequence(scaleTo(0.2f, 1.4f), scaleTo(0.2f, 1))));
    m_pNameLabel = add(textLabel("", 50, {.outline = 5, .maxWidth = 420}), {.at = {x, y - 140}, .z = kZTexts});
    m_pTypeIcon = add(typeIcon(CreatureType::Attack), {.anchor = kRight, .z = kZTypeIcon});

    m_pInfoBtn = add(sprite("newpopup/info_btn.png"), {.z = kZButtons});
    // The tag is read at the press, so the button follows later calls of `setMonster`.
    addButton(m_pInfoBtn, [this] { ranch().closeNewPopup(true, m_pMonster->tag()); }, {.pressedScale = 1.2f});
    m_pBackBtn =
        addBackButton({x + 280, y + 200}, kZButtons, [this] { ranch().closeNewPopup(false, FarmScene::kNoCreature); });
    // Comes last, because it fills and moves the nodes made above.
    setMonster(kFirstCreature);
}

void NewPopupLayer::setMonster(int id) {
    const int kind = creatureKind(id);
    const int type = creatureType(id);
    // Null only on the first call, from `initImg`.
    if (m_pMonster)
        m_pMonster->remove();
    m_pMonster = add(sprite(creaturePath(kind, type, creatureGrade(id))),
                     {.at = m_pWin->position() + Vec2{0, -80}, .anchor = kBottom, .z = kZCreature, .tag = id});
    m_pMonster->run(breathing());

    m_pNameLabel->setText(MonsterDBClass::name(bookLine(kind, type)));
    showCell(*m_pTypeIcon, type);
    // Needs the new text, whose width decides where the icon ends: 10 before the name.
    m_pTypeIcon->setPosition(m_pNameLabel->position() - Vec2{m_pNameLabel->width() / 2 + 10, 0});
    // The picture stands on its bottom centre, so half its width leads to its lower right corner,
    // where the button's lower left corner goes.
    m_pInfoBtn->setPosition(m_pMonster->position() + Vec2{m_pMonster->width() / 2, 0} + m_pInfoBtn->middle());
}
