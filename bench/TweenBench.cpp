// Cost of one frame of the tween manager with 10,000 running tweens.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Tween.h"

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
