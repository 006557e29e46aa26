// The pauses that a player could notice: building a scene, and saving.

#include "bench/LateGame.h"
#include "bench/Timing.h"
#include "common/SqliteStore.h"
#include "core/Core.h"
#include "ranch/RanchSave.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace bench {
namespace {

/// Up to and including the first draw list. The first build also rasterises its glyphs and unpacks
/// its backdrop.
void buildScene(benchmark::State& state, SceneCode scene) {
    LateGame game({.language = static_cast<int>(state.range())});
    std::vector<double> times;
    for (auto _ : state) {
        times.push_back(secondsFor([&] {
            game.enter(scene);
            game.advance();
        }));
        state.SetIterationTime(times.back());
    }
    state.counters["first_ms"] = times.front() * 1e3;
    state.counters["worst_ms"] = quantile(times, 1) * 1e3;
}

/// The worst case: the first creature has left, so that every place in the list changes.
void flushRanch(benchmark::State& state) {
    const TempFolder folder;
    platform::SqliteStore save(folder.path(),
                               [](const platform::SaveNotice& notice) { throw std::runtime_error(notice.text()); });
    const LateGame game({.store = &save});
    std::vector<int> ids = loadRanchIds();
    std::vector<double> times;
    for (auto _ : state) {
        std::ranges::rotate(ids, ids.begin() + 1);
        times.push_back(secondsFor([&] {
            saveRanchIds(ids);
            save.flush();
        }));
        state.SetIterationTime(times.back());
    }
    state.counters["p99_ms"] = quantile(times, 0.99) * 1e3;
    state.counters["worst_ms"] = quantile(times, 1) * 1e3;
}

void perLanguage(benchmark::internal::Benchmark* run) {
    run->ArgName("english")->Arg(Language::Korean)->Arg(Language::English);
    run->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(buildScene, title, SceneCode::Title)->Apply(perLanguage);
BENCHMARK_CAPTURE(buildScene, intro, SceneCode::Intro)->Apply(perLanguage);
BENCHMARK_CAPTURE(buildScene, ranch, SceneCode::Ranch)->Apply(perLanguage);
BENCHMARK_CAPTURE(buildScene, map, SceneCode::WorldMap)->Apply(perLanguage);
BENCHMARK_CAPTURE(buildScene, battle, SceneCode::Battle)->Apply(perLanguage);
// Enough flushes for SQLite to move its log into the file a few times.
BENCHMARK(flushRanch)->Iterations(2000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
