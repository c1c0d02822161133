/*
 * Turns a list of points into a table of samples, each pairing a place on the path with the
 * distance walked to reach it, so that equal shares of length give equal steps along the path.
 * Build fills the table whenever points are set, and At searches it by distance and hands the
 * segment and parameter it finds to Segment, which evaluates the actual shape. On curves the
 * distances are sums of straight chords, so a higher resolution brings the speed closer to
 * constant.
 */
#include "platform/tween/TweenPath.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace tween {

using engine::Vector3;

TweenPath::TweenPath(std::vector<Vector3> points, PathType type, int resolution) : m_Points(std::move(points)), m_Type(type) {
    Build(resolution);
}

// Samples and length must be reset first, because Build appends to the one and adds to the other.
// The source range must not lie inside this path's own points.
void TweenPath::Assign(const Vector3* points, std::size_t count, PathType type, int resolution) {
    m_Points.assign(points, points + count);
    m_Type = type;
    m_Samples.clear();
    m_Length = 0;
    Build(resolution);
}

void TweenPath::Build(int resolution) {
    // A valid count is 1 + 3n: 4 or 7 points pass, 6 fall back to straight lines.
    if (m_Type == PathType::CubicBezier && (m_Points.size() < 4 || (m_Points.size() - 1) % 3 != 0)) {
        engine::Debug::LogError("TweenPath >> a cubic Bezier path needs three points per segment; it is walked as straight lines");
        m_Type = PathType::Linear;
    }
    const int segments = SegmentCount();
    const int steps = m_Type == PathType::Linear ? 1 : std::max(1, resolution);
    Vector3 last = m_Points.empty() ? Vector3{} : m_Points.front();
    m_Samples.reserve(1 + static_cast<std::size_t>(segments) * static_cast<std::size_t>(steps));
    // This entry at distance 0 guarantees that At has a sample before the one it finds.
    m_Samples.push_back({0, 0.0f, 0.0f});
    for (int s = 0; s < segments; ++s) {
        for (int i = 1; i <= steps; ++i) {
            float u = static_cast<float>(i) / static_cast<float>(steps);
            Vector3 p = Segment(s, u);
            m_Length += (p - last).Length();
            last = p;
            m_Samples.push_back({s, u, m_Length});
        }
    }
}

int TweenPath::SegmentCount() const {
    if (m_Points.size() < 2) return 0;
    if (m_Type == PathType::CubicBezier) return static_cast<int>((m_Points.size() - 1) / 3);
    return static_cast<int>(m_Points.size() - 1);
}

Vector3 TweenPath::Segment(int index, float u) const {
    switch (m_Type) {
        case PathType::Linear: {
            const Vector3& a = m_Points[index];
            const Vector3& b = m_Points[index + 1];
            return a + (b - a) * u;
        }
        case PathType::CatmullRom: {
            const int last = static_cast<int>(m_Points.size()) - 1;
            const Vector3& p1 = m_Points[index];
            const Vector3& p2 = m_Points[index + 1];
            // The ends mirror their neighbour, so the curve leaves and arrives straight.
            const Vector3 p0 = index > 0 ? m_Points[index - 1] : p1 * 2.0f - p2;
            const Vector3 p3 = index + 2 <= last ? m_Points[index + 2] : p2 * 2.0f - p1;
            const float u2 = u * u, u3 = u2 * u;
            return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 + (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) * 0.5f;
        }
        case PathType::CubicBezier: {
            // Segment 1 runs from point 1 to point 4, with control points 5 and 6.
            const Vector3& a = index == 0 ? m_Points[0] : m_Points[1 + 3 * (index - 1)];
            const Vector3& end = m_Points[1 + 3 * index];
            const Vector3& c1 = m_Points[2 + 3 * index];
            const Vector3& c2 = m_Points[3 + 3 * index];
            const float v = 1.0f - u;
            return a * (v * v * v) + c1 * (3.0f * v * v * u) + c2 * (3.0f * v * u * u) + end * (u * u * u);
        }
    }
    return {};
}

Vector3 TweenPath::At(float share) const {
    if (m_Points.empty()) return {};
    if (m_Length <= 0 || m_Samples.size() < 2) return m_Points.front();
    share = std::clamp(share, 0.0f, 1.0f);
    // A Bezier list ends with two control points, so the path's end is third from the back.
    if (share >= 1.0f) return m_Type == PathType::CubicBezier ? m_Points[m_Points.size() - 3] : m_Points.back();
    const float d = share * m_Length;
    // Finds the first sample strictly beyond d. With straight points at x = 0, 3 and 4, share 0.5
    // gives d = 2, between distances 0 and 3, so k = 2/3 and x = 2.
    auto it = std::upper_bound(m_Samples.begin(), m_Samples.end(), d, [](float v, const Sample& s) { return v < s.distance; });
    if (it == m_Samples.end()) return m_Type == PathType::CubicBezier ? m_Points[m_Points.size() - 3] : m_Points.back();
    const Sample& hi = *it;
    const Sample& lo = *(it - 1);
    const float span = hi.distance - lo.distance;
    const float k = span > 0 ? (d - lo.distance) / span : 0.0f;
    // The previous segment's last sample has u = 1, which is the same place as u = 0 here.
    const float loU = lo.segment == hi.segment ? lo.u : 0.0f;
    return Segment(hi.segment, loU + (hi.u - loU) * k);
}

}  // namespace tween
