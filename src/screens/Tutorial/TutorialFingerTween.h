#pragma once
// The finger of a tutorial arrow: it taps in small strokes, tilting as it presses, while two
// rings spread from the tip; then it rests two seconds and starts again.
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Tutorial {

class TutorialFingerTween final : public engine::Component {
public:
    static constexpr float kRest = 2.0f;
    // Where the fingertip rests, from the target's centre.
    static constexpr ui::Vector2 kTipAtRest{90, -90};

    void PlayAnimation();
    void StopAnimation();
    void RestartAnimation();
    std::shared_ptr<tween::Sequence> BuildMoveFingerTween(float duration);
    std::shared_ptr<tween::Sequence> BuildCircleWaveTween(ui::Image* circle);
    bool IsPlaying() const { return m_Tween && m_Tween->IsPlaying(); }

    ui::RectTransform* m_Finger = nullptr;
    ui::Image* m_FingerImage = nullptr;
    std::vector<ui::Image*> m_Circles;

protected:
    void OnDestroy() override { StopAnimation(); }

private:
    std::shared_ptr<tween::Sequence> m_Tween;
};

}  // namespace Tutorial
