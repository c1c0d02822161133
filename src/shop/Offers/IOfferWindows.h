#pragma once
// The offer windows and widgets an offer module uses, without knowing the screens: the screens
// enter an implementation in the container. Each Show fills the window from the settings and
// shows it.
#include <functional>
#include <string>
#include <vector>

#include "shop/Offers/IOfferBanner.h"
#include "shop/Offers/IShopPackCard.h"
#include "shop/Offers/OverviewWindowSettings.h"

class IOfferWindows {
public:
    virtual ~IOfferWindows() = default;
    // The full description of the offer with its buy button.
    virtual void ShowOverview(OverviewSettingsPtr settings) = 0;
    // The compact pop-up; its buy button empties the smart offer queue, closes it and buys.
    virtual void ShowSmartOffer(OverviewSettingsPtr settings) = 0;
    // What was given; `onEndShow` runs once the window has finished showing.
    virtual void ShowReward(OverviewSettingsPtr settings, std::function<void()> onEndShow) = 0;
    // Takes the smart offer pop-up off the window stack and hides it, when it is there.
    virtual void RemoveSmartOfferFromStack() = 0;
    // The shop window's card of that pack; none when the shop has no such card.
    virtual IShopPackCard* FindPackCard(ShopPackType type) = 0;
    // The offer banners placed in that window.
    virtual std::vector<IOfferBanner*> FindBanners(const std::string& place) = 0;
};
