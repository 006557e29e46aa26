/*
 * Gives the engine's services as free functions. Apart from `format`, they go through `context()`,
 * which needs a live Runtime.
 */
#include "engine/Services.h"

#include "Context.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace engine {

Director& director() {
    return context().director;
}

MessageCentre& messages() {
    return context().messages;
}

Audio& audio() {
    return context().host.audio;
}

Store& store() {
    return context().store;
}

Activity& activity() {
    return context().host.activity;
}

std::int64_t unixSeconds() {
    return context().host.clock.unixSeconds();
}

int randomInt(int low, int high) {
    if (high <= low)
        return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    // Scales a 32-bit draw to the span and keeps the whole part, so both ends can come up. From 1
    // to 6, a draw of 2147483648 gives 3 and so returns 4.
    return static_cast<int>(low + static_cast<std::int64_t>((context().random() * span) >> 32));
}

float randomReal(float low, float high) {
    const float unit = static_cast<float>(context().random() >> 8) / (1 << 24);
    // Rounding can land on `high` itself.
    return std::fmin(low + (high - low) * unit, std::nextafter(high, low));
}

void logLine(std::string_view line) {
    context().host.log.write(line);
}

void reportMissing(const std::string& path) {
    // `second` is true only for a new path, so each is logged once.
    if (context().missing.insert(path).second)
        context().host.log.missing(path);
}

std::string format(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    // The first pass only measures. It uses up the arguments, hence the second `va_start`.
    const int length = std::vsnprintf(nullptr, 0, pattern, arguments);
    va_end(arguments);

    std::string text(std::max(length, 0), '\0');
    va_start(arguments, pattern);
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    va_end(arguments);
    return text;
}

} // namespace engine
