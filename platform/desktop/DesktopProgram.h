#pragma once

#include "engine/Runtime.h"

#include <span>

namespace platform {

/// The whole of a desktop program: reads the options, runs the application and returns the exit status.
int runDesktopProgram(std::span<const char* const> arguments, std::unique_ptr<engine::Application> application);

} // namespace platform
