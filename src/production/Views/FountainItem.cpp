#include "production/Views/FountainItem.h"

#include "core/RandomSource.h"
#include "platform/engine/GameObject.h"

namespace {

// The looks draw from their own source: a flight's scatter never moves the game's own draws.
RandomSource& ItemLookRandom() {
    static RandomSource random;
    return random;
}
}  // namespace

void FountainItem::SetIcon(const std::string& icon) {
    m_Icon = icon;
    Randomize();
}

void FountainItem::Randomize() {
    RandomSource& random = ItemLookRandom();
    if (!m_Icon.empty() || sprites_pool.empty()) selected_sprite = m_Icon;
    else selected_sprite = sprites_pool[static_cast<std::size_t>(random.Range(0, static_cast<int>(sprites_pool.size())))];
    selected_scale = random.Range(min_scale, max_scale);
    if (engine::GameObject* object = GetGameObject()) object->localScale = {selected_scale, selected_scale, selected_scale};
    for (auto& sprite : m_Sprites)
        if (auto* renderer = sprite.Get()) renderer->sprite = selected_sprite;
}

void FountainItem::Fly(std::vector<engine::Vector3> path, float duration, tween::Ease ease, std::function<void()> onEnd) {
    StopFlight();
    engine::GameObject* object = GetGameObject();
    if (!object || path.empty()) return;
    object->SetPosition(path.front());
    std::vector<engine::Vector3> waypoints(path.begin() + 1, path.end());
    if (waypoints.empty()) waypoints.push_back(path.front());
    // A cubic Bezier path takes its points in threes after the start; another count flies straight.
    const tween::PathType type = waypoints.size() % 3 == 0 ? tween::PathType::CubicBezier : tween::PathType::Linear;
    engine::Ref<engine::GameObject> target(object);
    m_Tween = tween::Tween::Path([target] { return target ? target->GetPosition() : engine::Vector3{}; },
                                 [target](engine::Vector3 p) {
                                     if (target) target->SetPosition(p);
                                 },
                                 std::move(waypoints), duration, type, 10)
                  ->SetEase(ease)
                  ->SetTarget(object)
                  ->OnComplete([this, onEnd = std::move(onEnd)] {
                      m_Tween.reset();
                      if (onEnd) onEnd();
                  });
}

void FountainItem::StopFlight() {
    if (m_Tween) {
        auto running = std::move(m_Tween);
        running->Kill(false);
    }
}

void FountainItem::CompleteFlight() {
    if (m_Tween) {
        auto running = m_Tween;
        running->Complete();
        if (m_Tween == running) m_Tween.reset();
    }
}

void FountainItem::Kill() {
    StopFlight();
    if (ReturnInPool) ReturnInPool();
}

void FountainItem::OnCloned(const engine::CloneMap& map) {
    // A copy flies on its own and is given back by its own pool.
    m_Tween.reset();
    ReturnInPool = nullptr;
    for (auto& sprite : m_Sprites) map.Remap(sprite);
}
