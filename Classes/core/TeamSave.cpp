#include "core/TeamSave.h"

#include "core/Codes.h"
#include "engine/Services.h"

#include <string>

namespace {

// Unlike a `SaveKey`, these codes have the slot added to them. Players' saves depend on them.
constexpr int kFilledCode = 73456;
constexpr int kIdCode = 82354;

std::string keyOf(int code, int slot) {
    return std::to_string(code + slot);
}

} // namespace

std::optional<int> loadTeamSlot(int slot) {
    if (!engine::store().getBool(keyOf(kFilledCode, slot)))
        return std::nullopt;
    const int id = engine::store().getInt(keyOf(kIdCode, slot));
    return id >= 0 && id < kCreatureIdCount ? std::optional(id) : std::nullopt;
}

void saveTeamSlot(int slot, std::optional<int> id) {
    engine::store().setBool(keyOf(kFilledCode, slot), id.has_value());
    if (id)
        engine::store().setInt(keyOf(kIdCode, slot), *id);
}
