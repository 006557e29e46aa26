#pragma once

// Finds what the guide hand points at, in the scene that the overlay belongs to.

#include "engine/Input.h"
#include "engine/Sprite.h"

#include <functional>
#include <optional>
#include <vector>

class TutoLayer;

/// Something that the player may touch to complete a step.
struct TutoTarget {
    engine::Sprite* sprite = nullptr; ///< Null for the whole screen.
    engine::Vec2 guidePoint;
    std::function<bool(const engine::Touch&)> contains;
    int index = 0; ///< Tells the step's action which one it was.
};

/// The hand points at the first.
using TutoTargets = std::vector<TutoTarget>;

enum class TutoGesture { Merge, JoinTeam };

struct TutoPath {
    engine::Vec2 from;
    engine::Vec2 to;
};

/// Each comes back empty when the scene does not show what it looks for.
namespace tuto {

/// A widget that stands directly on the screen.
TutoTargets widget(engine::Sprite* sprite);

TutoTargets newCreatureBack(const TutoLayer& overlay);
TutoTargets levelUpPopup(const TutoLayer& overlay);
TutoTargets videoDrinkButton(const TutoLayer& overlay);
TutoTargets completeBookLine(const TutoLayer& overlay);
TutoTargets lineRewardButton(const TutoLayer& overlay);
TutoTargets lineCloseButton(const TutoLayer& overlay);
TutoTargets goldQuestButton(const TutoLayer& overlay);
TutoTargets gymButtons(const TutoLayer& overlay);

TutoTargets firstArea(const TutoLayer& overlay);
TutoTargets autoRetrySwitch(const TutoLayer& overlay);
TutoTargets firstRound(const TutoLayer& overlay);

TutoTargets enemies(const TutoLayer& overlay);
TutoTargets resultRanchButton(const TutoLayer& overlay);

/// A drag that makes the gesture with the ranch's creatures as they stand.
std::optional<TutoPath> dragPath(const TutoLayer& overlay, TutoGesture gesture);

} // namespace tuto
