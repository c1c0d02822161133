#pragma once
// What the two jackpot offers share: the amount and its currency, a claim for a video and a
// close that tells the jackpot the offer went.
#include <functional>

#include "events/Jackpot/Views/IJackpotWindow.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/Windows/Window.h"

class JackpotOfferWindow : public Window, public Jackpot::IJackpotWindow {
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
    void AtClose() override;
    // The claim button was tapped; `claim` is the jackpot's claim callback.
    virtual void Claim(const std::function<void()>& claim) = 0;
    virtual void SetIcons(const std::string& icon);

private:
    std::function<void()> m_CloseCallback;
    std::function<void()> m_ClaimCallback;
};
