#pragma once

// The running engine's services. There is one engine at a time, used from one thread.

#include "engine/Host.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Director;
class MessageCentre;

Director& director();
MessageCentre& messages();
Audio& audio();
Store& store();
Activity& activity();

/// The wall clock.
std::int64_t unixSeconds();

/// Uniform in [low, high]. A seed gives the same numbers with every standard library.
int randomInt(int low, int high);
/// Uniform in [low, high).
float randomReal(float low, float high);

void logLine(std::string_view line);
/// Logs an asset that can't be read, once for each path.
void reportMissing(const std::string& path);

/// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

} // namespace engine
