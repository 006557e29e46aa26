/*
 * Maps creature and egg numbers to picture paths and builds sprites that already carry their
 * endless motions, so a caller only has to place them. An egg passes through eggPath for its
 * picture and addGlow for its light, and wingedItem puts wings on the result.
 */
#include "ui/Pictures.h"

#include "core/Codes.h"
#include "engine/Services.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kEggPictures = 10;
constexpr int kGradesPerEggPicture = 3;
constexpr int kFirstGlowingEgg = kEggPictures * kGradesPerEggPicture;

} // namespace

std::string creaturePath(int kind, int type, int grade) {
    return format("monster/m_%d_%d_%d.png", kind % kBookKindCount, type, grade);
}

bool eggGlows(int eggGrade) {
    return eggGrade >= kFirstGlowingEgg;
}

std::string eggPath(int eggGrade) {
    // Grade 34 glows, so its step is 34 - 30 = 4, and 4 / 3 gives picture 1. The clamp keeps
    // grades from 60 up on picture 9 and negative ones on picture 0.
    const int step = eggGlows(eggGrade) ? eggGrade - kFirstGlowingEgg : eggGrade;
    return format("egg/egg_%d.png", std::clamp(step / kGradesPerEggPicture, 0, kEggPictures - 1));
}

Ref<Sprite> eggPicture(int eggGrade) {
    auto egg = sprite(eggPath(eggGrade));
    if (eggGlows(eggGrade))
        addGlow(*egg);
    return egg;
}

Ref<Sprite> wingedItem(int kind, int eggGrade) {
    constexpr std::array<float, kItemKindCount> kWingRise{0, 15, -10};
    const char* const wing = "farmui/event_wing.png";
    const auto flap = [](float degrees) {
        return forever(sequence(rotateBy(0.3f, degrees), rotateBy(0.3f, -degrees)));
    };

    auto item = kind == ItemKind::Eggs
                    ? eggPicture(eggGrade)
                    : sprite(kind == ItemKind::Gold ? "farmui/event_gold.png" : "farmui/event_cash.png");
    const float y = item->height() / 2 + kWingRise[kind];
    // The left wing swings from 20 to -40 degrees and back in 0.6 seconds; the right one mirrors
    // its picture, anchor and angles.
    item->add(sprite(wing), {.at = {0, y}, .anchor = {0.7f, 0.4f}, .rotation = 20})->run(flap(-60));
    item->add(mirrored(sprite(wing)), {.at = {item->width(), y}, .anchor = {0.3f, 0.4f}, .rotation = -20})
        ->run(flap(60));
    return item;
}

Sprite* addGlow(Sprite& picture) {
    Sprite* glow = picture.add(std::make_shared<Sprite>(picture.texture()), {.anchor = kBottomLeft});
    glow->setFlippedX(picture.isFlippedX());
    glow->setBlend(Blend::Additive);
    glow->run(forever(sequence(fadeTo(1, 155), fadeTo(0.5f, 255))));
    return glow;
}

Ref<Sprite> attentionMark() {
    auto mark = sprite("farmui/emark.png");
    mark->setAnchor(kBottom);
    mark->run(forever(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.2f, 1))));
    // Runs beside the pulse with a period of its own: 0.35 seconds of shaking, then 3 of rest.
    mark->run(forever(sequence(rotateTo(0.05f, 20), rotateTo(0.06f, -15), rotateTo(0.07f, 10), rotateTo(0.08f, -5),
                               rotateTo(0.09f, 0), wait(3))));
    return mark;
}
