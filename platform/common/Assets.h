#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// The resource root.
class Assets {
public:
    explicit Assets(std::filesystem::path root) : m_root(std::move(root)) {}

    /// The game's own assets, found from where the program is: in a build folder or installed.
    static Assets ofProgram();

    std::filesystem::path file(const std::string& path) const { return m_root / path; }
    bool has(const std::string& path) const;
    std::optional<std::string> readText(const std::string& path) const;

private:
    std::filesystem::path m_root;
};

} // namespace platform
