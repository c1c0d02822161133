// The engine's own cost per frame: 1,000 components with an empty Update.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/engine/Engine.h"

namespace {
class Empty final : public engine::Component {
protected:
    void Update() override {}
};

void BM_FrameOf1000EmptyComponents(benchmark::State& state) {
    auto clock = std::make_shared<engine::ManualClock>();
    auto& e = engine::Engine::Get();
    e.Reset(clock);
    for (int i = 0; i < 1000; ++i) engine::GameObject::Create("c")->AddComponent<Empty>();
    e.RunFrame();
    for (auto _ : state) {
        clock->Advance(1.0 / 60.0);
        e.RunFrame();
    }
    e.Reset(clock);
}
BENCHMARK(BM_FrameOf1000EmptyComponents);
}  // namespace
