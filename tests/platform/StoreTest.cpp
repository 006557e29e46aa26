/*
 * Follows saved values through ordinary use, odd contents, killed processes, full disks and
 * damaged files. Stores are opened one after another on the test's own folder, and each has to be
 * destroyed before the next, because a held folder refuses a second store. Behind the store's
 * back, the tests read and change the file with `sql` or as raw bytes. Notices from all stores
 * gather in one list, whose order and length count as much as the values read.
 */
#include "common/SqliteStore.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <limits>
#include <random>

using namespace platform;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::ThrowsMessage;
using enum SaveNotice::Kind;

namespace {

// The file must come out larger than 8192 bytes, as the test with damaged files subtracts that
// from its size.
constexpr int kKeyCount = 600;

/// While it exists no file can grow beyond the size, whoever the user is.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        // By default this signal kills the process. Ignored, it lets the write fail with an error
        // that the store can see.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        // Only the soft limit is lowered. With the hard limit kept, the destructor can raise it
        // again without privileges.
        const rlimit limit{bytes, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_before); }

private:
    rlimit m_before{};
};

class StoreTest : public ::testing::Test {
protected:
    SqliteStore open(const std::filesystem::path& folder) {
        // The callback refers to the fixture, so the store must not outlive it.
        return {folder, [this](const SaveNotice& notice) { m_notices.push_back(notice.kind); }};
    }
    SqliteStore open() { return open(m_folder.path()); }

    static void fill(engine::Store& store, int value) {
        for (int key = 0; key < kKeyCount; ++key)
            store.setInt(std::to_string(key), value);
    }
    void playAndSave(int value) {
        SqliteStore store = open();
        fill(store, value);
        store.flush();
    }
    /// The value that `fill` gave every key, or -1 if they differ.
    static int filledValue(const engine::Store& store) {
        for (int key = 1; key < kKeyCount; ++key) {
            if (store.getInt(std::to_string(key)) != store.getInt("0"))
                return -1;
        }
        return store.getInt("0");
    }

    /// Runs statements on the file as another program would, and returns the first column of each row.
    std::vector<std::string> sql(const char* statements) const {
        sqlite3* database = nullptr;
        sqlite3_open((m_folder / "save.db").c_str(), &database);
        std::vector<std::string> rows;
        const auto collect = [](void* into, int, char** values, char**) {
            // The first column must not be NULL, since a string is made from it.
            static_cast<decltype(&rows)>(into)->emplace_back(values[0]);
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(database, statements, collect, &rows, nullptr), SQLITE_OK);
        sqlite3_close(database);
        return rows;
    }

    TempFolder m_folder;
    std::vector<SaveNotice::Kind> m_notices;
};

TEST_F(StoreTest, ReadsSeeWritesAtOnceAndTheFileSeesFlushes) {
    {
        SqliteStore store = open();
        store.setBool("a", true);
        store.setInt("b", -2'000'000'000);
        store.setFloat("c", 1.13f);
        store.setFloat("d", 2);
        EXPECT_EQ(store.getInt("b"), -2'000'000'000);
        EXPECT_THAT(sql("SELECT key FROM store"), IsEmpty());
        store.flush();
        // Never flushed, so closing the store drops it and the next one still reads true.
        store.setBool("a", false);
    }
    // A float stays real even when it is whole, like the 2 under "d".
    EXPECT_THAT(sql("SELECT typeof(value) FROM store ORDER BY key"), ElementsAre("integer", "integer", "real", "real"));
    const SqliteStore store = open();
    EXPECT_TRUE(store.getBool("a"));
    EXPECT_EQ(store.getInt("b"), -2'000'000'000);
    EXPECT_EQ(store.getFloat("c"), 1.13f);
    EXPECT_THAT(m_notices, IsEmpty());
}

TEST_F(StoreTest, NumbersBeyondTheirTypeReadAtTheNearestBoundAndOtherValuesAsTheFallback) {
    // Creates the table and lets go of the folder before the rows are put in.
    open();
    sql("INSERT INTO store VALUES ('text', 'x'), ('null', NULL), ('blob', x'00'), ('real', 2.5), (NULL, 1),"
        " ('rubies', 3000000000), ('wide', 1 << 40), ('-wide', -(1 << 40)), ('big', 1e20), ('-big', -1e20),"
        " ('huge', 1e300), ('-huge', -1e300), ('infinite', 1e999), ('-infinite', -1e999)");
    SqliteStore store = open();
    for (const char* key : {"text", "null", "blob", "absent"}) {
        EXPECT_EQ(store.getInt(key, 7), 7) << key;
        EXPECT_EQ(store.getFloat(key, 7), 7) << key;
    }
    EXPECT_EQ(store.getInt("real"), 2);

    constexpr int kHighest = std::numeric_limits<int>::max();
    constexpr int kLowest = std::numeric_limits<int>::min();
    constexpr float kTop = std::numeric_limits<float>::max();
    const struct {
        const char* key;
        int whole;
        // Whole numbers are first held to the range of an int, even when read as a float:
        // 3000000000 becomes 2147483647, which as a float is 2^31. Reals such as 1e20 keep their
        // value if a float can hold it.
        float real;
    } bounds[]{
        {"rubies", kHighest, 0x1p31f}, {"wide", kHighest, 0x1p31f},  {"-wide", kLowest, -0x1p31f},
        {"big", kHighest, 1e20f},      {"-big", kLowest, -1e20f},    {"huge", kHighest, kTop},
        {"-huge", kLowest, -kTop},     {"infinite", kHighest, kTop}, {"-infinite", kLowest, -kTop},
    };
    for (const auto& [key, whole, real] : bounds) {
        EXPECT_EQ(store.getInt(key, 7), whole) << key;
        EXPECT_EQ(store.getFloat(key, 7), real) << key;
    }

    // Not-a-number has no nearest bound. SQLite keeps none, but the game may write one.
    store.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(store.getInt("nan", 7), 7);
    EXPECT_EQ(store.getFloat("nan", 7), 7);
}

TEST_F(StoreTest, AKilledProcessLeavesItsLastFlushOrTheOneUnderWay) {
    // A fixed seed gives the same delays on every run.
    std::mt19937 random(1);
    int found = 0;
    for (int round = 0; round < 40; ++round) {
        int flushes[2];
        ASSERT_EQ(pipe(flushes), 0);
        const pid_t player = fork();
        if (player == 0) {
            SqliteStore store = open();
            // The child never leaves this loop except by being killed or by `_exit`, so it can't
            // run the rest of the test or delete the folder. It reports a value only after its
            // flush has returned.
            for (int value = found + 1;; ++value) {
                fill(store, value);
                store.flush();
                if (write(flushes[1], &value, sizeof value) < 0)
                    _exit(1);
            }
        }
        // While the parent held this end open, the reads below would never come to an end of file.
        close(flushes[1]);
        // Even rounds tend to strike during the start, odd ones among the flushes.
        int confirmed = found;
        if (round % 2 == 1) {
            ASSERT_GT(read(flushes[0], &confirmed, sizeof confirmed), 0);
        }
        usleep(random() % 15'000);
        kill(player, SIGKILL);
        waitpid(player, nullptr, 0);
        // Empties the pipe, so that `confirmed` holds the last value reported before the kill.
        while (read(flushes[0], &confirmed, sizeof confirmed) > 0) {
        }
        close(flushes[0]);

        found = filledValue(open());
        // The kill may fall between a flush and its report. With 7 confirmed, the file may hold 7
        // or 8, but never a mixture, which would read as -1.
        ASSERT_THAT(found, ::testing::AnyOf(confirmed, confirmed + 1)) << "round " << round;
    }
    EXPECT_THAT(m_notices, IsEmpty());
}

TEST_F(StoreTest, AFullDiskIsReportedOnceAndTheWritesWait) {
    playAndSave(1);
    {
        SqliteStore store = open();
        fill(store, 2);
        {
            const FullDisk full(5000);
            store.flush();
            store.setInt("later", 3);
            store.flush();
        }
        // Two flushes failed, but one notice came.
        EXPECT_THAT(m_notices, ElementsAre(CommitFailed));
        // The store goes on answering with the new values while the file keeps the old ones. The
        // next flush, with room again, writes both batches.
        EXPECT_EQ(filledValue(store), 2);
        EXPECT_THAT(sql("SELECT DISTINCT value FROM store"), ElementsAre("1"));
        store.flush();
    }
    const SqliteStore store = open();
    EXPECT_EQ(filledValue(store), 2);
    EXPECT_EQ(store.getInt("later"), 3);
}

TEST_F(StoreTest, AStartOnAFullDiskIsNotTakenForDamage) {
    playAndSave(1);
    // The second save leaves a copy with the value 1. Taking the failed start for damage would
    // bring that back instead of 2.
    playAndSave(2);
    {
        const FullDisk full(0);
        EXPECT_THROW(open(), std::runtime_error);
    }
    EXPECT_EQ(filledValue(open()), 2);
    EXPECT_THAT(m_notices, IsEmpty());
}

TEST_F(StoreTest, ADamagedFileIsSetAsideAndTheCopyTakesOver) {
    playAndSave(1);
    playAndSave(2);
    const std::string good = m_folder.read("save.db");
    // Leaves a sound database without its table, which is the last kind of damage in the list.
    sql("DROP TABLE store");
    const std::vector<std::string> damaged{
        "not a database at all, but long enough to have held a header",
        "",
        good.substr(0, good.size() / 2),
        good.substr(0, 8192) + std::string(good.size() - 8192, '\xff'),
        m_folder.read("save.db"),
    };

    for (const std::string& bytes : damaged) {
        m_folder.write("save.db", bytes);
        // The copy holds the save before last, hence 1. It has to survive each recovery to serve
        // the next.
        EXPECT_EQ(filledValue(open()), 1);
    }
    EXPECT_EQ(m_notices, std::vector(damaged.size(), RestoredFromCopy));
    for (std::size_t i = 0; i < damaged.size(); ++i)
        EXPECT_TRUE(m_folder.read("save.damaged-" + std::to_string(i + 1) + ".db") == damaged[i]) << i;
}

TEST_F(StoreTest, WithoutAGoodCopyADamagedSaveStartsAnew) {
    m_folder.write("save.db", "rubbish");
    EXPECT_THAT(open().entries(), IsEmpty());
    m_folder.write("save.db", "rubbish");
    m_folder.write("save.backup.db", "more rubbish");
    playAndSave(5);
    EXPECT_EQ(filledValue(open()), 5);
    EXPECT_THAT(m_notices, ElementsAre(StartedAnew, StartedAnew));
    // The first start set aside one file and the second two, the save and then its copy, so the
    // copy is number 3. The second start still gives a single notice.
    EXPECT_EQ(m_folder.read("save.damaged-3.db"), "more rubbish");
}

TEST_F(StoreTest, AHeldOrUnwritableFolderEndsTheStart) {
    {
        const SqliteStore holder = open();
        EXPECT_THAT([this] { open(); }, ThrowsMessage<std::runtime_error>(HasSubstr("another running copy")));
    }
    EXPECT_NO_THROW(open());

    // Not even root can write to these.
    for (const std::filesystem::path& folder : {m_folder / "save.db", m_folder / "save.db/below", {"/proc/self"}}) {
        EXPECT_THAT([&] { open(folder); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(folder.string() + " can't be written")));
    }
}

} // namespace
