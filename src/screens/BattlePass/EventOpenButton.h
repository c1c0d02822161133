#pragma once
// A button that opens an event's window: its click raises OnClickButton, and it stays usable
// exactly while the event is open, the flag applied again every second while it lives.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"

class EventOpenButton final : public engine::Component {
public:
    static constexpr float m_ApplyPeriod = 1.0f;

    engine::Ref<ui::Button> button;
    engine::Event<> OnClickButton;

    void Init(bool IsOpen);

protected:
    void OnDestroy() override;

private:
    void Apply();

    bool m_IsOpen = false;
    tween::TweenPtr m_Repeat;
    engine::Subscription m_Click;
};
