/*
 * Creates a uniquely named folder under the system's temporary directory and removes it with its
 * contents in the destructor. Reads and writes take whole files as bytes, by a name relative to
 * the folder.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

/// A new, empty folder that goes with this object.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "pebblekin-test-XXXXXX";
        // mkdtemp replaces the six X's in place, so `pattern` then holds the real path.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("Can't make " + pattern);
        m_path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

    /// Empty for a missing file.
    std::string read(const std::string& name) const {
        std::ostringstream bytes;
        bytes << std::ifstream(m_path / name, std::ios::binary).rdbuf();
        return bytes.str();
    }
    void write(const std::string& name, std::string_view bytes) const {
        std::ofstream(m_path / name, std::ios::binary) << bytes;
    }

private:
    std::filesystem::path m_path;
};
