#pragma once

#include "core/Codes.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

/// A creature as the ranch shows it, with its type icon, rank and name. In ranch form it stands on its
/// position and wobbles; in team form it sits still, shrunk into a slot frame.
class CreaturePicture : public engine::Sprite {
public:
    enum ChildTag : int { RankTag, TypeTag, NameTag, GlowTag };

    explicit CreaturePicture(int id);

    void takeRanchForm();
    void takeTeamForm(engine::Vec2 slotPosition);
    void startWobble();
    /// Mirrors the picture, or not, by the toss of a coin.
    void faceAtRandom();
    /// Shows the name for two seconds.
    void showName();
    void setDimmed(bool dimmed);

    /// In ranch form, whatever the wobble.
    engine::Rect box() const { return {x() - width() / 2, y(), width(), height()}; }
    engine::Vec2 centre() const { return {x(), y() + height() / 2}; }
    void setCentre(engine::Vec2 point) { setPosition({point.x, point.y - height() / 2}); }

private:
    void setMirrored(bool mirrored);

    engine::Sprite* m_pGlow = nullptr; ///< Transcendent kinds only.
    engine::Sprite* m_pTypeIcon = nullptr;
    engine::Label* m_pRank = nullptr;
    engine::Label* m_pName = nullptr;
};

/// The rank as it is shown, from 1 to 72.
constexpr int rankOfId(int id) {
    return creatureRank(creatureKind(id), creatureGrade(id));
}
