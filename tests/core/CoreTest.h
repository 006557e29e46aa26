#pragma once

#include "core/Core.h"
#include "support/GameTest.h"

/// The three globals on a new save, with no scene. Tests spell keys out, because players' saves do.
class CoreTest : public GameTest {
protected:
    CoreTest() { boot(); }

    /// Boots anew from a save of exactly these entries.
    void startFrom(platform::StoreEntries entries) {
        kill();
        m_store.reopen(std::move(entries));
        boot();
    }

    /// Boots anew from the flushed save with some entries replaced.
    void startWith(platform::StoreEntries changes) {
        changes.insert(m_store.flushed().begin(), m_store.flushed().end());
        startFrom(std::move(changes));
    }

    /// Moves the wall clock to where `GameClock` reads the value.
    void setClock(int value) { host().shiftClock(value - GameClock::now()); }

    static GDataClass& data() { return *g_GData; }
};
