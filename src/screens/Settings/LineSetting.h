#pragma once
// One line of the settings window: a name and its on/off switch. The switch's track turns
// green with "ON" while it is on, grey with "OFF" while it is off.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

class LineSetting final : public engine::Component {
public:
    engine::Ref<ui::Toggle> sliderToogle;
    engine::Ref<ui::Image> track;
    engine::Ref<ui::Text> stateText;
    std::string onSprite = "button_green";
    std::string offSprite = "button_grey";
    std::string onText = "ON";
    std::string offText = "OFF";

    ui::Toggle* SliderToogle() const { return sliderToogle.Get(); }
    void Init() { Refresh(); }
    // Without raising the switch's change event.
    void SetToogles(bool isOn) {
        if (sliderToogle) sliderToogle->SetIsOnWithoutNotify(isOn);
        Refresh();
    }
    bool IsOn() const { return sliderToogle && sliderToogle->IsOn(); }

protected:
    void Update() override { Refresh(); }

private:
    void Refresh() {
        const bool on = IsOn();
        if (track) track->sprite = on ? onSprite : offSprite;
        if (stateText) stateText->SetText(on ? onText : offText);
    }
};
