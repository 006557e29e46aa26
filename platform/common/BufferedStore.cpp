/*
 * Answers reads from one map and collects changes in a second, which a flush offers to `commit`. A
 * write goes into both at once, so reads see it before it is stored. The second map is emptied
 * only by a commit that succeeds or by a fresh load.
 */
#include "common/BufferedStore.h"

#include <cmath>
#include <limits>

namespace platform {

int BufferedStore::getInt(const std::string& key, int fallback) const {
    const auto entry = m_entries.find(key);
    if (entry == m_entries.end())
        return fallback;
    if (const float* real = std::get_if<float>(&entry->second)) {
        // A real beyond an int reads at its nearest bound, as the file's own numbers do.
        if (std::isnan(*real))
            return fallback;
        // 2^31 is a float but the largest int, 2147483647, is not, and casting a float that an int
        // can't hold is undefined.
        if (*real >= 0x1p31f)
            return std::numeric_limits<int>::max();
        return *real <= -0x1p31f ? std::numeric_limits<int>::min() : static_cast<int>(*real);
    }
    return std::get<int>(entry->second);
}

float BufferedStore::getFloat(const std::string& key, float fallback) const {
    const auto entry = m_entries.find(key);
    if (entry == m_entries.end())
        return fallback;
    const float value = std::visit([](auto number) { return static_cast<float>(number); }, entry->second);
    return std::isfinite(value) ? value : fallback;
}

void BufferedStore::set(const std::string& key, StoreValue value) {
    // Variants of different types are unequal, so int 1 over float 1 is a change, while an equal
    // value adds nothing to flush.
    const auto [entry, isNew] = m_entries.try_emplace(key, value);
    if (isNew || entry->second != value)
        m_pending[key] = entry->second = value;
}

void BufferedStore::flush() {
    if (commit(m_pending))
        m_pending.clear();
}

void BufferedStore::load(StoreEntries entries) {
    m_entries = std::move(entries);
    m_pending.clear();
}

} // namespace platform
