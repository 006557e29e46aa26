#pragma once

#include "common/BufferedStore.h"
#include "stress/Dice.h"

/// The saves that random play starts from.
enum class Start {
    New,     ///< No save at all.
    Middle,  ///< Past the tutorial, somewhere in normal mode; the later tutorials may still wait.
    Late,    ///< Rich, with a crowded ranch of high ranks and the harder modes open.
    Damaged, ///< One of the others with a few, many or all of its values missing, random or extreme.
};

/// Runs a game of its own to write the save, so no other may be running.
platform::StoreEntries makeSave(Start start, Dice& dice);
