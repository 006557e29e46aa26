#pragma once

#include "engine/Host.h"

#include <utility>

namespace engine {

/// The store as the game sees it. While the host has handed the engine a frame, a touch, a key or a
/// change of state, the flushes that the game asks for wait, and a single commit follows when it
/// returns. So a commit never holds half of what one of them did, such as a price without what it
/// bought, and it is always a state that the player could have seen.
class FrameStore final : public Store {
public:
    explicit FrameStore(Store& host) : m_host(host) {}

    int getInt(const std::string& key, int fallback) const override { return m_host.getInt(key, fallback); }
    float getFloat(const std::string& key, float fallback) const override { return m_host.getFloat(key, fallback); }
    void setInt(const std::string& key, int value) override { m_host.setInt(key, value); }
    void setFloat(const std::string& key, float value) override { m_host.setFloat(key, value); }

    void flush() override {
        if (m_holds > 0)
            m_flushAsked = true;
        else
            m_host.flush();
    }

    /// Flushes wait while one of these lives, and the last to go commits them.
    class Hold {
    public:
        explicit Hold(FrameStore& store) : m_store(store) { ++m_store.m_holds; }
        ~Hold() {
            if (--m_store.m_holds == 0 && std::exchange(m_store.m_flushAsked, false))
                m_store.m_host.flush();
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        FrameStore& m_store;
    };

private:
    Store& m_host;
    int m_holds = 0;
    bool m_flushAsked = false;
};

} // namespace engine
