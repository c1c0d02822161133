#pragma once
// The plain jackpot's offer: the amount for a video, or for a ticket while one is held.
#include <functional>

#include "core/Hollin/ClassInfo.h"
#include "events/Jackpot/Views/IJackpotWindow.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/Windows/Window.h"

class JackpotWindow final : public Window, public Jackpot::IJackpotWindow {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Text> m_RewardText;
    engine::Ref<ui::Button> m_ClaimButton;
    engine::Ref<ui::Button> m_CloseButton;
    engine::Ref<ui::Image> m_MainIconCurrency;
    engine::Ref<ui::Image> m_IconCurrency;
    // The claim's look for a video, and for a ticket.
    engine::Ref<engine::GameObject> m_LayoutGroup;
    engine::Ref<engine::GameObject> m_TicketGroup;

    void SetCallbacks(std::function<void()> closeCallback, std::function<void()> claimCallback) override;
    void SetSettings(const Jackpot::WindowSettings& settings) override;
    void Show() override { Window::Show(); }
    void Close() override { Window::Close(); }

protected:
    void AtInit() override;
    void AtShow() override;
    void AtClose() override;

private:
    std::function<void()> m_CloseCallback;
    std::function<void()> m_ClaimCallback;
    AdvertisingTicketController* m_TicketController = nullptr;
};

HOLLIN_CLASS(JackpotWindow, .MonoController());
