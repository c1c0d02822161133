#pragma once
// The seat of a line that has no manager yet; a tap on it raises OnClick.
#include "core/CustomEventTrigger.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

class EmptyManager final : public engine::Component {
public:
    engine::Event<> OnClick;
    // Set in the scene: the tap area.
    engine::Ref<Utility::UIElements::CustomEventTrigger> click_catcher;

    // Shows or hides the seat.
    void SetActive(bool active);

protected:
    void Start() override;

private:
    bool m_Bound = false;
};
