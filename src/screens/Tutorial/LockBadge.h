#pragma once
// The lock over a HUD button whose content is not open yet. While it shows, its cover takes
// every tap meant for the button: a tap shakes the lock and says on the HUD's toast what
// opens the content.
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"

namespace Tutorial {

class LockBadge final : public engine::Component, public ui::IPointerDownHandler, public ui::IPointerClickHandler {
public:
    static constexpr float kShakeSeconds = 0.35f;

    void OnPointerDown(ui::PointerEventData&) override {}
    void OnPointerClick(ui::PointerEventData&) override;
    bool IsShaking() const { return m_ShakeLeft > 0; }

    engine::GameObject* m_Lock = nullptr;
    // The text of what opens the content; none: the lock only shakes.
    std::string m_HintKey;

protected:
    void Update() override;
    void OnDisable() override;

private:
    float m_ShakeLeft = 0;
};

}  // namespace Tutorial
