/*
 * Moves a point by setting it to the path's position for the current elapsed time. Startup builds
 * the path from the getter's value and the waypoints; Advance turns elapsed time into loop, eased
 * progress and point, calls the setter, then reports the update and the loops crossed.
 */
#include "platform/tween/PathTweener.h"

namespace tween {

using engine::Vector3;

PathTweener::PathTweener(std::function<Vector3()> getter, std::function<void(Vector3)> setter, std::vector<Vector3> waypoints,
                         float duration, PathType type, int resolution)
    : m_Getter(std::move(getter)), m_Setter(std::move(setter)), m_Waypoints(std::move(waypoints)), m_Type(type), m_Resolution(resolution) {
    m_Duration = duration > 0 ? duration : 0;
}

void PathTweener::Startup() {
    // Startup runs once a tween: the waypoints become the path's points, in their own storage
    // (a caller that leaves room for the start point saves the copy).
    std::vector<Vector3> points = std::move(m_Waypoints);
    // The start point is read once and stays in the path, so later loops and a restart begin from
    // it again.
    points.insert(points.begin(), m_Getter ? m_Getter() : Vector3{});
    m_Path = TweenPath(std::move(points), m_Type, m_Resolution);
}

void PathTweener::Advance(double prevE, double newE) {
    std::int64_t loop = 0;
    float eased = 0;
    if (newE >= m_Delay) {
        auto [l, pos] = PositionAt(newE);
        loop = l;
        double local = IsBackwardLoop(loop) ? m_Duration - pos : pos;
        eased = m_Duration > 0 ? EaseAt(static_cast<float>(local / m_Duration)) : (IsBackwardLoop(loop) ? 0.0f : 1.0f);
    }
    Vector3 p = m_Path.At(eased);
    // Each loop goes on where the last one ended: a path from x = 0 to x = 5 is shifted by 10 in
    // loop 2.
    if (m_LoopType == LoopType::Incremental && loop > 0) p = p + (m_Path.At(1.0f) - m_Path.At(0.0f)) * static_cast<float>(loop);
    if (m_Setter) m_Setter(p);
    // The setter is the caller's code and may have killed the tween.
    if (m_Killed) return;
    Fire(m_OnUpdate);
    std::int64_t crossed = LoopsDoneAt(newE) - LoopsDoneAt(prevE);
    for (std::int64_t i = 0; i < crossed && !m_Killed; ++i) Fire(m_OnStepComplete);
}

void PathTweener::Rewind() {
    if (m_StartupDone && m_Setter) m_Setter(m_Path.At(0.0f));
}

void PathTweener::OnKilled() {
    m_Getter = nullptr;
    m_Setter = nullptr;
}

}  // namespace tween
