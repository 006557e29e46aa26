/*
 * Each address is a build macro that must expand to a string.
 */
#include "core/Links.h"

namespace links {

const char* const kSocial = PEBBLEKIN_SOCIAL_URL;
const char* const kStore = PEBBLEKIN_STORE_URL;
const char* const kCommunity = PEBBLEKIN_COMMUNITY_URL;

} // namespace links
