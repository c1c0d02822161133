#pragma once
// An offer's banner inside another window (the offline income, the boosters): it advertises
// the offer and its info button opens the offer's pop-up. Banners are found by their place.
#include <functional>
#include <string>

#include "shop/Offers/OverviewWindowSettings.h"

namespace OfferBannerPlaces {
inline constexpr const char* CollectMoney = "CollectMoneyWindow";
inline constexpr const char* Boosters = "BoostersWindow";
inline constexpr const char* ActiveBoostPopup = "ActiveBoostPopup";
}  // namespace OfferBannerPlaces

class IOfferBanner {
public:
    virtual ~IOfferBanner() = default;
    virtual void SetSettings(OverviewSettingsPtr settings, std::function<void()> infoClick) = 0;
};
