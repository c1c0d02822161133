#pragma once
// The plain jackpot's offer: the amount for a video, or for a ticket while one is held.
#include "core/Hollin/ClassInfo.h"
#include "screens/Jackpot/JackpotOfferWindow.h"

class AdvertisingTicketController;

class JackpotWindow final : public JackpotOfferWindow {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Image> m_IconCurrency;
    // The claim's look for a video, and for a ticket.
    engine::Ref<engine::GameObject> m_LayoutGroup;
    engine::Ref<engine::GameObject> m_TicketGroup;

    void SetSettings(const Jackpot::WindowSettings& settings) override;

protected:
    void AtShow() override;
    void Claim(const std::function<void()>& claim) override;
    void SetIcons(const std::string& icon) override;

private:
    AdvertisingTicketController* m_TicketController = nullptr;
};

HOLLIN_CLASS(JackpotWindow, .MonoController());
