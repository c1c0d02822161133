#pragma once
// The small windows of the wheel: the reward popup, the purchase confirmation, the
// announcement of an open phase and the greeting.
#include <functional>
#include <memory>
#include <string>

#include "core/Timer/RefTimer.h"
#include "events/FortuneWheel/IFortuneWheelView.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/FortuneWheel/FortuneWheelEffects.h"
#include "screens/FortuneWheel/TweenFluyerPerRoul.h"
#include "screens/Tweens/BaseBoosterTween.h"
#include "ui/Windows/Window.h"

class HardCurrencyIndicator;

namespace MetaGame::FortuneWheel {

class FortuneWheelGetRewardPopup final : public Window {
public:
    engine::Ref<TweenAnimations::FortuneWheelBaseRewardTween> m_FortuneWheelBaseRewardTween;
    engine::Ref<ui::Image> m_IconBooster;
    engine::Ref<ui::Text> m_Description;
    engine::Ref<ui::Text> m_CountText;
    engine::Ref<ui::Button> m_AgainButton;
    engine::Ref<ui::Text> m_AgainButtonPrice;
    // What the again button's spins cost: the gem and price, the video, or a ticket. The
    // gem part holds the price text.
    engine::Ref<engine::GameObject> m_AgainHardPart;
    engine::Ref<engine::GameObject> m_AgainAdsPart;
    engine::Ref<engine::GameObject> m_AgainTicketPart;
    engine::Ref<HardCurrencyIndicator> m_HardCurrencyIndicator;
    // The tap that closes the popup once its card has landed.
    engine::Ref<ui::Button> m_CloseButton;
    // Flies a won milestone out of its strip tile, in place of the card.
    engine::Ref<TweenFluyerPerRoul> m_Fluyer;

    void SetTryModules(const TryModules* modules);
    // `index` -1: the again button may show (a module with id 0 must exist).
    void SetRewards(const RewardView& view, int index, bool isButton);
    // After SetRewards: the reward is the milestone of this strip tile, which the flyer shows;
    // the popup closes itself once the flyer has landed.
    void SetMilestone(RoulerreElementPerpoul* milestone);
    bool IsMilestoneShown() const { return m_Milestone.Get() != nullptr; }
    void SetCloseCallback(std::function<void()> callback) { m_CloseCallback = std::move(callback); }
    bool IsAgainButtonShown() const { return m_IsButton; }

protected:
    void AtInit() override;
    void AtShow() override;
    void BeforeClose() override;
    void AtClose() override;

private:
    void ShowAgainCost(const IFortuneWheelModuleOfTrys& module);

    TryModules m_FortuneWheelModuleOfTrys;
    bool m_IsButton = false;
    std::function<void()> m_CloseCallback;
    engine::Ref<RoulerreElementPerpoul> m_Milestone;
    engine::Subscription m_FluyerLanded;
    engine::Subscription m_FluyerPanel;
};

class FortunePurchaseConfirmationWindow final : public Window {
public:
    engine::Ref<ui::Text> m_PriceText;
    engine::Ref<ui::Button> m_CloseButton;
    engine::Ref<ui::Button> m_ConfirmButton;

    void SetPrice(const std::string& price, std::function<void()> confirm);

protected:
    void AtInit() override;

private:
    std::function<void()> m_ConfirmCallback;
};

// The announcement of an open phase with the time it has left.
class FortuneWheelPopupWindow final : public Window, public IFortuneWheelPopup {
public:
    engine::Ref<ui::Button> m_OpenFortuneWheelButton;
    engine::Ref<ui::Button> m_CloseFortuneWheelButton;
    engine::Ref<ui::Text> m_TimerText;

    ui::Button* TargetButton() const { return m_OpenFortuneWheelButton.Get(); }
    ui::Button* CloseButton() const { return m_CloseFortuneWheelButton.Get(); }

    void Init(RefTimer timer, std::function<void()> openAction) override;

protected:
    void AtInit() override;
    void OnDestroy() override;

private:
    void StartCountdown();

    RefTimer m_RefTimer;
    tween::TweenPtr m_TimeTween;
    int m_LastSeconds = 0;
};

class SpinSpinYouWinWindow final : public Window {
public:
    engine::Ref<ui::Button> m_CloseButton;

protected:
    void AtInit() override;
};

}  // namespace MetaGame::FortuneWheel
