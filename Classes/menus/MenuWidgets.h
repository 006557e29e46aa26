#pragma once

// What the menus' buttons and price tags have in common.

#include "engine/Label.h"
#include "engine/Sprite.h"

#include <initializer_list>

/// The tag of a button that can be disabled.
namespace ButtonTag {
enum : int { Usable, Unusable };
}

/// The tag of a button that hands out a reward.
namespace RewardTag {
enum : int { NotReady, Ready };
}

/// The cells of the close button's picture.
namespace ClosePicture {
enum : int { Close, Back };
}

engine::Ref<engine::Sprite> closeButtonPicture();

/// White when usable; otherwise the pictures turn grey and the caption light grey.
void tintButton(bool usable, std::initializer_list<engine::Node*> pictures, engine::Node* caption);
inline void tagButton(engine::Node& button, bool usable) {
    button.setTag(usable ? ButtonTag::Usable : ButtonTag::Unusable);
}

/// A reward's button is grey unless the reward is ready, and says whether it has been taken.
void showReward(engine::Node& button, engine::Label& caption, bool ready, bool taken);

/// Centres two left-anchored nodes side by side on `centreX`.
void centrePair(engine::Node& left, engine::Node& right, float centreX, float gap);

void setAllVisible(std::initializer_list<engine::Node*> nodes, bool visible);
/// Removes `old` and adds the egg of the current grade with its place, anchor and scale.
engine::Sprite* replaceWithCurrentEgg(engine::Sprite& old);
