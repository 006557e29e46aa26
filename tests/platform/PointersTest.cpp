/*
 * Sends finger events from two touch devices and compares what the scene hears. Both devices use
 * the same finger id, so only device and id together identify a pointer, and motion after a finger
 * has lifted must go unheard.
 */
#include "desktop/Pointers.h"
#include "support/HostTest.h"
#include "support/InputLog.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace platform;

namespace {

using PointersTest = HostTest;

// Xvfb has no touch screen, so these events are made by hand.
TEST_F(PointersTest, FingersAreToldApartByDeviceAndId) {
    const InputLog* log = launchEmpty().add(std::make_shared<InputLog>());
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    WindowRenderer window(m_options.assets);
    window.openView("test", {});
    Pointers pointers(window, host().runtime());
    const auto send = [&pointers](Uint32 type, SDL_TouchID device, float x, float y) {
        SDL_Event event{};
        event.tfinger.type = type;
        event.tfinger.touchId = device;
        // Doesn't fit in 32 bits: cut down to an int it would be 0.
        event.tfinger.fingerId = SDL_FingerID{1} << 40;
        event.tfinger.x = x;
        event.tfinger.y = y;
        pointers.handle(event);
    };

    // Positions are fractions from the top left: 0.25 × 1920 = 480 and (1 - 0.25) × 1080 = 810.
    send(SDL_FINGERDOWN, 1, 0.25f, 0.25f);
    send(SDL_FINGERDOWN, 2, 0.5f, 1);
    send(SDL_FINGERMOTION, 1, 0.75f, 0.5f);
    send(SDL_FINGERUP, 2, 0.5f, 1);
    send(SDL_FINGERMOTION, 2, 0, 0);
    EXPECT_THAT(log->m_heard,
                ::testing::ElementsAre("began 1 480 810", "began 2 960 0", "moved 1 1440 540", "ended 2 960 0"));
}

} // namespace
