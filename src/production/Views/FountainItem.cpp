#include "production/Views/FountainItem.h"

#include "platform/engine/GameObject.h"

void FountainItem::SetIcon(const std::string& icon) {
    for (auto& sprite : m_Sprites)
        if (auto* renderer = sprite.Get()) renderer->sprite = icon;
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
