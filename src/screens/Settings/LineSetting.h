#pragma once
// One line of the settings window: a name and its on/off switch.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Toggle.h"

class LineSetting final : public engine::Component {
public:
    engine::Ref<ui::Toggle> sliderToogle;

    ui::Toggle* SliderToogle() const { return sliderToogle.Get(); }
    void Init() {}
    // Without raising the switch's change event.
    void SetToogles(bool isOn) {
        if (sliderToogle) sliderToogle->SetIsOnWithoutNotify(isOn);
    }
    bool IsOn() const { return sliderToogle && sliderToogle->IsOn(); }
};
