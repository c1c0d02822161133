#pragma once
// A buy button and its offline twin: the buy button shows exactly while the store can be
// reached, the grey twin with its turning loading icon otherwise. The parts stay the window's
// own fields; this keeps what the swap needs between frames. A window either hands it the
// connection as it changes or lets it ask once a second.
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "screens/Common/ScreenHelpers.h"

class BuyButtonTwin {
public:
    static constexpr float kCheckPeriod = 1;

    struct Parts {
        ui::Button* buy = nullptr;
        ui::Button* offline = nullptr;
        ui::Image* loadIcon = nullptr;
    };

    // Swaps the buttons; the loading icon stands still again once online.
    void Apply(const Parts& parts, bool online) {
        m_Online = online;
        m_SinceCheck = 0;
        if (parts.buy) parts.buy->GetGameObject()->SetActive(online);
        if (parts.offline) parts.offline->GetGameObject()->SetActive(!online);
        if (online && parts.loadIcon) parts.loadIcon->GetGameObject()->localRotation = 0;
    }
    // Turns the loading icon while offline, one turn a second.
    void Tick(const Parts& parts, float seconds) {
        if (!m_Online && parts.loadIcon) parts.loadIcon->GetGameObject()->localRotation -= 360.0f * seconds;
    }
    // Tick, and once a period asks the device again; true when that swapped the buttons.
    bool Poll(const Parts& parts, float seconds) {
        Tick(parts, seconds);
        m_SinceCheck += seconds;
        if (m_SinceCheck < kCheckPeriod) return false;
        m_SinceCheck = 0;
        if (ScreenHelpers::IsOnline() == m_Online) return false;
        Apply(parts, !m_Online);
        return true;
    }
    bool Online() const { return m_Online; }

private:
    bool m_Online = true;
    float m_SinceCheck = 0;
};
