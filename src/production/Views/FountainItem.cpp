#include "production/Views/FountainItem.h"

#include <array>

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
    // Most draws keep the fountain's icon: the text is copied only when it changes.
    if (!m_Icon.empty() || sprites_pool.empty()) {
        if (selected_sprite != m_Icon) selected_sprite = m_Icon;
    } else {
        selected_sprite = sprites_pool[static_cast<std::size_t>(random.Range(0, static_cast<int>(sprites_pool.size())))];
    }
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

void FountainItem::FlyHidden(const std::string& icon, const FlightPath& path, float duration, tween::Ease ease,
                             std::shared_ptr<FountainFlights>& flights, std::function<void()> onEnd) {
    engine::GameObject* object = GetGameObject();
    if (!object || path.Empty()) return;
    // Shown now, the piece would be enabled (and draw a look) where its parent is shown; the
    // icon then draws the look it keeps.
    const engine::GameObject* parent = object->GetParent();
    const bool enabling = !object->ActiveSelf() && IsEnabled() && (!parent || parent->ActiveInHierarchy());
    if (enabling) DrawLook();
    if (m_Icon != icon) m_Icon = icon;
    DrawLook();
    Fly(path, duration, ease, flights, std::move(onEnd));
    if (!m_Flights) return;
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

void FountainItem::Fly(const FlightPath& path, float duration, tween::Ease ease, std::shared_ptr<FountainFlights>& flights,
                       std::function<void()> onEnd) {
    StopFlight();
    engine::GameObject* object = GetGameObject();
    if (!object || path.Empty()) return;
    object->SetPosition(path.points[0]);
    // The path is laid from where the piece is at its first step; a lone point is flown to.
    m_Waypoints = {};
    for (std::size_t i = path.count > 1 ? 1 : 0; i < path.count; ++i) m_Waypoints.Add(path.points[i]);
    // A cubic Bezier path takes its points in threes after the start; another count flies straight.
    m_PathType = m_Waypoints.count % 3 == 0 ? tween::PathType::CubicBezier : tween::PathType::Linear;
    m_FlightStarted = false;
    m_OnEnd = std::move(onEnd);
    if (!flights || !flights->Takes(duration, ease)) flights = FountainFlights::Make(duration, ease);
    m_Slot = flights->Join(*this);
    m_Flights = flights;
}

void FountainItem::StepFlight(float eased) {
    engine::GameObject* object = GetGameObject();
    if (!m_FlightStarted) {
        m_FlightStarted = true;
        // A hidden piece shows itself where its flight starts.
        Show();
        std::array<engine::Vector3, FlightPath::kMaxPoints + 1> points{};
        points[0] = object->GetPosition();
        for (std::size_t i = 0; i < m_Waypoints.count; ++i) points[i + 1] = m_Waypoints.points[i];
        m_Path.Assign(points.data(), m_Waypoints.count + 1, m_PathType, 10);
    }
    object->SetPosition(m_Path.At(eased));
}

void FountainItem::Land() {
    m_Flights.reset();
    // Taken first: landing may send this piece on its next flight.
    std::function<void()> landed = std::move(m_OnEnd);
    m_OnEnd = nullptr;
    if (landed) landed();
}

void FountainItem::StopFlight() {
    if (m_Flights) {
        auto flights = std::move(m_Flights);
        m_Flights.reset();
        flights->Drop(m_Slot);
    }
    m_OnEnd = nullptr;
    m_Hidden = false;
    m_EnablingDrawn = false;
}

void FountainItem::CompleteFlight() {
    if (m_Flights) {
        auto flights = m_Flights;
        flights->Finish(m_Slot);
        if (m_Flights == flights) m_Flights.reset();
    }
}

void FountainItem::Kill() {
    StopFlight();
    if (ReturnInPool) ReturnInPool();
}

void FountainItem::OnCloned(const engine::CloneMap& map) {
    // A copy flies on its own and is given back by its own pool.
    m_Flights.reset();
    m_FlightStarted = false;
    m_OnEnd = nullptr;
    m_Hidden = false;
    m_EnablingDrawn = false;
    ReturnInPool = nullptr;
    for (auto& sprite : m_Sprites) map.Remap(sprite);
}
