// The engine's own cost per frame: 1,000 components with an empty Update; and a search of a
// scene by type over a few hundred component classes, as the game has.
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <vector>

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

class Sought : public engine::Component {};
template <int N>
class Kind final : public engine::Component {};
template <int... N>
void AddKinds(engine::GameObject* parent, std::integer_sequence<int, N...>) {
    (engine::GameObject::Create("k", parent)->AddComponent<Kind<N>>(), ...);
}

// 600 objects over 300 classes, two of them also holding what is sought, searched whole.
void BM_SearchOfAScene300Classes(benchmark::State& state) {
    auto clock = std::make_shared<engine::ManualClock>();
    auto& e = engine::Engine::Get();
    e.Reset(clock);
    auto* root = engine::GameObject::Create("root");
    AddKinds(root, std::make_integer_sequence<int, 300>{});
    root->GetChild(10)->AddComponent<Sought>();
    AddKinds(engine::GameObject::Create("more", root), std::make_integer_sequence<int, 300>{});
    root->GetChild(200)->AddComponent<Sought>();
    std::vector<Sought*> found;
    for (auto _ : state) {
        found.clear();
        root->GetComponentsInChildren(found);
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["found"] = static_cast<double>(found.size());
    e.Reset(clock);
}
BENCHMARK(BM_SearchOfAScene300Classes);
}  // namespace
