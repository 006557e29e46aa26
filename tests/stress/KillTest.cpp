// The game on its real store, played at random in a child process that is killed.

#include "common/SqliteStore.h"
#include "core/GameApplication.h"
#include "stress/RandomPlayer.h"
#include "stress/Saves.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <set>

using namespace platform;

namespace {

using Digest = std::size_t;

Digest digestOf(const StoreEntries& entries) {
    Digest digest = 0;
    for (const auto& [key, value] : entries)
        digest = (digest * 1'000'003 + std::hash<std::string>{}(key)) * 1'000'003 + std::hash<StoreValue>{}(value);
    return digest;
}

struct Report {
    enum Kind : Digest { Loaded, Flushing, Flushed };

    Kind kind;
    Digest state;
};

/// Tells a pipe what it found and what it flushes. Any notice for the player is a failure.
class ReportingStore : public SqliteStore {
public:
    ReportingStore(const std::filesystem::path& folder, int pipe)
        : SqliteStore(folder, [](const SaveNotice& notice) { throw std::runtime_error(notice.text()); }), m_pipe(pipe) {
        report(Report::Loaded);
    }

    void flush() override {
        if (!hasPendingWrites())
            return;
        report(Report::Flushing);
        SqliteStore::flush();
        report(Report::Flushed);
    }

private:
    void report(Report::Kind kind) const {
        if (const Report report{kind, digestOf(entries())}; write(m_pipe, &report, sizeof report) < 0)
            _exit(1);
    }

    int m_pipe;
};

[[noreturn]] void playForEver(const std::filesystem::path& folder, int pipe, std::uint32_t seed) noexcept {
    Dice dice(seed);
    ReportingStore store(folder, pipe);
    for (;;) {
        HeadlessHost host(store, {.seed = dice.bits(), .unixSeconds = 1'700'000'000 + dice.between(0, 100'000)});
        host.runtime().launch(std::make_unique<GameApplication>());
        for (RandomPlayer player(host, dice); !host.runtime().hasEnded();)
            player.move();
    }
}

class KillTest : public testing::Test {
protected:
    /// Each time, the game must start from its last flush or from the one that was under way.
    void killOften(Start start) {
        constexpr int kKills = 70;
        const StoreEntries save = makeSave(start, m_dice);
        if (!save.empty())
            SaveFile::create(m_folder / "save.db", save);
        m_possible = {digestOf(save)};

        int duringFlush = 0;
        for (int round = 0; round < kKills && !HasFailure(); ++round) {
            SCOPED_TRACE(round);
            // With no flush to wait for, the blow falls during the start; with a short delay, inside the flush.
            const int flushes = m_dice.between(0, 4);
            playAndKill(flushes, m_dice.between(0, m_dice.among({300, 3'000, 30'000})));
            duringFlush += m_possible.size() > 1;
        }
        const SqliteStore store(m_folder.path(), [](const SaveNotice& notice) { ADD_FAILURE() << notice.text(); });
        EXPECT_TRUE(m_possible.contains(digestOf(store.entries())));
        std::cout << duringFlush << " of " << kKills << " kills fell inside a flush" << std::endl;
    }

private:
    /// Lets the game flush so often, and kills it a moment later.
    void playAndKill(int flushes, int microseconds) {
        const std::uint32_t seed = m_dice.bits();
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            close(reports[0]);
            playForEver(m_folder.path(), reports[1], seed);
        }
        close(reports[1]);

        for (std::optional<Report::Kind> kind; flushes > 0 && (kind = hear(reports[0]));)
            flushes -= kind == Report::Flushing;
        usleep(microseconds);
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        while (hear(reports[0])) {
        }
        close(reports[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "The game ended by itself: " << status;
    }

    std::optional<Report::Kind> hear(int pipe) {
        Report report{};
        if (read(pipe, &report, sizeof report) != sizeof report)
            return std::nullopt;
        if (report.kind == Report::Loaded) {
            EXPECT_TRUE(m_possible.contains(report.state)) << "The game started from a state it hadn't flushed";
        }
        if (report.kind != Report::Flushing)
            m_possible.clear();
        m_possible.insert(report.state);
        return report.kind;
    }

    Dice m_dice{1};
    TempFolder m_folder;
    /// The last flush that was completed, and the one under way.
    std::set<Digest> m_possible;
};

TEST_F(KillTest, InANewGame) {
    killOften(Start::New);
}

TEST_F(KillTest, InTheMiddleOfTheGame) {
    killOften(Start::Middle);
}

TEST_F(KillTest, AtTheEndOfTheGame) {
    killOften(Start::Late);
}

} // namespace
