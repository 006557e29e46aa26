// What a frame costs, on a full ranch and in a master battle.

#include "battle/BattleScene.h"
#include "bench/Allocations.h"
#include "bench/BareLoop.h"
#include "bench/LateGame.h"
#include "bench/Timing.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

using namespace engine;

namespace bench {
namespace {

/// Twice this is short of the ranch's first random event.
constexpr int kMeasuredFrames = 120 * kSecond;
constexpr int kDrawnFrames = 10 * kSecond;

/// Keeps a scene going for as long as it is measured: a battle that ends starts again.
class Stage {
public:
    Stage(SceneCode scene, int creatures) : m_game({.creatures = creatures}), m_scene(scene) { start(); }

    LateGame& game() { return m_game; }

    void keepGoing() {
        if (m_scene == SceneCode::Battle && runningLayer<BattleScene>().m_bResult)
            start();
    }

    /// A glyph is rasterised when it is first shown, such as each digit of the battle's clock.
    void warmUp() {
        for (int frame = 0; frame < kMeasuredFrames; ++frame) {
            keepGoing();
            m_game.advance();
        }
    }

private:
    void start() {
        m_game.enter(m_scene);
        m_game.advance(2 * kSecond);
    }

    LateGame m_game;
    SceneCode m_scene;
};

void measureSteps(benchmark::State& state, SceneCode scene, int creatures) {
    Stage stage(scene, creatures);
    stage.warmUp();
    std::vector<double> times;
    std::size_t drawCalls = 0;
    std::size_t quads = 0;
    double idleFrames = 0;
    double idleAllocations = 0;
    for (auto _ : state) {
        stage.keepGoing();
        const DrawList* list = nullptr;
        double seconds = 0;
        std::size_t allocations = 0;
        const bool idle = stage.game().isIdleDuring([&] {
            allocations = allocationsIn([&] { seconds = secondsFor([&] { list = &stage.game().advance(); }); });
        });
        state.SetIterationTime(seconds);
        times.push_back(seconds);
        drawCalls = std::max(drawCalls, list->batches().size());
        quads = std::max(quads, list->quads().size());
        if (idle) {
            ++idleFrames;
            idleAllocations += static_cast<double>(allocations);
        }
    }
    state.counters["p99_us"] = quantile(times, 0.99) * 1e6;
    state.counters["draw_calls"] = static_cast<double>(drawCalls);
    state.counters["quads"] = static_cast<double>(quads);
    state.counters["idle_frames"] = idleFrames;
    state.counters["idle_allocations"] = idleAllocations;
}

void ranchStep(benchmark::State& state) {
    measureSteps(state, SceneCode::Ranch, static_cast<int>(state.range()));
}

void battleStep(benchmark::State& state) {
    measureSteps(state, SceneCode::Battle, kFullRanch);
}

/// The game and the bare loop take turns, so that whatever else the machine does hits both alike.
void wholeFrame(benchmark::State& state, SceneCode scene) {
    Stage stage(scene, kFullRanch);
    BareLoop bare(kWindow);
    std::vector<double> gameTimes;
    std::vector<double> bareTimes;
    for (auto _ : state) {
        stage.keepGoing();
        gameTimes.push_back(secondsFor([&] { stage.game().show(); }));
        bareTimes.push_back(bare.draw(stage.game().host().runtime().prepareFrame()));
        state.SetIterationTime(gameTimes.back());
    }
    state.counters["median_ms"] = quantile(gameTimes, 0.5) * 1e3;
    state.counters["bare_median_ms"] = quantile(bareTimes, 0.5) * 1e3;
    state.counters["ratio"] = quantile(gameTimes, 0.5) / quantile(bareTimes, 0.5);
    state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

void perStep(benchmark::internal::Benchmark* run) {
    run->Iterations(kMeasuredFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);
}

void perDrawnFrame(benchmark::internal::Benchmark* run) {
    run->Iterations(kDrawnFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
}

// More creatures than a ranch can hold show the trend.
BENCHMARK(ranchStep)->Apply(perStep)->Arg(0)->Arg(30)->Arg(60)->Arg(kFullRanch)->Arg(242)->Arg(484);
BENCHMARK(battleStep)->Apply(perStep);
BENCHMARK_CAPTURE(wholeFrame, ranch, SceneCode::Ranch)->Apply(perDrawnFrame);
BENCHMARK_CAPTURE(wholeFrame, battle, SceneCode::Battle)->Apply(perDrawnFrame);

} // namespace
} // namespace bench
