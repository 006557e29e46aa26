#pragma once

#include "engine/Host.h"

namespace platform {

/// The activity of a Java host: the object that `org.pebblekin.GameActivity.getJavaActivity()` returns.
/// It can be reached once Java has loaded the library, and only from threads that the JVM knows.
/// A method that throws counts as unreachable.
class JniActivity : public engine::Activity {
public:
    bool call(engine::ActivityMethod method, const std::optional<std::string>& argument = {}) override;
    std::optional<int> callForInt(engine::ActivityMethod method) override;
    /// Calls `void vibrate(float seconds)` if the activity has it.
    void vibrate(float seconds) override;
};

} // namespace platform
