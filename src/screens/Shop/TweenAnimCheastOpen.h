#pragma once
// The chest of the opening window: it squeezes, bursts open with a turning shine behind it,
// and when the window closes it shrinks away downwards. Sprites 1 and 2 of the chest's config
// are its opening and open pictures.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "progression/Cards/CheastConfig.h"

class TweenAnimCheastOpen final : public engine::Component {
public:
    engine::Event<> OnOpen;
    engine::Event<> OnHide;
    engine::Event<> OnStartHide;

    // ---- set in the scene ----
    engine::Vector2 default_pos{};
    engine::Ref<ui::Image> img;
    engine::Ref<ui::Image> shine;
    float shrink_scale = 0.7f;
    float shrink_time = 0.18f;
    float jump_height = 30;
    float jump_time = 0.3f;
    float small_x_scale = 0.4f;
    float small_y_scale = 0.2f;
    float small_distance = -160;
    float small_time = 0.3f;
    float jump_power = 40;

    CheastConfig Config;

    // Squeeze, open and hop to `target` (the image's local position); the sequence plays.
    std::shared_ptr<tween::Sequence> PlayOpen(engine::Vector2 target);
    // Shrinks and fades the chest away; OnHide at its end.
    std::shared_ptr<tween::Sequence> PlayHide();
    // The shine turning back and forth for as long as the chest is shown.
    void ShineTween();
    // Back to the closed picture, the shine put away.
    void CloseChest();
    // Seconds PlayOpen takes.
    float OpenDuration() const { return 2 * shrink_time; }

protected:
    void OnDestroy() override { Stop(); }

private:
    void Stop();
    void Reset();

    std::shared_ptr<tween::Sequence> m_Sequence;
    tween::TweenPtr m_ShineTween;
    std::shared_ptr<tween::Sequence> m_CloseSequence;
};
