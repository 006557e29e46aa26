#pragma once

#include "engine/Host.h"

#include <map>
#include <variant>

namespace platform {

using StoreValue = std::variant<int, float>;
using StoreEntries = std::map<std::string, StoreValue>;

/// A store that answers from memory and hands what has changed to `commit` on a flush.
class BufferedStore : public engine::Store {
public:
    int getInt(const std::string& key, int fallback = 0) const override;
    float getFloat(const std::string& key, float fallback = 0) const override;
    void setInt(const std::string& key, int value) override { set(key, value); }
    void setFloat(const std::string& key, float value) override { set(key, value); }
    void flush() override;

    /// Everything written, flushed or not.
    const StoreEntries& entries() const { return m_entries; }
    bool hasPendingWrites() const { return !m_pending.empty(); }

protected:
    /// Starts over from what is stored.
    void load(StoreEntries entries);
    /// Stores all the changes, or returns false having stored none: they come again next time.
    virtual bool commit(const StoreEntries& changes) = 0;

private:
    void set(const std::string& key, StoreValue value);

    StoreEntries m_entries;
    StoreEntries m_pending;
};

} // namespace platform
