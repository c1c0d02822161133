#pragma once
// The rob party's offer: what the party drew, for a video. It closes as soon as it is claimed.
#include <functional>

#include "core/Hollin/ClassInfo.h"
#include "events/Jackpot/Views/IJackpotWindow.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/Windows/Window.h"

class JackpotRobPartyWindow final : public Window, public Jackpot::IJackpotWindow {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Text> m_RewardText;
    engine::Ref<ui::Button> m_ClaimButton;
    engine::Ref<ui::Button> m_CloseButton;
    engine::Ref<ui::Image> m_MainIconCurrency;

    void SetCallbacks(std::function<void()> closeCallback, std::function<void()> claimCallback) override;
    void SetSettings(const Jackpot::WindowSettings& settings) override;
    void Show() override { Window::Show(); }
    void Close() override { Window::Close(); }

protected:
    void AtInit() override;
    void AtShow() override { GetGameObject()->SetActive(true); }
    void AtClose() override;

private:
    std::function<void()> m_CloseCallback;
    std::function<void()> m_ClaimCallback;
};

HOLLIN_CLASS(JackpotRobPartyWindow, .MonoController());
