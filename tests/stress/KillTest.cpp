// The game on its real store, played in a child process that is killed. Each time, the game must start
// from its last flush or from the one that was under way; and every flush, killed after or not, must be a
// state that the player could have seen (see SaveAudit).
//
//     PEBBLEKIN_KILLS=200   kills the game that many times in each test, instead of 70 in random play
//                           and 40 in each scenario

#include "common/SqliteStore.h"
#include "core/GameApplication.h"
#include "stress/RandomPlayer.h"
#include "stress/SaveAudit.h"
#include "stress/Saves.h"
#include "stress/Scenarios.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <set>

using namespace platform;

void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.name;
}

namespace {

using Digest = std::size_t;

/// The status of a child that found a commit that the player never saw.
constexpr int kBrokenSave = 3;

int killsPerTest(int fallback) {
    const char* text = std::getenv("PEBBLEKIN_KILLS");
    return text ? std::stoi(text) : fallback;
}

Digest digestOf(const StoreEntries& entries) {
    Digest digest = 0;
    for (const auto& [key, value] : entries)
        digest = (digest * 1'000'003 + std::hash<std::string>{}(key)) * 1'000'003 + std::hash<StoreValue>{}(value);
    return digest;
}

struct Report {
    enum Kind : std::uint32_t { Loaded, Flushing, Flushed, Call, Broken };

    Kind kind;
    Digest state;
    /// What is wrong, for `Broken`.
    std::array<char, 240> text;
};

/// Tells a pipe what it found, what it flushes and where a call into the game ends, and audits each
/// commit. Any notice for the player is a failure.
class ReportingStore : public SqliteStore {
public:
    ReportingStore(const std::filesystem::path& folder, int pipe)
        : SqliteStore(folder, [](const SaveNotice& notice) { throw std::runtime_error(notice.text()); }), m_pipe(pipe) {
        report(Report::Loaded);
    }

    void flush() override {
        if (!hasPendingWrites())
            return;
        if (auto fault = m_audit.commit(entries()))
            broken(*fault);
        report(Report::Flushing);
        SqliteStore::flush();
        report(Report::Flushed);
    }

    void callEnded() {
        if (auto fault = m_audit.callEnded(entries()))
            broken(*fault);
        report(Report::Call);
    }

private:
    void report(Report::Kind kind, const std::string& text = {}) const {
        Report report{kind, kind == Report::Call ? 0 : digestOf(entries()), {}};
        text.copy(report.text.data(), report.text.size() - 1);
        if (write(m_pipe, &report, sizeof report) < 0)
            _exit(1);
    }

    [[noreturn]] void broken(const std::string& fault) const {
        report(Report::Broken, fault);
        _exit(kBrokenSave);
    }

    int m_pipe;
    SaveAudit m_audit;
};

[[noreturn]] void playForEver(const std::filesystem::path& folder, int pipe, std::uint32_t seed) noexcept {
    Dice dice(seed);
    ReportingStore store(folder, pipe);
    for (;;) {
        HeadlessHost host(store, {.seed = dice.bits(), .unixSeconds = 1'700'000'000 + dice.between(0, 100'000)});
        host.runtime().launch(std::make_unique<GameApplication>());
        for (RandomPlayer player(host, dice, [&store] { store.callEnded(); }); !host.runtime().hasEnded();)
            player.move();
    }
}

/// At the time of the save, which the scenario wrote with a game of its own.
void playScenario(const std::filesystem::path& folder, int pipe, std::uint32_t seed,
                  const Scenario& scenario) noexcept {
    Dice dice(seed);
    ReportingStore store(folder, pipe);
    HeadlessHost host(store, {.seed = dice.bits()});
    host.runtime().launch(gameWithoutTitle());
    Driver driver(host, dice, [&store] { store.callEnded(); });
    scenario.play(driver);
}

class KillTest : public testing::Test {
protected:
    /// Random play that goes on from where each kill left it.
    void killOften(Start start) {
        const int kills = killsPerTest(70);
        const StoreEntries save = makeSave(start, m_dice);
        if (!save.empty())
            SaveFile::create(m_folder / "save.db", save);
        m_possible = {digestOf(save)};

        int duringFlush = 0;
        for (int round = 0; round < kills && !HasFailure(); ++round) {
            SCOPED_TRACE(round);
            // With no flush to wait for, the blow falls during the start; with a short delay, inside the flush.
            int flushes = m_dice.between(0, 4);
            const std::uint32_t seed = m_dice.bits();
            playAndKill(
                [this, seed](int pipe) { playForEver(m_folder.path(), pipe, seed); },
                [flushes](const Report& report) mutable { return (flushes -= report.kind == Report::Flushing) <= 0; },
                m_dice.between(0, m_dice.among({300, 3'000, 30'000})));
            duringFlush += m_possible.size() > 1;
        }
        expectFoundPossible();
        std::cout << duringFlush << " of " << kills << " kills fell inside a flush" << std::endl;
    }

    /// Each time from the scenario's own save: at a random call into the game, or inside or just after a flush.
    void killDuring(const Scenario& scenario) {
        const int kills = killsPerTest(40);
        int commits = 0;
        for (int round = 0; round < kills && !HasFailure(); ++round) {
            SCOPED_TRACE(scenario.name + ", kill " + std::to_string(round));
            const StoreEntries save = scenario.save(m_dice);
            SaveFile::create(m_folder / "save.db", save);
            m_possible = {digestOf(save)};

            const std::uint32_t seed = m_dice.bits();
            const bool atAFlush = m_dice.oneIn(2);
            int calls = m_dice.between(1, 4'000);
            int flushes = m_dice.between(1, 4);
            playAndKill([this, seed, &scenario](int pipe) { playScenario(m_folder.path(), pipe, seed, scenario); },
                        [&](const Report& report) {
                            commits += report.kind == Report::Flushed;
                            if (atAFlush)
                                return (flushes -= report.kind == Report::Flushing) <= 0;
                            return (calls -= report.kind == Report::Call) <= 0;
                        },
                        m_dice.between(0, atAFlush ? 300 : 2'000));
            expectFoundPossible();
        }
        std::cout << scenario.name << ": " << kills << " kills, " << commits << " commits audited" << std::endl;
    }

private:
    using Child = std::function<void(int pipe)>;

    /// Lets the game run until `enough` says so, and kills it a moment later.
    void playAndKill(const Child& child, const std::function<bool(const Report&)>& enough, int microseconds) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            close(reports[0]);
            child(reports[1]);
            _exit(0);
        }
        close(reports[1]);

        for (std::optional<Report> report; (report = hear(reports[0])) && !enough(*report);) {
        }
        usleep(microseconds);
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        while (hear(reports[0])) {
        }
        close(reports[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "The game ended by itself: " << status;
    }

    std::optional<Report> hear(int pipe) {
        Report report{};
        if (read(pipe, &report, sizeof report) != sizeof report)
            return std::nullopt;
        switch (report.kind) {
        case Report::Broken:
            ADD_FAILURE() << "A commit that the player never saw: " << report.text.data();
            return report;
        case Report::Call:
            return report;
        case Report::Loaded:
            EXPECT_TRUE(m_possible.contains(report.state)) << "The game started from a state it hadn't flushed";
            [[fallthrough]];
        case Report::Flushed:
            m_possible.clear();
            break;
        case Report::Flushing:
            break;
        }
        m_possible.insert(report.state);
        return report;
    }

    /// What a new start finds is the last flush, or the one that was under way.
    void expectFoundPossible() {
        const SqliteStore store(m_folder.path(), [](const SaveNotice& notice) { ADD_FAILURE() << notice.text(); });
        EXPECT_TRUE(m_possible.contains(digestOf(store.entries())));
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

class KillDuring : public KillTest, public testing::WithParamInterface<Scenario> {};

TEST_P(KillDuring, EveryCommitIsAStateThePlayerSaw) {
    killDuring(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Moments, KillDuring, testing::ValuesIn(killScenarios()),
                         [](const testing::TestParamInfo<Scenario>& info) {
                             std::string name;
                             bool wordStarts = true;
                             for (const char letter : info.param.name) {
                                 const bool isAlnum = std::isalnum(static_cast<unsigned char>(letter));
                                 if (isAlnum)
                                     name += wordStarts ? static_cast<char>(std::toupper(letter)) : letter;
                                 wordStarts = !isAlnum;
                             }
                             return name;
                         });

} // namespace
