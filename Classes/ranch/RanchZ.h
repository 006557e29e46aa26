/*
 * Named layer numbers run from the sky at 0 up to the tutorial at 27, with Popup and Banner
 * sharing 26 and nothing at 19 or 25.
 */
#pragma once

/// Draw orders on the ranch layer.
namespace RanchZ {
enum : int {
    Sky = 0,
    Ground = 1,
    Gate = 2,
    Creature = 3,
    Egg = 4,
    Puff = 5,
    Board = 6,
    BoardText = 7,
    TeamCreature = 8,
    SlotBadge = 9,
    Button = 10,
    ButtonBadge = 11,
    EggTimer = 12,
    EggRank = 13,
    HeldCreature = 14,
    Droppings = 15,
    EventItem = 16,
    Drop = 17,
    ExpLabel = 18,
    Curtain = 20,
    Menu = 21,
    RaisedBar = 22,
    RaisedBarText = 23,
    MenuDrop = 24,
    Popup = 26,
    Banner = 26,
    Tutorial = 27,
};
}
