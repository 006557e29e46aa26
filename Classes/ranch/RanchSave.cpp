#include "ranch/RanchSave.h"

#include "core/Codes.h"
#include "engine/Services.h"

#include <algorithm>
#include <string>

using namespace engine;

namespace {

// Players' saves depend on these. Unlike with a `SaveKey`, the place in the list is added to the code.
const std::string kCountKey = "23452";
constexpr int kFirstIdCode = 62432;

/// Far more than a ranch can hold, so a larger count is damage.
constexpr int kLargestCount = 1000;
constexpr int kNoId = -1;

std::string idKey(int place) {
    return std::to_string(kFirstIdCode + place);
}

} // namespace

std::vector<int> loadRanchIds() {
    const int count = store().getInt(kCountKey);
    // A key that was never written reads as creature 0, and a damaged count must not conjure up a herd of those.
    const int unwritten = count > kLargestCount ? kNoId : 0;
    std::vector<int> ids;
    for (int place = 0; place < std::min(count, kLargestCount); ++place) {
        if (const int id = store().getInt(idKey(place), unwritten); id >= 0 && id < kCreatureIdCount)
            ids.push_back(id);
    }
    return ids;
}

void saveRanchIds(const std::vector<int>& ids) {
    const int count = static_cast<int>(ids.size());
    store().setInt(kCountKey, count);
    for (int place = 0; place < count; ++place)
        store().setInt(idKey(place), ids[place]);
}
