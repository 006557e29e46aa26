/*
 * Finds the resource folder from the running program's own path and reads files below it.
 */
#include "common/Assets.h"

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace platform {

Assets Assets::ofProgram() {
    std::error_code error;
    const fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path installed = (folder / PEBBLEKIN_INSTALLED_ASSETS).lexically_normal();
    // The installed folder wins if it exists.
    return Assets(fs::is_directory(installed, error) ? installed : folder / "assets");
}

bool Assets::has(const std::string& path) const {
    std::error_code error;
    return fs::is_regular_file(file(path), error);
}

std::optional<std::string> Assets::readText(const std::string& path) const {
    std::ostringstream text;
    // Inserting no characters makes the stream fail, so an empty file gives no text, just like a
    // missing one.
    if (!(text << std::ifstream(file(path)).rdbuf()))
        return std::nullopt;
    return text.str();
}

} // namespace platform
