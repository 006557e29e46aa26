#pragma once

/// The rewards of the ranch's random events.
class EventDBClass {
public:
    /// The amount of an `ItemKind` at a ranch level; 0 for any other kind.
    static int getEventItem(int kind, int level);
};
