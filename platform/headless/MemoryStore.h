#pragma once

#include "common/BufferedStore.h"

namespace platform {

/// A store without a disk, which keeps what was flushed apart from what was only written.
class MemoryStore : public BufferedStore {
public:
    /// What a disk would hold.
    const StoreEntries& flushed() const { return m_flushed; }
    /// Counts the flushes that had nothing to commit too.
    int flushCount() const { return m_flushCount; }

    /// Starts over as if a disk held exactly these entries.
    void reopen(StoreEntries entries) {
        m_flushed = entries;
        load(std::move(entries));
    }
    /// Loses the writes since the last flush.
    void reopen() { load(m_flushed); }

private:
    bool commit(const StoreEntries& changes) override {
        for (const auto& [key, value] : changes)
            m_flushed[key] = value;
        ++m_flushCount;
        return true;
    }

    StoreEntries m_flushed;
    int m_flushCount = 0;
};

} // namespace platform
