/*
 * Launches the game with its title or with an empty scene, and reads and edits its save directly
 * in the store that the fixture keeps between launches. Edits are flushed at once, so they outlast
 * a kill.
 */
#include "support/GameTest.h"

#include "core/GameApplication.h"
#include "core/Helpers.h"

using namespace engine;

namespace {

class GameWithoutTitle : public GameApplication {
    bool onLaunch() override {
        director().openView("pebblekin");
        createGlobals();
        setGlviewType(GlviewType::FixedWidth);
        director().runScene(std::make_shared<Scene>());
        return true;
    }
};

} // namespace

std::unique_ptr<Application> gameWithoutTitle() {
    return std::make_unique<GameWithoutTitle>();
}

void GameTest::launchGame() {
    launch(std::make_unique<GameApplication>());
}

void GameTest::boot() {
    launch(gameWithoutTitle());
}

// The digits are joined without a separator: code 12 with indices {0, 3} gives "1203".
std::string GameTest::saveKey(SaveKey code, std::initializer_list<int> indices) {
    std::string key = std::to_string(static_cast<int>(code));
    for (const int index : indices)
        key += std::to_string(index);
    return key;
}

void GameTest::prepare(const std::string& key, platform::StoreValue value) {
    // Skipped while a game runs, since quit() would end it.
    if (!isLaunched() && !m_store.getBool(saveKey(SaveKey::Exists))) {
        boot();
        quit();
    }
    if (const int* whole = std::get_if<int>(&value))
        m_store.setInt(key, *whole);
    else
        m_store.setFloat(key, std::get<float>(value));
    m_store.flush();
}

std::optional<int> GameTest::flushed(const std::string& key) const {
    const auto entry = m_store.flushed().find(key);
    if (entry == m_store.flushed().end())
        return std::nullopt;
    // Throws std::bad_variant_access if the key holds a float.
    return std::get<int>(entry->second);
}
