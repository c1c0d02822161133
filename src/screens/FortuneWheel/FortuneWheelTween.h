#pragma once
// The spin of the wheel to the drawn slot, with its ticks and the shine that marks the result.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/services/ISoundPlayer.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"

namespace MetaGame::FortuneWheel {

class FortuneWheelTween final : public engine::Component {
public:
    // Each 10 degrees of travel take this long.
    static constexpr float m_SecondsPerTenDegrees = 0.035f;
    static constexpr float m_ShineDuration = 0.8f;
    static constexpr float m_TickDegrees = 30.0f;

    // ---- set in the scene ----
    engine::Ref<ui::Image> m_Glare;
    engine::Ref<engine::GameObject> m_GlareTransgorm;
    engine::Ref<ui::Image> m_Glow;
    // Kept for the scene's sake; the spin uses the fixed pace above.
    float m_TimeAtTenDegrees = 0.035f;

    // The sequence (not started) that turns the wheel object this component sits on once round
    // and on to `angle`; empty, with an error, without a sound player.
    std::shared_ptr<tween::Sequence> BuildTweenToAngle(float angle, services::ISoundPlayer* settingsController);
    std::shared_ptr<tween::Sequence> BuildShineTween(float duration);
};

}  // namespace MetaGame::FortuneWheel
