/*
 * Works out how much gold, gems or eggs a ranch event pays, growing with the ranch level.
 */
#include "core/EventDBClass.h"

#include "core/Codes.h"
#include "core/Helpers.h"

int EventDBClass::getEventItem(int kind, int level) {
    switch (kind) {
    case ItemKind::Gold: {
        int gold = 0;
        // Level 12 adds ten steps of 5000 and two of 10000: 70000 gold.
        for (int i = 0; i < level; ++i)
            gold = saturatingAdd(gold, (i / 10 + 1) * 5000);
        return gold;
    }
    case ItemKind::Gems:
        return level * 10 + 20;
    // Integer division adds two eggs every second level: levels 6 and 7 both give 16.
    case ItemKind::Eggs:
        return 2 * (5 + level / 2);
    default:
        return 0;
    }
}
