#pragma once
// The gem pack's overview window, made from the pack's OfferInfoWindowConfig (listed under its
// product's name): the config's look, the main text with the booster's strength and the
// continent mine past which the pack is sold, and a line per item of the pack ("x1" each).
#include <functional>
#include <string>

#include "shop/Offers/OfferInfoWindowConfig.h"
#include "shop/Offers/OverviewWindowSettings.h"

class ContinentCurrencyOfferSettingsGenerator {
public:
    // `buy` asks the store for the pack; `priceText` is the store's price of it.
    static OverviewSettingsPtr ConfigureSettings(const OfferInfoWindowConfig& config, int targetMine, std::function<void()> buy, std::string priceText);

    // The parts every continent offer copies from its config as they are.
    static std::shared_ptr<OverviewWindowSettings> Make(const OfferInfoWindowConfig& config, MainDescriptionSettings main,
                                                        std::vector<MainDescriptionSettings> subs, std::function<void()> buy, std::string priceText,
                                                        bool withSmartOffer);
};
