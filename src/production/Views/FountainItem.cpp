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
    // The path's own storage: the tween puts the start back in front, where there is room now.
    std::vector<engine::Vector3> waypoints = std::move(path);
    if (waypoints.size() > 1) waypoints.erase(waypoints.begin());
    // A cubic Bezier path takes its points in threes after the start; another count flies straight.
    const tween::PathType type = waypoints.size() % 3 == 0 ? tween::PathType::CubicBezier : tween::PathType::Linear;
    // The tween is bound to the piece's object and dies with it (and a piece that goes stops
    // its flight), so its callbacks may hold the piece itself: small enough to need no memory
    // of their own, where each flight of a fountain made four blocks.
    m_OnEnd = std::move(onEnd);
    m_Tween = tween::Tween::Path([this] { return GetGameObject()->GetPosition(); },
                                 [this](engine::Vector3 p) { GetGameObject()->SetPosition(p); },
                                 std::move(waypoints), duration, type, 10)
                  ->SetEase(ease)
                  ->SetTarget(object)
                  ->OnComplete([this] {
                      m_Tween.reset();
                      // Taken first: landing may send this piece on its next flight.
                      std::function<void()> landed = std::move(m_OnEnd);
                      m_OnEnd = nullptr;
                      if (landed) landed();
                  });
}

void FountainItem::StopFlight() {
    if (m_Tween) {
        auto running = std::move(m_Tween);
        running->Kill(false);
    }
    m_OnEnd = nullptr;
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
    m_OnEnd = nullptr;
    ReturnInPool = nullptr;
    for (auto& sprite : m_Sprites) map.Remap(sprite);
}
