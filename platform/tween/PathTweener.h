#pragma once
// A tween that moves a point along a path (see TweenPath) from where the point is when
// the tween starts.
#include <functional>
#include <vector>

#include "platform/tween/Tween.h"
#include "platform/tween/TweenPath.h"

namespace tween {

class PathTweener final : public TweenChain<PathTweener> {
public:
    PathTweener(std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
                std::vector<engine::Vector3> waypoints, float duration, PathType type, int resolution);

    // Built when the tween starts.
    const TweenPath& Path() const { return m_Path; }

protected:
    void Startup() override;
    void Advance(double prevE, double newE) override;
    void Rewind() override;
    void OnKilled() override;

private:
    std::function<engine::Vector3()> m_Getter;
    std::function<void(engine::Vector3)> m_Setter;
    std::vector<engine::Vector3> m_Waypoints;
    PathType m_Type;
    int m_Resolution;
    TweenPath m_Path;
};

}  // namespace tween
