// Cost of one frame of the tween manager with 10,000 running tweens, and what a tween that
// lives for less than a frame asks of the heap.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "RatioReporter.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Tween.h"

// Every heap allocation of the program is counted, so a benchmark can tell how many its loop made.
namespace {
std::atomic<long long> g_Allocations{0};
}  // namespace

// GCC takes the malloc and free inside the replacements for a mismatched pair.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t bytes) {
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(bytes ? bytes : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

constexpr int kTweens = 10'000;

void Populate(std::vector<float>& values) {
    values.assign(kTweens, 0.0f);
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[i];
        // Long enough never to end while measured.
        tween::Tween::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 100.0f, 1.0e6f)->SetEase(tween::Ease::InOutSine);
    }
}

void BM_TweenManagerFrame(benchmark::State& state) {
    auto clock = std::make_shared<engine::ManualClock>();
    engine::Engine::Get().Reset(clock);
    std::vector<float> values;
    Populate(values);
    for (auto _ : state) {
        tween::TweenManager::Get().Update(1.0 / 60.0, 1.0 / 60.0);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
    engine::Engine::Get().Reset(clock);
}
BENCHMARK(BM_TweenManagerFrame);

// A tween made and killed in one frame, as a worker whose walk is cut short does: after the
// first frames have filled the pools, none of it should reach the heap.
void BM_TweenCreateAndKill(benchmark::State& state) {
    auto clock = std::make_shared<engine::ManualClock>();
    engine::Engine::Get().Reset(clock);
    float value = 0;
    auto frame = [&value] {
        auto t = tween::Tween::To<float>([&value] { return value; }, [&value](float x) { value = x; }, 1.0f, 0.5f);
        t->SetEase(tween::Ease::OutQuad)->OnComplete([&value] { value = 0; });
        t->Kill();
        tween::TweenManager::Get().Update(1.0 / 60.0, 1.0 / 60.0);
    };
    for (int i = 0; i < 100; ++i) frame();
    const long long before = g_Allocations.load();
    for (auto _ : state) frame();
    const long long allocations = g_Allocations.load() - before;
    state.counters["allocations_per_tween"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    engine::Engine::Get().Reset(clock);
}
BENCHMARK(BM_TweenCreateAndKill);

// The same through the whole engine frame (time, systems, routines, destruction).
void BM_EngineFrameWithTweens(benchmark::State& state) {
    auto clock = std::make_shared<engine::ManualClock>();
    engine::Engine::Get().Reset(clock);
    std::vector<float> values;
    Populate(values);
    for (auto _ : state) {
        engine::Engine::Get().RunFrames(1, 1.0 / 60.0);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
    engine::Engine::Get().Reset(clock);
}
BENCHMARK(BM_EngineFrameWithTweens);

// Tweens that end and are replaced all the time: a tenth of them end every frame.
void BM_TweenChurn(benchmark::State& state) {
    auto clock = std::make_shared<engine::ManualClock>();
    engine::Engine::Get().Reset(clock);
    std::vector<float> values(kTweens, 0.0f);
    std::function<void(int)> start = [&](int i) {
        float* v = &values[i];
        tween::Tween::To<float>([v] { return *v; }, [v](float x) { *v = x; }, *v + 1.0f, 10.0f / 60.0f)->OnComplete([&start, i] { start(i); });
    };
    for (int i = 0; i < kTweens; ++i) start(i);
    for (auto _ : state) {
        tween::TweenManager::Get().Update(1.0 / 60.0, 1.0 / 60.0);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
    engine::Engine::Get().Reset(clock);
}
BENCHMARK(BM_TweenChurn);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double frame = reporter.Seconds("BM_TweenManagerFrame");
    if (frame >= 0) std::printf("BM_TweenManagerFrame = %.1f ns a tween (goal: at most 25 ns)\n", frame * 1e9 / kTweens);
    benchmark::Shutdown();
    return 0;
}
