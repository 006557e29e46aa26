/*
 * Runs the game headless as a command-line program. The arguments become a HeadlessOptions, the
 * save folder becomes a store, and a HeadlessHost joins the two and launches the game; only then
 * does a DriveSession take commands from standard input. Standard output carries the answers, so
 * save notices go to standard error.
 */
#include "common/CommandLine.h"
#include "common/SqliteStore.h"
#include "core/GameApplication.h"
#include "drive/DriveSession.h"

#include <iostream>

using namespace platform;

namespace {

constexpr std::string_view kUsage =
    R"(Usage: pebblekin-drive --save-dir DIR [--seed N] [--time UNIX_SECONDS] [--language ko|en]
                       [--video watched|skipped|none]

Runs the game with no display and no waiting. Reads a command a line and answers each with a line of
JSON. Points are design coordinates: 1920 x 1080, from the bottom left.

  step N                    run N frames; the wall clock advances with them
  down|move|up X Y [ID]     a touch
  cancel [ID]               cancel a touch
  back                      the back key
  background, foreground    leave and return
  clock SECONDS             shift the wall clock, forwards or back
  nodes                     the scene type and every visible sprite and label, in draw order
  events                    what the game asked of the host since the last call
  shot FILE                 the frame as a 1920 x 1080 PNG
)";

/// Far enough from the ends of 64 bits that no run of shifts reaches them.
constexpr std::int64_t kFarthestTime = 1'000'000'000'000;

// Matches the whole name exactly, so "KO" doesn't pick "ko". An empty result means that no choice
// fits.
template <class T>
std::optional<T> pick(std::string_view name, std::initializer_list<std::pair<std::string_view, T>> choices) {
    for (const auto& [choice, value] : choices) {
        if (choice == name)
            return value;
    }
    return std::nullopt;
}

HeadlessOptions readOptions(const CommandLine& line) {
    // An option that wasn't given keeps the default from HeadlessOptions. Otherwise parse must
    // return an optional, and an empty one is reported as a UsageError.
    const auto read = [&line](const std::string& name, auto& option, auto parse) {
        if (const auto text = line.value(name)) {
            const auto value = parse(*text);
            if (!value)
                throw UsageError("The option " + name + " can't be " + *text + ".");
            option = *value;
        }
    };

    HeadlessOptions options{.echoLog = true};
    read("--seed", options.seed, parseNumber<std::uint32_t>);
    read("--time", options.unixSeconds, [](std::string_view text) {
        const auto time = parseNumber<std::int64_t>(text);
        // An empty optional compares as less than any number, so text that didn't parse fails the
        // first test and needs no check of its own. A time of 2000000000000 fails the second.
        return time >= -kFarthestTime && time <= kFarthestTime ? time : std::nullopt;
    });
    read("--language", options.deviceLanguage, [](std::string_view text) {
        return pick<int>(text, {{"ko", Language::Korean}, {"en", Language::English}});
    });
    read("--video", options.video, [](std::string_view text) {
        using enum VideoOutcome;
        // None is a value like the others: the optional that holds it isn't empty, so "none" is
        // accepted while an unknown word is refused.
        return pick<VideoOutcome>(text, {{"watched", Watched}, {"skipped", Skipped}, {"none", None}});
    });
    return options;
}

int drive(std::span<const char* const> arguments) {
    const CommandLine line(arguments, {"--help"}, {"--save-dir", "--seed", "--time", "--language", "--video"});
    // Answered before the options are read, so --help works without --save-dir.
    if (line.has("--help")) {
        std::cout << kUsage;
        return 0;
    }
    const HeadlessOptions options = readOptions(line);
    if (!line.has("--save-dir"))
        throw UsageError("The option --save-dir is required.");

    // Declared before the host that uses it, so that it is destroyed after the host.
    SqliteStore store(*line.value("--save-dir"), [](const SaveNotice& notice) { std::cerr << notice.text() << '\n'; });
    HeadlessHost host(store, options);
    if (!host.runtime().launch(std::make_unique<GameApplication>()))
        throw std::runtime_error("The game could not be launched.");
    DriveSession(host).run(std::cin, std::cout);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // The two pointers form a span that starts after the program's name, so drive sees only the
    // options.
    return runProgram("pebblekin-drive", kUsage, [&] { return drive({argv + 1, argv + argc}); });
}
