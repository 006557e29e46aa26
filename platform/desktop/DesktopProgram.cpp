/*
 * Picks one of three actions from the command line: print the usage, print the version, or run the
 * game with a save folder. Help wins when both texts are asked for.
 */
#include "desktop/DesktopProgram.h"

#include "common/CommandLine.h"
#include "desktop/DesktopHost.h"

#include <cstdlib>
#include <iostream>

namespace fs = std::filesystem;

namespace platform {
namespace {

constexpr std::string_view kUsage = R"(Usage: pebblekin [--save-dir DIR] [--help] [--version]

  --save-dir DIR   keep the save in DIR, and not in $XDG_DATA_HOME/pebblekin
  --help           show this text
  --version        show the version

The left mouse button is your finger. Escape goes back, and F11 switches to full screen.
)";

fs::path defaultSaveFolder() {
    // A relative or empty value is passed over, and HOME is tried next.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
        return fs::path(data) / "pebblekin";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/pebblekin";
    throw std::runtime_error("Neither XDG_DATA_HOME nor HOME is set. Name a save folder with --save-dir.");
}

} // namespace

int runDesktopProgram(std::span<const char* const> arguments, std::unique_ptr<engine::Application> application) {
    return runProgram("pebblekin", kUsage, [&] {
        const CommandLine line(arguments, {"--help", "--version"}, {"--save-dir"});
        if (line.has("--help")) {
            std::cout << kUsage;
        } else if (line.has("--version")) {
            // The literals are joined at compile time, so the macro has to be a string literal.
            std::cout << "pebblekin " PEBBLEKIN_VERSION "\n";
        } else {
            const auto chosen = line.value("--save-dir");
            // The host is a temporary that lives to the end of this statement, so its destructor
            // has finished before 0 is returned.
            DesktopHost(Assets::ofProgram(), chosen ? fs::path(*chosen) : defaultSaveFolder())
                .run(std::move(application));
        }
        return 0;
    });
}

} // namespace platform
