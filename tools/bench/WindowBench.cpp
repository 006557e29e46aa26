// The real program in a window: its memory with sound and all, and what it uses while minimised.

#include "bench/LateGame.h"
#include "bench/ProcessUsage.h"
#include "bench/Timing.h"
#include "common/SqliteStore.h"
#include "core/SaveKey.h"
#include "support/VirtualDisplay.h"

#include <benchmark/benchmark.h>

#include <thread>

using namespace platform;
using namespace std::chrono_literals;

namespace bench {
namespace {

void writeLateSave(const TempFolder& folder) {
    SqliteStore save(folder.path(), [](const SaveNotice& notice) { throw std::runtime_error(notice.text()); });
    const LateGame game({.language = Language::Korean, .store = &save});
}

/// The ranch notes the time when it first opens.
bool hasSeenRanch(const TempFolder& folder) {
    const std::string key = std::to_string(static_cast<int>(SaveKey::LastEventTime));
    return SaveFile(folder / "save.db").read().at(key) != StoreValue(0);
}

double percentOfACore(const ProcessUsage& usage, std::chrono::seconds time) {
    const double before = usage.processorSeconds();
    const double seconds = secondsFor([time] { std::this_thread::sleep_for(time); });
    return (usage.processorSeconds() - before) / seconds * 100;
}

void realWindow(benchmark::State& state) {
    const TempFolder saves;
    writeLateSave(saves);
    const VirtualDisplay display;
    Process::Words environment = display.environment();
    environment.push_back("SDL_AUDIODRIVER=dummy");
    const Process game({Process::built("pebblekin"), "--save-dir", saves.path()}, environment);
    const ProcessUsage usage(game.id());

    const std::string window = display.gameWindow();
    const bool reachedRanch = eventually([&] {
        display.xdotool("mousemove --window " + window + " 2 360 click 1 sleep 0.5");
        return hasSeenRanch(saves);
    });
    if (!reachedRanch)
        return state.SkipWithError("The game never left its title.");
    std::this_thread::sleep_for(3s);

    // With no window manager, this is what minimising does to a window.
    display.xdotool("windowunmap --sync " + window);
    std::this_thread::sleep_for(1s);
    for (auto _ : state)
        state.counters["minimised_cpu_percent"] = percentOfACore(usage, 10s);
    state.counters["peak_MB"] = usage.peakMegabytes();
}

BENCHMARK(realWindow)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace bench
