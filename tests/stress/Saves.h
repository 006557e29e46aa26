#pragma once

#include "common/BufferedStore.h"
#include "stress/Dice.h"

#include <functional>

struct SavedState;

/// The saves that random play starts from.
enum class Start {
    New,     ///< No save at all.
    Middle,  ///< Past the tutorial, somewhere in normal mode; the later tutorials may still wait.
    Late,    ///< Rich, with a crowded ranch of high ranks and the harder modes open.
    Damaged, ///< One of the others with a few, many or all of its values missing, random or extreme.
};

/// Runs a game of its own to write the save, so no other may be running.
platform::StoreEntries makeSave(Start start, Dice& dice);

/// The same for a save of the caller's: `prepare` changes the state and may write creatures.
platform::StoreEntries makeSave(const std::function<void(SavedState&)>& prepare);

/// The player has seen every tutorial and every offer, and the clock is right.
void finishTutorials(SavedState& state);
