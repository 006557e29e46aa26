#pragma once

#include "common/BufferedStore.h"

#include <optional>
#include <string>

/// Holds each commit of the save up against the running game: a commit must be a state that the player
/// could have seen, so that a kill right after it loses nothing that was paid for and doubles nothing.
/// Each check returns what is wrong, if anything.
class SaveAudit {
public:
    /// At a commit, while the store holds exactly what it commits.
    /// - The eggs are those held plus those still hatching, since a spent egg goes with its creature.
    /// - Money, and all that it buys or that earns it (levels, drinks, the book, quests), is as the game has it.
    /// - The ranch's creatures and the team are the ones on screen, each once and in its place.
    std::optional<std::string> commit(const platform::StoreEntries& committed);

    /// When a call into the engine (a frame, a touch, a key, leaving or returning) has ended. If it
    /// committed, that commit must hold all that it wrote, the options aside: so money moves only
    /// together with what it paid for or what earned it.
    std::optional<std::string> callEnded(const platform::StoreEntries& now);

private:
    std::optional<platform::StoreEntries> m_commitInCall;
};
