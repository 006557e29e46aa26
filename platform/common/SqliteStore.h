#pragma once

#include "common/SaveFile.h"

#include <dirent.h>

#include <functional>

namespace platform {

/// Something about the save that the player has to know.
struct SaveNotice {
    enum class Kind { CommitFailed, RestoredFromCopy, StartedAnew };

    Kind kind;
    /// The cause of the failure, or the name under which the damaged file was set aside.
    std::string detail;

    /// In English.
    std::string text() const;
};

/// The store in a save folder, which it holds against other running copies. Beside `save.db` it
/// keeps the copy from the last good start, and any damaged files that it has set aside.
class SqliteStore : public BufferedStore {
public:
    using NoticeHandler = std::function<void(const SaveNotice&)>;

    /// Throws std::runtime_error, worded for the player, when the folder can't be written or is held.
    SqliteStore(const std::filesystem::path& folder, NoticeHandler notify);

private:
    bool commit(const StoreEntries& changes) override;

    void holdFolder();
    void open();
    void recover();
    /// Returns the name that the file is kept under.
    std::string setAside(const std::string& damagedName) const;
    void keepCopy() const;

    std::filesystem::path m_folder;
    NoticeHandler m_notify;
    Owned<DIR, closedir> m_lock;
    std::optional<SaveFile> m_file;
    bool m_failing = false;
};

} // namespace platform
