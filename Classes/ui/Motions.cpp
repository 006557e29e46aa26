#include "ui/Motions.h"

using namespace engine;

Action breathing() {
    return forever(sequence(scaleTo(0.5f, 0.99f, 1.02f), scaleTo(0.5f, 1.01f, 0.98f)));
}

Action popIn() {
    return backOut(scaleTo(0.2f, 1));
}

Action popOut() {
    return backIn(scaleTo(0.2f, 0));
}
