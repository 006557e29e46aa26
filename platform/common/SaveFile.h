#pragma once

#include "common/BufferedStore.h"
#include "common/Owned.h"

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>

namespace platform {

/// A SQLite file with the one table of the store. Every operation throws `Error` when it fails.
class SaveFile {
public:
    struct Error : std::runtime_error {
        Error(const std::string& what, bool damage) : std::runtime_error(what), isDamage(damage) {}
        /// The content is at fault, and not the disk or the permissions.
        bool isDamage;
    };

    /// Opens a file that exists. Nothing is written to it until `startWriting`.
    explicit SaveFile(const std::filesystem::path& path);

    /// Makes a file of the entries, which appears at `path` whole or not at all.
    static void create(const std::filesystem::path& path, const StoreEntries& entries);

    /// Checks the whole file. Numbers beyond an int or a float come at their nearest bound; other values are left out.
    StoreEntries read();
    void startWriting();
    /// One transaction.
    void write(const StoreEntries& changes);

private:
    using Statement = Owned<sqlite3_stmt, sqlite3_finalize>;

    SaveFile(const std::filesystem::path& path, int flags);

    int check(int status);
    void execute(const char* sql);
    Statement prepare(const char* sql);

    Owned<sqlite3, sqlite3_close> m_database;
};

} // namespace platform
