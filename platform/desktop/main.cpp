/*
 * Runs the game on the desktop, without the program's name among its arguments.
 */
#include "core/GameApplication.h"
#include "desktop/DesktopProgram.h"

int main(int argc, char** argv) {
    return platform::runDesktopProgram({argv + 1, argv + argc}, std::make_unique<GameApplication>());
}
