/*
 * Cuts pictures that hold several cells: icons use a fixed cell size, while animation frames
 * divide the sheet's own size by its columns and rows.
 */
#include "ui/Sheets.h"

#include <algorithm>

using namespace engine;

Ref<Sprite> typeIcon(int type) {
    return sprite("farmui/type_icon.png", {64 * type, 0, 64, 64});
}

Ref<Sprite> itemIcon(int kind) {
    return sprite("farmui/itemicon.png",
                  {kItemIconCell.width * static_cast<float>(kind), 0, kItemIconCell.width, kItemIconCell.height});
}

void showCell(Sprite& strip, int index) {
    Rect cell = strip.textureRect();
    // The step is the width shown now, so a cell 56 wide moves to x = 112 for index 2.
    cell.x = cell.width * static_cast<float>(index);
    strip.setTextureRect(cell);
}

std::vector<Rect> sheetFrames(const std::string& path, int columns, int rows, int count) {
    const Size sheet = loadTexture(path).size;
    return sheetCells({sheet.width / static_cast<float>(columns), sheet.height / static_cast<float>(rows)}, columns,
                      count);
}

Ref<Sprite> loopingSheet(const std::string& path, int columns, int rows, float secondsPerFrame) {
    const auto frames = sheetFrames(path, columns, rows, columns * rows);
    auto result = sprite(path, frames.front());
    result->run(forever(animate(secondsPerFrame, frames)));
    return result;
}

Rect gaugeBar(float value, float full) {
    // Half full gives 76 + 5 = 81, and the width stays within 5 to 157. `full` must not be 0.
    return {0, 0, std::clamp(value * 152 / full, 0.0f, 152.0f) + 5, 22};
}
