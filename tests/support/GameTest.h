#pragma once

#include "core/GDataClass.h"
#include "support/HostTest.h"

/// The game with an empty scene in place of the title: the globals exist and nothing runs.
std::unique_ptr<engine::Application> gameWithoutTitle();

/// The fixture for tests of the game. A test of a screen goes straight there:
///
///     boot();                              // a new save, loaded into g_GData
///     g_GData->m_nGold = 500;              // and g_GData->saveAllData(), if it should be stored
///     auto* ranch = enter<FarmScene>();
///     tap(findPicture("farmui/egg"));
///     ASSERT_TRUE(stepUntil([&] { return timesPlayed(sfx::kEggHatch) == 1; }));
///     kill();
///     boot();                              // finds only what had been flushed
///
/// Time, input, what is shown and what was played are in `HostTest`.
class GameTest : public HostTest {
protected:
    /// Launches the game as a player does, at the title. A running game is first ended in order.
    void launchGame();
    /// The same with an empty scene in place of the title: the globals exist and nothing runs.
    void boot();

    /// Boots if need be, runs the scene of `T` with no transition and returns its layer.
    template <class T>
    T* enter() {
        if (!isLaunched())
            boot();
        engine::director().runScene(T::createScene());
        return find<T>();
    }

    /// Steps until the scene of `T` runs and the fade to it is over. Null if that doesn't happen in time.
    template <class T>
    T* stepUntilScene(double seconds = 30) {
        return stepUntil([this] { return !engine::director().isFading() && find<T>(); }, seconds) ? find<T>() : nullptr;
    }

    // The save, by key: `saveKey(SaveKey::Stars, {mode, area, round})`.

    static std::string saveKey(SaveKey code, std::initializer_list<int> indices = {});

    /// Changes a stored value and flushes, writing a new game's save first if there is none.
    /// `g_GData` sees it at the next boot.
    void prepare(const std::string& key, platform::StoreValue value);
    void prepare(SaveKey code, platform::StoreValue value) { prepare(saveKey(code), value); }

    /// The whole number that has been flushed under the key, if any.
    std::optional<int> flushed(const std::string& key) const;
    std::optional<int> flushed(SaveKey code) const { return flushed(saveKey(code)); }
    int flushCount() const { return m_store.flushCount(); }
};
