#include "common/SaveFile.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fs = std::filesystem;

namespace platform {
namespace {

/// How long to wait for another program that is looking into the file.
constexpr int kBusyMilliseconds = 200;

std::string textAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? text : "";
}

/// A number too large for the store comes in at its nearest bound, as the game brings every value it loads
/// into its range. Not-a-number has no nearest bound.
std::optional<StoreValue> valueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: {
        using Whole = std::numeric_limits<int>;
        return static_cast<int>(
            std::clamp<sqlite3_int64>(sqlite3_column_int64(row, column), Whole::min(), Whole::max()));
    }
    case SQLITE_FLOAT: {
        const double real = sqlite3_column_double(row, column);
        if (std::isnan(real))
            return std::nullopt;
        constexpr double top = std::numeric_limits<float>::max();
        return static_cast<float>(std::clamp(real, -top, top));
    }
    default:
        return std::nullopt;
    }
}

} // namespace

SaveFile::SaveFile(const fs::path& path, int flags) {
    sqlite3* database = nullptr;
    const int status = sqlite3_open_v2(path.c_str(), &database, flags, nullptr);
    m_database.reset(database);
    check(status);
    sqlite3_busy_timeout(database, kBusyMilliseconds);
}

SaveFile::SaveFile(const fs::path& path) : SaveFile(path, SQLITE_OPEN_READWRITE) {
    // SQLite would take an empty file for a new database, but `create` never leaves one.
    if (std::error_code error; fs::file_size(path, error) == 0)
        throw Error("the file is empty", true);
    // Closing would otherwise move the log into a file that may turn out to be damaged.
    sqlite3_db_config(m_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void SaveFile::create(const fs::path& path, const StoreEntries& entries) {
    const fs::path draft = fs::path(path) += ".new";
    std::error_code error;
    fs::remove(draft, error);
    {
        SaveFile file(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        file.execute("PRAGMA journal_mode = MEMORY; CREATE TABLE store(key TEXT PRIMARY KEY, value)");
        file.write(entries);
    }
    // The logs of an earlier file must never be replayed into this one.
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        fs::remove(fs::path(path) += suffix, error);
    fs::rename(draft, path, error);
    if (error)
        throw Error(error.message(), false);
}

StoreEntries SaveFile::read() {
    const Statement verdict = prepare("PRAGMA integrity_check(1)");
    if (check(sqlite3_step(verdict.get())) != SQLITE_ROW || textAt(verdict.get(), 0) != "ok")
        throw Error("the file fails its integrity check", true);

    StoreEntries entries;
    const Statement rows = prepare("SELECT key, value FROM store");
    while (check(sqlite3_step(rows.get())) == SQLITE_ROW) {
        if (const auto value = valueAt(rows.get(), 1))
            entries[textAt(rows.get(), 0)] = *value;
    }
    return entries;
}

void SaveFile::startWriting() {
    if (sqlite3_db_readonly(m_database.get(), "main"))
        throw Error("the file is read-only", false);
    // A commit appends to the log without waiting for the disk. It survives the end of the process,
    // and after a power cut the file is at an earlier commit.
    execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    sqlite3_db_config(m_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void SaveFile::write(const StoreEntries& changes) {
    try {
        execute("BEGIN IMMEDIATE");
        const Statement put =
            prepare("INSERT INTO store(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
        for (const auto& [key, value] : changes) {
            sqlite3_bind_text(put.get(), 1, key.c_str(), -1, SQLITE_STATIC);
            if (const int* whole = std::get_if<int>(&value))
                sqlite3_bind_int(put.get(), 2, *whole);
            else
                sqlite3_bind_double(put.get(), 2, std::get<float>(value));
            check(sqlite3_step(put.get()));
            sqlite3_reset(put.get());
        }
        execute("COMMIT");
    } catch (const Error&) {
        sqlite3_exec(m_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

int SaveFile::check(int status) {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE)
        return status;
    // The statements are fixed, so a plain error means that the table is not there.
    const bool damage = status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
    throw Error(sqlite3_errmsg(m_database.get()), damage);
}

void SaveFile::execute(const char* sql) {
    check(sqlite3_exec(m_database.get(), sql, nullptr, nullptr, nullptr));
}

SaveFile::Statement SaveFile::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(m_database.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

} // namespace platform
