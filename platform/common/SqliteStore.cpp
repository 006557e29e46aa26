/*
 * Brings the save of a folder into memory at start and writes later changes back to it. The
 * constructor takes the folder's lock first, makes an empty save if there is none, opens it, and
 * turns to `recover` only when the content is damaged. The copy is written last, from the entries
 * just loaded, so it never takes in a save that failed its check. From then on `commit` does the
 * writing, and it reports a `SaveFile::Error` through the notice handler instead of throwing it.
 */
#include "common/SqliteStore.h"

#include <sys/file.h>
#include <unistd.h>

#include <utility>

namespace fs = std::filesystem;

namespace platform {
namespace {

constexpr const char* kSaveName = "save.db";
constexpr const char* kCopyName = "save.backup.db";

} // namespace

std::string SaveNotice::text() const {
    if (kind == Kind::CommitFailed)
        return "Your progress can't be saved (" + detail + "). Free some disk space: the game will keep trying.";
    return "Your save was damaged and has been set aside as " + detail + ". " +
           (kind == Kind::RestoredFromCopy ? "The game goes on from the copy kept at its last start."
                                           : "There is no earlier copy, so the game starts anew.");
}

SqliteStore::SqliteStore(const fs::path& folder, NoticeHandler notify)
    : m_folder(fs::absolute(folder)), m_notify(std::move(notify)) {
    const auto unwritable = [this](const std::string& cause) {
        return std::runtime_error("The save folder " + m_folder.string() + " can't be written (" + cause + ").");
    };
    try {
        holdFolder();
        if (!fs::exists(m_folder / kSaveName))
            SaveFile::create(m_folder / kSaveName, {});
        try {
            open();
        } catch (const SaveFile::Error& error) {
            // A full disk or a missing permission leaves the save itself good, so only damage may
            // lead to its replacement.
            if (!error.isDamage)
                throw;
            recover();
        }
    } catch (const SaveFile::Error& error) {
        throw unwritable(error.what());
    } catch (const std::system_error& error) {
        throw unwritable(error.code().message());
    }
    keepCopy();
}

void SqliteStore::holdFolder() {
    fs::create_directories(m_folder);
    m_lock.reset(opendir(m_folder.c_str()));
    // Both calls set `errno` when they fail, so the exception carries the right cause for either.
    if (!m_lock || access(m_folder.c_str(), W_OK) != 0)
        throw std::system_error(errno, std::generic_category());
    // The lock ends with the process, however that ends.
    if (flock(dirfd(m_lock.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw std::runtime_error("The save folder " + m_folder.string() +
                                 " is in use by another running copy of the game.");
}

// The whole file is read before `startWriting`, so damage is found while the file is still as it
// was.
void SqliteStore::open() {
    m_file.emplace(m_folder / kSaveName);
    load(m_file->read());
    m_file->startWriting();
}

// Closes the damaged file, then reads the copy before anything on disk changes: if the copy can't
// be read for a reason other than damage, the start fails and the next one finds the same files.
void SqliteStore::recover() {
    m_file.reset();
    StoreEntries kept;
    bool isCopyDamaged = false;
    try {
        if (fs::exists(m_folder / kCopyName))
            kept = SaveFile(m_folder / kCopyName).read();
    } catch (const SaveFile::Error& error) {
        if (!error.isDamage)
            throw;
        isCopyDamaged = true;
    }
    // This has to come before `create`, which puts a new file at the same path.
    const std::string asideName = setAside(kSaveName);
    // It may be the better one to salvage, and the next good start replaces it.
    if (isCopyDamaged)
        setAside(kCopyName);
    SaveFile::create(m_folder / kSaveName, kept);
    open();
    // `kept` is empty when the copy is missing or damaged, and both cases are reported as
    // `StartedAnew`.
    m_notify({kept.empty() ? SaveNotice::Kind::StartedAnew : SaveNotice::Kind::RestoredFromCopy, asideName});
}

std::string SqliteStore::setAside(const std::string& damagedName) const {
    std::string name;
    for (int number = 1; name.empty() || fs::exists(m_folder / name); ++number)
        name = "save.damaged-" + std::to_string(number) + ".db";

    // Copied, not moved: a start that is cut short here must not look like a first start next time.
    for (const std::string suffix : {"", "-wal"}) {
        // SQLite's write-ahead log can hold transactions that the main file lacks, so it goes
        // along under the matching name. The search above looks only at main files, hence the
        // overwriting of a leftover log.
        if (const fs::path file = m_folder / (damagedName + suffix); fs::exists(file))
            fs::copy_file(file, m_folder / (name + suffix), fs::copy_options::overwrite_existing);
    }
    return name;
}

void SqliteStore::keepCopy() const {
    // An empty store must not replace an older copy that has entries.
    if (entries().empty())
        return;
    try {
        SaveFile::create(m_folder / kCopyName, entries());
    } catch (const SaveFile::Error&) {
        // The older copy stays, and the first flush tells the player if the disk is full.
    }
}

bool SqliteStore::commit(const StoreEntries& changes) {
    if (changes.empty())
        return true;
    try {
        m_file->write(changes);
        m_failing = false;
    } catch (const SaveFile::Error& error) {
        // Only the change from working to failing is reported: three failures in a row give one
        // notice, and a later success arms it again.
        if (!std::exchange(m_failing, true))
            m_notify({SaveNotice::Kind::CommitFailed, error.what()});
    }
    return !m_failing;
}

} // namespace platform
