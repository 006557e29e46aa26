#pragma once

// The ranch's creature list in the save. The team's part is in core/TeamSave.h.

#include <vector>

/// The stored ids in list order, without any that no creature has.
std::vector<int> loadRanchIds();

/// Does not flush. The keys beyond the list's end stay as they were.
void saveRanchIds(const std::vector<int>& ids);
