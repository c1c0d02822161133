#include "production/Views/FountainItem.h"

#include "core/RandomSource.h"
#include "platform/engine/GameObject.h"

// The looks draw from their own source: a flight's scatter never moves the game's own draws.
RandomSource& FountainItem::LookRandom() {
    static RandomSource random;
    return random;
}

void FountainItem::SetIcon(const std::string& icon) {
    m_Icon = icon;
    Randomize();
}

void FountainItem::Randomize() {
    DrawLook();
    ShowLook();
}

void FountainItem::DrawLook() {
    RandomSource& random = LookRandom();
    if (!m_Icon.empty() || sprites_pool.empty()) selected_sprite = m_Icon;
    else selected_sprite = sprites_pool[static_cast<std::size_t>(random.Range(0, static_cast<int>(sprites_pool.size())))];
    selected_scale = random.Range(min_scale, max_scale);
}

void FountainItem::ShowLook() {
    if (engine::GameObject* object = GetGameObject()) object->localScale = {selected_scale, selected_scale, selected_scale};
    for (auto& sprite : m_Sprites)
        if (auto* renderer = sprite.Get()) renderer->sprite = selected_sprite;
}

void FountainItem::OnEnable() {
    // A hidden piece drew this look when it was launched.
    if (m_EnablingDrawn) return;
    Randomize();
}

void FountainItem::FlyHidden(const std::string& icon, std::vector<engine::Vector3> path, float duration, tween::Ease ease,
                             std::function<void()> onEnd) {
    engine::GameObject* object = GetGameObject();
    if (!object || path.empty()) return;
    // Shown now, the piece would be enabled (and draw a look) where its parent is shown; the
    // icon then draws the look it keeps.
    const engine::GameObject* parent = object->GetParent();
    const bool enabling = !object->ActiveSelf() && IsEnabled() && (!parent || parent->ActiveInHierarchy());
    if (enabling) DrawLook();
    m_Icon = icon;
    DrawLook();
    Fly(std::move(path), duration, ease, std::move(onEnd));
    if (!m_Tween) return;
    m_Hidden = true;
    m_EnablingDrawn = enabling;
}

void FountainItem::Show() {
    if (!m_Hidden) return;
    m_Hidden = false;
    if (engine::GameObject* object = GetGameObject()) object->SetActive(true);
    // Enabled from now on by its parent's showing, as any shown piece, with a draw of its own.
    m_EnablingDrawn = false;
    ShowLook();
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
    // The first step reads where the piece starts; a hidden piece shows itself there.
    auto start = [this] {
        Show();
        return GetGameObject()->GetPosition();
    };
    m_Tween = tween::Tween::Path(start, [this](engine::Vector3 p) { GetGameObject()->SetPosition(p); }, std::move(waypoints), duration, type, 10)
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
    m_Hidden = false;
    m_EnablingDrawn = false;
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
    m_Hidden = false;
    m_EnablingDrawn = false;
    ReturnInPool = nullptr;
    for (auto& sprite : m_Sprites) map.Remap(sprite);
}
