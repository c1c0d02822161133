#pragma once
// The reward received from the jackpot, shared by both kinds. Closing it sends the mole away
// merrily, lets the coins fly to the counter and restarts the jackpot's cycle.
#include <functional>
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "events/Jackpot/Views/IJackpotRewardWindow.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/Windows/Window.h"

class JackpotRewardWindow final : public Window, public Jackpot::IJackpotRewardWindow {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Text> m_RewardText;
    engine::Ref<ui::Image> m_CurrencyIcon;
    engine::Ref<ui::Image> m_MainCurrencyIcon;
    engine::Ref<ui::Button> m_CloseButton;

    ui::Image* MainCurrencyIcon() const { return m_MainCurrencyIcon.Get(); }

    void SetReward(const Jackpot::WindowSettings& settings) override;
    void SetHideCallback(std::function<void()> hideCallback) override { m_HideCallback = std::move(hideCallback); }
    void SetCallback(std::function<void()> callback) override { m_Callback = std::move(callback); }
    void RewireCloseButton() override;
    void Show() override { Window::Show(); }
    std::string CurrencySprite() const override;

protected:
    void AtInit() override { RewireCloseButton(); }
    void AtClose() override;

private:
    std::function<void()> m_HideCallback;
    std::function<void()> m_RewardAnimation;
    std::function<void()> m_Callback;
};

HOLLIN_CLASS(JackpotRewardWindow, .MonoController());
