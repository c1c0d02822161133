#pragma once
// The daily delivery's overview window, made from the OfferInfoWindowConfig listed under
// "DayVIPDelivery": the main text with the day's cash, the thirty days' total on its logo, and
// the sub-blocks with the cash they name. The super manager it adds is the caller's to set.
#include <functional>
#include <memory>
#include <string>

#include "shop/Offers/OfferInfoWindowConfig.h"
#include "shop/Offers/OverviewWindowSettings.h"

class ContinentCurrencyDeliverySettingsGenerator {
public:
    static std::shared_ptr<OverviewWindowSettings> ConfigureSettings(const OfferInfoWindowConfig& config, std::function<void()> buy, std::string priceText);
};
