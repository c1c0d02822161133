#pragma once
// A path through points, walked at constant speed: straight segments, a Catmull-Rom curve
// through the points, or cubic Bézier segments.
#include <vector>

#include "platform/engine/Math.h"

namespace tween {

enum class PathType { Linear, CatmullRom, CubicBezier };

class TweenPath {
public:
    TweenPath() = default;
    // `points` starts with the start point. For a cubic Bézier path the points after the
    // start come in threes: segment end, control point near the segment's start, control
    // point near its end. `resolution` is the number of samples per curved segment.
    TweenPath(std::vector<engine::Vector3> points, PathType type, int resolution);
    // The same as a new path through `count` points, in the storage this one holds already: a
    // path walked again and again (a pooled piece's flights) asks nothing of the heap once grown.
    void Assign(const engine::Vector3* points, std::size_t count, PathType type, int resolution);

    // The point at a share (0..1) of the path's length.
    engine::Vector3 At(float share) const;
    float Length() const { return m_Length; }
    const std::vector<engine::Vector3>& Points() const { return m_Points; }
    PathType Type() const { return m_Type; }

private:
    void Build(int resolution);
    engine::Vector3 Segment(int index, float u) const;
    int SegmentCount() const;

    struct Sample {
        int segment;
        float u;
        float distance;
    };
    std::vector<engine::Vector3> m_Points;
    PathType m_Type = PathType::Linear;
    std::vector<Sample> m_Samples;
    float m_Length = 0;
};

}  // namespace tween
