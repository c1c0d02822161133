#pragma once
// Raises OnClick when its object is tapped, whatever takes the tap there: a smart button, an
// event trigger or a plain button (the first of these on the object).
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

class TutorialClickCatcher final : public engine::Component {
public:
    engine::Event<> OnClick;

protected:
    void Awake() override;

private:
    engine::Subscription m_Click;
};
