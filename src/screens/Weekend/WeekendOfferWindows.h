#pragma once
// The two weekend offer windows: the found offer (one product after a case box, with its
// rewards, price and the event's countdown) and the composite offer (three panels, big,
// medium and small, each with its rewards and price or its bought mark, and the buy-all
// product while nothing is bought yet).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "events/Weekend/ICompositeOfferWindow.h"
#include "events/Weekend/IWeekendMineViews.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/Windows/Window.h"

// One reward of an offer: its picture and amount.
struct WeekendRewardCell {
    engine::Ref<ui::Image> m_Icon;
    engine::Ref<ui::Text> m_Amount;
    void Set(const RewardView* view);
};

class FoundOfferWindow final : public Window, public IFoundOfferWindow {
public:
    // ---- set in the scene ----
    std::vector<WeekendRewardCell> m_RewardViews;
    engine::Ref<ui::Button> m_BuyButton;
    engine::Ref<ui::Button> m_CloseButton;
    engine::Ref<ui::Button> m_BuyNoInternetButton;
    engine::Ref<ui::Text> m_PriceText;
    engine::Ref<ui::Image> m_LoadIcon;
    engine::Ref<ui::Text> m_TimerText;

    void SetRewardsInfo(const std::vector<RewardView>& views) override;
    void SetInAppInfo(const std::string& price) override;
    void SetCallback(std::function<void()> onBuy) override { m_OnBuy = std::move(onBuy); }
    void SetTimer(std::optional<RefTimer> timer) override;
    void ShowOffer() override;
    void CloseOffer() override {
        if (IsOpen()) Close();
    }

protected:
    void AtInit() override;
    void AtShow() override;
    void AtClose() override;
    void OnDestroy() override;

private:
    void ApplyOnline(bool online);
    void RefreshTimer();

    std::function<void()> m_OnBuy;
    std::optional<RefTimer> m_DataTimer;
    bool m_TimerMissing = false;
    tween::TweenPtr m_TimeTween, m_RotateTween;
    engine::Subscription m_Buy, m_Close, m_Online;
};

HOLLIN_CLASS(FoundOfferWindow, .MonoController().Implements<IFoundOfferWindow>());

class CompositeOfferWindow final : public Window, public ICompositeOfferWindow {
public:
    struct Panel {
        engine::Ref<ui::Button> m_PurchaseButton;
        engine::Ref<ui::Text> m_TextPrice;
        engine::Ref<engine::GameObject> m_BuyInfo;
        engine::Ref<engine::GameObject> m_DontBuyInfo;
        std::vector<WeekendRewardCell> m_Cells;
        IAppType m_Type = IAppType::None;
    };

    // ---- set in the scene ----
    // 0 = big, 1 = medium, 2 = small.
    std::vector<Panel> m_CompositeOfferPanels;
    engine::Ref<ui::Button> m_LastPanelButton;
    engine::Ref<ui::Text> m_LastPanelPrice;
    engine::Ref<engine::GameObject> m_LastPanel;
    engine::Ref<ui::Button> m_CloseButton;
    engine::Ref<ui::Text> m_TimerText;

    void SetPanels(const std::vector<CompositeOfferPanelInfo>& panels, const CompositeOfferPanelInfo& buyAll) override;
    void SetTimer(const RefTimer& timer) override;
    void SetOnClick(std::function<void(IAppType)> onClick) override { m_OnClick = std::move(onClick); }
    void ShowOffer() override { Show(); }
    void CloseOffer() override {
        if (IsOpen()) Close();
    }
    bool IsOfferOpen() const override { return IsOpen(); }

protected:
    void AtInit() override;
    void AtClose() override;

private:
    std::function<void(IAppType)> m_OnClick;
    std::optional<RefTimer> m_RefTimer;
    int m_LastSeconds = -1;
    tween::TweenPtr m_TimeTween;
    std::vector<engine::Subscription> m_Clicks;
    engine::Subscription m_Close;
};

HOLLIN_CLASS(CompositeOfferWindow, .MonoController().Implements<ICompositeOfferWindow>());
