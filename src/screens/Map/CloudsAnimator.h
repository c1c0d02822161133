#pragma once
// Drifting clouds: each flies from its start point to its end point, one after another, and
// once the last has arrived the flight starts over with fresh timings, until it is stopped.
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "core/RangeValue.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Sequence.h"
#include "production/Scenery/ICloudsAnimator.h"

namespace UI::Map {

class AnimatedCloud {
public:
    AnimatedCloud(engine::GameObject* cloud, engine::GameObject* pointFrom, engine::GameObject* pointTo)
        : m_Cloud(cloud), m_PointFrom(pointFrom), m_PointTo(pointTo) {}
    engine::GameObject* Cloud() const { return m_Cloud.Get(); }
    engine::GameObject* PointFrom() const { return m_PointFrom.Get(); }
    engine::GameObject* PointTo() const { return m_PointTo.Get(); }

private:
    engine::Ref<engine::GameObject> m_Cloud;
    engine::Ref<engine::GameObject> m_PointFrom;
    engine::Ref<engine::GameObject> m_PointTo;
};

class CloudsAnimator final : public ICloudsAnimator {
public:
    using Range = Utility::Datas::RangeValue<float>;

    CloudsAnimator(std::vector<AnimatedCloud> animatedClouds, Range duration, Range interval)
        : m_AnimatedClouds(std::move(animatedClouds)), m_Duration(duration), m_Interval(interval) {}
    ~CloudsAnimator() override { StopAnimation(); }

    // `isLocal`: the clouds fly in their parent's space to the end point's local position.
    void PlayAnimation(bool isLocal) override;
    void StopAnimation() override;
    bool IsPlaying() const { return m_Sequence != nullptr; }

private:
    float GetRandom(const Range& range);

    std::vector<AnimatedCloud> m_AnimatedClouds;
    Range m_Duration;
    Range m_Interval;
    std::shared_ptr<tween::Sequence> m_Sequence;
    std::optional<std::mt19937> m_Random;
};

}  // namespace UI::Map
