// Memory over a long session.

#include "bench/LateGame.h"
#include "bench/ProcessUsage.h"
#include "core/Core.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

using namespace engine;

namespace bench {
namespace {

constexpr std::array kRound{SceneCode::Ranch, SceneCode::WorldMap, SceneCode::Battle, SceneCode::WorldMap};
constexpr int kSceneChanges = 100;

double heapKilobytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e3;
}

/// Draws the text of every menu, name and message that the scene holds, hidden or not.
void showEveryLabel(LateGame& game) {
    std::vector<Node*> hidden;
    director().runningScene()->visit([&](Node& node) {
        if (!node.isVisible())
            hidden.push_back(&node);
    });
    for (Node* node : hidden)
        node->setVisible(true);
    game.host().renderer().draw(game.host().runtime().prepareFrame());
    for (Node* node : hidden)
        node->setVisible(false);
}

/// Every round fights in the next area and mode, so that all the backdrops are drawn.
void changeScenes(LateGame& game, int count) {
    for (int change = 0; change < count; ++change) {
        g_GData->m_nArea = change / std::ssize(kRound) % kAreaCount;
        g_GData->m_nMode = g_GData->m_nArea % kModeCount;
        game.changeScene(kRound[change % kRound.size()]);
        game.show();
        showEveryLabel(game);
    }
}

/// Growth counts from when every scene and area has been seen once, to the same scene a hundred changes later.
void memory(benchmark::State& state) {
    const ProcessUsage usage(getpid());
    malloc_trim(0);
    usage.forgetPeak();
    LateGame game({.language = static_cast<int>(state.range())});
    game.changeScene(SceneCode::Intro);
    game.show();
    changeScenes(game, kAreaCount * std::ssize(kRound));

    const double heap = heapKilobytes();
    const double resident = usage.residentMegabytes();
    for (auto _ : state)
        changeScenes(game, kSceneChanges);
    state.counters["heap_growth_kB"] = heapKilobytes() - heap;
    state.counters["resident_growth_MB"] = usage.residentMegabytes() - resident;
    state.counters["peak_MB"] = usage.peakMegabytes();
}

BENCHMARK(memory)
    ->ArgName("english")
    ->Arg(Language::Korean)
    ->Arg(Language::English)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
} // namespace bench
