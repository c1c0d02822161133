#pragma once
// An on/off switch: a tap slides the knob to the other half, and the new state is reported
// once the knob arrives.
#include <string>

#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiEvent.h"

enum class SwitchSliderState { Off = 0, On = 1 };

class SliderToogle final : public engine::Component {
public:
    ENGINE_CLONEABLE(SliderToogle)
    SliderToogle() = default;
    SliderToogle(const SliderToogle& other);

    static constexpr float kSwitchSeconds = 0.4f;

    ui::UiEvent<bool> onValueChange;

    // ---- set in the scene ----
    engine::Ref<ui::Button> swithbutton;
    engine::Ref<ui::Image> background;
    engine::Ref<ui::Image> toogle;
    ui::Color activeColor{0.35f, 0.8f, 0.3f, 1};
    ui::Color disactiveColor{0.55f, 0.55f, 0.6f, 1};
    std::string activeSprite;
    std::string disactiveSprite;

    // Binds the button's tap to the animated switch.
    void Init();
    // Sets the state at once, without the event.
    void SetToogle(bool isOn);
    bool IsOn() const { return switchSliderState == SwitchSliderState::On; }
    SwitchSliderState State() const { return switchSliderState; }

protected:
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void Switch();
    void ApplyLook();

    SwitchSliderState switchSliderState = SwitchSliderState::Off;
    tween::TweenPtr tween;
    bool m_Bound = false;
};
