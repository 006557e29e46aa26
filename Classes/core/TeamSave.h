#pragma once

// The expedition team in the save: the ranch writes it, and the ranch and the battle read it.

#include <optional>

/// The id of the creature in a team slot. Nothing for an empty slot, or for an id that no creature has.
std::optional<int> loadTeamSlot(int slot);

/// Does not flush. Emptying a slot leaves its id key as it was.
void saveTeamSlot(int slot, std::optional<int> id);
