#pragma once

/// The pages that the game opens. Their addresses are the build's PEBBLEKIN_*_URL settings.
namespace links {

extern const char* const kSocial;
extern const char* const kStore;
extern const char* const kCommunity;

} // namespace links
