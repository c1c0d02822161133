#pragma once
// One line of the settings window: a name and its on/off switch. The switch's knob says
// "ON" on the green right half, "OFF" on the grey left half.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"
#include "ui/Widgets/SliderToogle.h"

class LineSetting final : public engine::Component {
public:
    engine::Ref<::SliderToogle> sliderToogle;
    engine::Ref<ui::Text> stateText;
    std::string onText = "ON";
    std::string offText = "OFF";

    ::SliderToogle* SliderToogle() const { return sliderToogle.Get(); }
    void Init() {
        if (sliderToogle) sliderToogle->Init();
        Refresh();
    }
    // Without raising the switch's change event.
    void SetToogles(bool isOn) {
        if (sliderToogle) sliderToogle->SetToogle(isOn);
        Refresh();
    }
    bool IsOn() const { return sliderToogle && sliderToogle->IsOn(); }

protected:
    void Update() override { Refresh(); }

private:
    void Refresh() {
        if (stateText) stateText->SetText(IsOn() ? onText : offText);
    }
};
