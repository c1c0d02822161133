#pragma once
// What the special offers' controllers ask of their windows and cards, without knowing the
// screens: the screens put components that offer these interfaces on the assets of the
// bundles "briefcase/offers" and "windows/windows".
#include <functional>
#include <string>
#include <vector>

#include "core/Timer/RefTimer.h"
#include "platform/engine/GameObject.h"
#include "world/Rewards/IAppType.h"
#include "world/Rewards/Views/RewardView.h"

// A window the controller opens and closes; the window manager knows it.
class ILimitedOfferWindow {
public:
    virtual ~ILimitedOfferWindow() = default;
    virtual void Open() = 0;
    virtual void CloseWindow() = 0;
    virtual bool IsOpen() const = 0;
};

// The dragon offer's window: rewards, the price beside the crossed-out one, a buy button and
// the offer's countdown, at whose end it closes itself.
class IDragonOfferWindow : public virtual ILimitedOfferWindow {
public:
    virtual void SetRewardsInfo(const std::vector<RewardView>& views) = 0;
    virtual void SetInAppInfo(const std::string& price, const std::string& oldPrice) = 0;
    virtual void SetCallback(std::function<void()> onBuy) = 0;
    // False (logged) without a timer: the window is then not shown.
    virtual bool SetTimer(const RefTimer* timer) = 0;
};

// The skin offer's window: a price, a buy button and the countdown.
class ISkinOfferWindow : public virtual ILimitedOfferWindow {
public:
    virtual void SetPrice(const std::string& price) = 0;
    virtual void SetCallback(std::function<void()> onBuy) = 0;
    virtual bool SetTimer(const RefTimer* timer) = 0;
};

// One product panel of the elemental offer as the window draws it.
struct ElementalPanelInfo {
    IAppType product = IAppType::None;
    bool bought = false;
    std::string price;
    std::vector<RewardView> rewards;
};

// The elemental offer's window: three product panels (big, medium, small) and the set of all
// three, with the offer's countdown. A tap on an unbought panel calls `onBuy` with its product.
class IElementalOfferWindow : public virtual ILimitedOfferWindow {
public:
    virtual void SetTimer(const RefTimer* timer) = 0;
    // `panels` in panel order; the set is shown only while none of the panels is bought.
    virtual void SetPanels(const std::vector<ElementalPanelInfo>& panels, const ElementalPanelInfo& all, std::function<void(IAppType)> onBuy) = 0;
};

// A card of a timed offer in the shop: reward cells, the price (and a crossed-out one), an
// action and the countdown, at whose end the card hides itself.
class IOfferShopCard {
public:
    virtual ~IOfferShopCard() = default;
    virtual void SetPrice(const std::string& price, const std::string& oldPrice) = 0;
    virtual void SetAction(std::function<void()> action) = 0;
    virtual void SetRewardsInfo(const std::vector<RewardView>& views) = 0;
    virtual void SetTimer(const RefTimer* timer) = 0;
    virtual void Show() = 0;
    virtual void Close() = 0;
    virtual bool IsShown() const = 0;
};

// The elemental offer's panel in the shop.
class IElementalsShopPanel {
public:
    virtual ~IElementalsShopPanel() = default;
    // Without a timer: "Timer is null" logged and nothing shown.
    virtual void Show(const RefTimer* timer, std::function<void()> onInfo) = 0;
    virtual void Hide() = 0;
    virtual void KillTween() = 0;
};

// The HUD's slide-in button of the elemental offer.
class ISuperOfferButton {
public:
    virtual ~ISuperOfferButton() = default;
    // Puts the button out of sight, slides it in; a tap runs `onClick` and slides it out.
    virtual void Init(std::function<void()> onClick) = 0;
    virtual void HideSuperOffer() = 0;
};

// The shop window's group of fragment offers.
class IShopFragmentsGroup {
public:
    virtual ~IShopFragmentsGroup() = default;
    // Where the offers' cards go.
    virtual engine::GameObject* FragmentsGroup() = 0;
    // Lays the shop page out again after cards were shown or hidden.
    virtual void UpdateLayout() = 0;
    // The shop window is open and nothing is stacked over it.
    virtual bool IsShopShownOnTop() const = 0;
};
