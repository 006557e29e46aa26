/*
 * Names the sound files so that callers use constants instead of paths. Music and effects are kept
 * in separate namespaces because they take separate routes: `SoundClass::playBGM` for the first,
 * `SoundClass::playEff` for the second. `sfx::kAll` gathers the effects for
 * `SoundClass::prelodeEffects`, and it is maintained by hand.
 */
#pragma once

// Every sound of the game, by its path under the resource root.

#include <array>

namespace bgm {

// Music has no list like `sfx::kAll`, so a new track needs only its constant here.
inline constexpr const char* kTitle = "bgm/bgm_title.mp3";
inline constexpr const char* kRanch = "bgm/bgm_farm.mp3";
inline constexpr const char* kWorldMap = "bgm/bgm_wmap.mp3";
inline constexpr const char* kBattle = "bgm/bgm_battle.mp3";

} // namespace bgm

namespace sfx {

// A new effect must also be added to `kAll` below, or it is left out of preloading. The array
// deduces its size from its entries, so there is no count to update.
inline constexpr const char* kAttack1 = "sfx/battle/atk_01.mp3";
inline constexpr const char* kAttack2 = "sfx/battle/atk_02.mp3";
inline constexpr const char* kClear = "sfx/battle/clear.mp3";
inline constexpr const char* kDeath = "sfx/battle/death.mp3";
inline constexpr const char* kFailed = "sfx/battle/failed.mp3";
// A different file from `kButton`, which lies in the farm folder; the two are separate entries in
// `kAll`.
inline constexpr const char* kBattleButton = "sfx/battle/onbtn.mp3";
inline constexpr const char* kBuff = "sfx/battle/buffeff.mp3";
inline constexpr const char* kResultTick = "sfx/battle/result_ddi.mp3";
inline constexpr const char* kStar = "sfx/battle/star.mp3";
inline constexpr const char* kBaseLevel = "sfx/farm/baselv.mp3";
inline constexpr const char* kButton = "sfx/farm/btn.mp3";
inline constexpr const char* kBuyDrink = "sfx/farm/buff_buy.mp3";
inline constexpr const char* kEggButton = "sfx/farm/egg_btn.mp3";
inline constexpr const char* kEggHatch = "sfx/farm/egg_hatch.mp3";
inline constexpr const char* kEggLab1 = "sfx/farm/egglab_1.mp3";
inline constexpr const char* kEggLab2 = "sfx/farm/egglab_2.mp3";
inline constexpr const char* kHouse = "sfx/farm/house.mp3";
inline constexpr const char* kLevelUp1 = "sfx/farm/lvup_1.mp3";
inline constexpr const char* kLevelUp2 = "sfx/farm/lvup_2.mp3";
inline constexpr const char* kNewPopup = "sfx/farm/newpopup.mp3";
inline constexpr const char* kBoxOk = "sfx/farm/qbok.mp3";
inline constexpr const char* kBoxOpen = "sfx/farm/qbopen.mp3";
inline constexpr const char* kDroppings = "sfx/farm/shit.mp3";
inline constexpr const char* kWarning = "sfx/farm/warning.mp3";
inline constexpr const char* kPick = "sfx/farm/pick.mp3";
inline constexpr const char* kTeamSet = "sfx/farm/teamset.mp3";
// The intro and title effects are preloaded together with the rest, not when their scenes open.
inline constexpr const char* kPage = "sfx/intro/page.mp3";
inline constexpr const char* kLogo = "sfx/title/logo.mp3";

/// In the order in which they are preloaded.
inline constexpr std::array kAll{kAttack1,    kAttack2,   kClear,     kDeath,    kFailed,   kBattleButton, kBuff,
                                 kResultTick, kStar,      kBaseLevel, kButton,   kBuyDrink, kEggButton,    kEggHatch,
                                 kEggLab1,    kEggLab2,   kHouse,     kLevelUp1, kLevelUp2, kNewPopup,     kBoxOk,
                                 kBoxOpen,    kDroppings, kWarning,   kPick,     kTeamSet,  kPage,         kLogo};

} // namespace sfx
