#pragma once
// The lock over a HUD button whose content is not open yet. While it shows, its cover takes
// every tap meant for the button, and a tap shakes the lock so that the player sees why
// nothing opened.
#include "platform/engine/Component.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"

namespace Tutorial {

class LockBadge final : public engine::Component, public ui::IPointerDownHandler, public ui::IPointerClickHandler {
public:
    static constexpr float kShakeSeconds = 0.35f;

    void OnPointerDown(ui::PointerEventData&) override {}
    void OnPointerClick(ui::PointerEventData&) override { m_ShakeLeft = kShakeSeconds; }
    bool IsShaking() const { return m_ShakeLeft > 0; }

    engine::GameObject* m_Lock = nullptr;

protected:
    void Update() override;
    void OnDisable() override;

private:
    float m_ShakeLeft = 0;
};

}  // namespace Tutorial
