/*
 * Draws one creature with its icon, rank and name as child nodes, and switches it between standing
 * in the ranch and sitting in a team slot. Everything is derived from the id in the constructor,
 * and later calls only adjust the nodes made there.
 */
#include "ranch/CreaturePicture.h"

#include "ui/Ui.h"

using namespace engine;

namespace {

constexpr float kSlotFit = 112;
constexpr int kDimmedOpacity = 30;
constexpr Color kTranscendentName{235, 104, 119};

} // namespace

CreaturePicture::CreaturePicture(int id)
    : Sprite(&loadTexture(creaturePath(creatureKind(id), creatureType(id), creatureGrade(id)))) {
    const int kind = creatureKind(id);
    const int type = creatureType(id);
    const bool transcendent = kind >= kBookKindCount;

    setAnchor(kBottom);
    if (transcendent) {
        m_pGlow = addGlow(*this);
        m_pGlow->setTag(GlowTag);
    }
    m_pTypeIcon = add(typeIcon(type), {.tag = TypeTag});
    m_pRank = add(latinLabel(format("Rank.%d", rankOfId(id)), 40, {.color = rankColor(transcendent), .outline = 4}),
                  {.at = {42, 0}, .anchor = kLeft, .tag = RankTag});
    m_pName = add(textLabel(MonsterDBClass::name(bookLine(kind, type)), 40,
                            {.color = transcendent ? kTranscendentName : kWhite, .outline = 4}),
                  {.at = {width() / 2, height() + 20}, .tag = NameTag, .visible = false});
}

// Undoes the anchor, scale and hidden icons of takeTeamForm. The position is left to the caller,
// and the name stays hidden until showName.
void CreaturePicture::takeRanchForm() {
    setAnchor(kBottom);
    setScale(1);
    m_pTypeIcon->setVisible(true);
    m_pRank->setVisible(true);
    startWobble();
}

void CreaturePicture::takeTeamForm(Vec2 slotPosition) {
    stopActions();
    setAnchor(kCentre);
    setPosition(slotPosition);
    // Fits the longer side to 112: a picture of 224 by 160 is scaled by 0.5 to 112 by 80. The 1.0f
    // prevents a division by zero for an empty picture.
    setScale(kSlotFit / std::max({width(), height(), 1.0f}));
    setMirrored(false);
    m_pTypeIcon->setVisible(false);
    m_pRank->setVisible(false);
    m_pName->setVisible(false);
}

void CreaturePicture::startWobble() {
    run(breathing());
}

void CreaturePicture::faceAtRandom() {
    setMirrored(randomInt(0, 1) == 0);
}

void CreaturePicture::setMirrored(bool mirrored) {
    setFlippedX(mirrored);
    // The glow is a sprite of its own and must turn with the picture to keep matching it.
    if (m_pGlow)
        m_pGlow->setFlippedX(mirrored);
}

void CreaturePicture::showName() {
    // Drops the hide still pending from an earlier call, which would cut the new two seconds
    // short.
    m_pName->stopActions();
    m_pName->setVisible(true);
    m_pName->run(sequence(wait(2), hide()));
}

void CreaturePicture::setDimmed(bool dimmed) {
    for (Node* part : std::initializer_list<Node*>{this, m_pTypeIcon, m_pRank, m_pName})
        part->setOpacity(dimmed ? kDimmedOpacity : 255);
}
