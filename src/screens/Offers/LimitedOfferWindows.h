#pragma once
// The windows, shop cards and shop panel of the special offers (the dragon, elemental,
// fragment-pack and worker skin offers), and the shop window's group that holds their cards.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "core/Timer/RefTimer.h"
#include "core/Timer/TweenTimer.h"
#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "screens/Common/BuyButtonTwin.h"
#include "screens/Common/SecondsCountdown.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/Offers/OfferShopPack.h"
#include "screens/Shop/ShopCardSection.h"
#include "shop/LimitedOffers/ILimitedOfferViews.h"
#include "ui/Windows/Window.h"

class ShopWindow;

// A store offer's window with a price, a buy button and the offer's countdown, at whose end
// it closes itself. Offline, a waiting button with a turning icon stands in for the buy
// button until the connection is back.
class TimedOfferWindow : public Window, public virtual ILimitedOfferWindow {
public:
    engine::Ref<ui::Button> m_BuyButton;
    engine::Ref<ui::Button> m_CloseButton;
    engine::Ref<ui::Button> m_BuyNoInternetButton;
    engine::Ref<ui::Text> m_PriceText;
    engine::Ref<ui::Text> m_TimerText;
    engine::Ref<ui::Image> m_LoadIcon;

    void Open() override { Show(); }
    void CloseWindow() override { Close(); }
    bool IsOpen() const override { return Window::IsOpen(); }
    void SetActiveOfferToInternet(bool isInternet);
    bool Online() const { return m_BuyTwin.Online(); }

protected:
    bool StartTimer(const RefTimer* timer);
    void BindBuy(std::function<void()> onBuy);
    void AtInit() override;
    void AtShow() override;
    void AtClose() override;
    void Update() override;
    void OnDestroy() override { m_TimeTween.KillTimer(); }

private:
    void RestartCountdown();

    std::optional<RefTimer> m_DataTimer;
    BuyButtonTwin::Parts TwinParts() const { return {m_BuyButton.Get(), m_BuyNoInternetButton.Get(), m_LoadIcon.Get()}; }

    TweenTimer m_TimeTween;
    BuyButtonTwin m_BuyTwin;
};

class DragonSuperManagerOfferWindow final : public TimedOfferWindow, public IDragonOfferWindow {
public:
    std::vector<engine::Ref<OfferRewardView>> m_RewardViews;
    engine::Ref<ui::Text> m_OldText;

    void SetRewardsInfo(const std::vector<RewardView>& views) override;
    void SetInAppInfo(const std::string& price, const std::string& oldPrice) override;
    void SetCallback(std::function<void()> onBuy) override { BindBuy(std::move(onBuy)); }
    bool SetTimer(const RefTimer* timer) override { return StartTimer(timer); }
};

class SkinOffer final : public TimedOfferWindow, public ISkinOfferWindow {
public:
    void SetPrice(const std::string& price) override {
        if (ui::Text* text = m_PriceText.Get()) text->SetText(price);
    }
    void SetCallback(std::function<void()> onBuy) override { BindBuy(std::move(onBuy)); }
    bool SetTimer(const RefTimer* timer) override { return StartTimer(timer); }
};

// One product panel of the elemental window: the highlighted reward, further reward cells,
// its price on the buy button, and its bought or not-bought look.
class ElementalOfferPanel final : public engine::Component {
public:
    IAppType m_Type = IAppType::None;
    engine::Ref<ui::Button> m_PurchaseButton;
    engine::Ref<ui::Text> m_TextPrice;
    engine::Ref<engine::GameObject> m_BuyInfo;
    engine::Ref<engine::GameObject> m_DontBuyInfo;
    std::vector<engine::Ref<OfferRewardView>> m_Cells;

    void Init(const ElementalPanelInfo& info, std::function<void(IAppType)> onClick);
};

class ElementalOfferWindow final : public Window, public IElementalOfferWindow {
public:
    engine::Ref<ui::Button> m_CloseButton;
    engine::Ref<ui::Text> m_TimerText;
    std::vector<engine::Ref<ElementalOfferPanel>> m_Panels;
    engine::Ref<ElementalOfferPanel> m_LastPanel;

    void Open() override { Show(); }
    void CloseWindow() override { Close(); }
    bool IsOpen() const override { return Window::IsOpen(); }
    void SetTimer(const RefTimer* timer) override;
    void SetPanels(const std::vector<ElementalPanelInfo>& panels, const ElementalPanelInfo& all, std::function<void(IAppType)> onBuy) override;

protected:
    void AtInit() override;
    void OnDestroy() override { m_Countdown.Stop(); }

private:
    SecondsCountdown m_Countdown;
};

// The elemental offer's panel in the shop: its countdown and the button that opens the window.
class ElementalsShopOfferPanelController final : public engine::Component, public IElementalsShopPanel {
public:
    engine::Ref<ui::Button> m_InfoButton;
    engine::Ref<ui::Text> m_TimerText;

    void Show(const RefTimer* timer, std::function<void()> onInfo) override;
    void Hide() override;
    void KillTween() override { m_Countdown.Stop(); }

protected:
    void OnDestroy() override { m_Countdown.Stop(); }

private:
    std::optional<RefTimer> m_RefTimer;
    SecondsCountdown m_Countdown;
};

// The offer controllers' view of a shop card (OfferShopPack) on the same object.
class OfferShopCardAdapter final : public engine::Component, public IOfferShopCard {
public:
    engine::Ref<OfferShopPack> m_Pack;

    void SetPrice(const std::string& price, const std::string& oldPrice) override;
    void SetAction(std::function<void()> action) override;
    void SetRewardsInfo(const std::vector<RewardView>& views) override;
    void SetTimer(const RefTimer* timer) override;
    void Show() override;
    void Close() override;
    bool IsShown() const override;
};

// The shop window's section of fragment offers: it stacks the cards made in it and has the
// shop lay its page out again.
class ShopFragmentsGroup final : public ShopCardSection, public IShopFragmentsGroup {
public:
    engine::GameObject* FragmentsGroup() override { return m_Content.Get(); }
    void UpdateLayout() override;
    bool IsShopShownOnTop() const override { return ShopOnTop(); }
};

HOLLIN_CLASS(ShopFragmentsGroup, .MonoController().Implements<IShopFragmentsGroup>());
