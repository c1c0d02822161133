/*
 * Turns the delivery offer's config into overview window settings. The texts are localized and
 * filled with the offer's constants here, then the shared Make adds the title, colours and price.
 */
#include "screens/Continents/ContinentCurrencyDeliverySettingsGenerator.h"

#include "continents/ContinentCurrencyOfferController.h"
#include "core/CompositeFormat.h"
#include "core/TextLocalizer.h"
#include "screens/Continents/ContinentCurrencyOfferSettingsGenerator.h"
#include "shop/Offers/DeliveryLogoProcessor.h"

std::shared_ptr<OverviewWindowSettings> ContinentCurrencyDeliverySettingsGenerator::ConfigureSettings(const OfferInfoWindowConfig& c,
                                                                                                     std::function<void()> buy, std::string priceText) {
    const MainDescriptionSettings& m = c.m_MainDescription;
    // The main block takes its logo and colours from the config but no amount or shield text, and
    // its logo processor is made here from the logo count, whatever the config holds.
    MainDescriptionSettings main(m.m_LogoPrefab, m.m_FonColor, m.m_OutlineColor,
                                 CompositeFormat::Format(TextLocalizer::Localize(m.m_DescriptionText), {std::to_string(ContinentOffersConstants::m_RewardAmout)}),
                                 std::nullopt, std::nullopt, std::make_shared<DeliveryLogoProcessor>(ContinentOffersConstants::m_LogoCount));
    std::vector<MainDescriptionSettings> subs;
    // Each sub-block keeps its own amount, shield and logo processor; only its description
    // changes.
    for (const MainDescriptionSettings& item : c.m_SubMainDescriptions)
        subs.emplace_back(item.m_LogoPrefab, item.m_FonColor, item.m_OutlineColor,
                          CompositeFormat::Format(TextLocalizer::Localize(item.m_DescriptionText), {ContinentOffersConstants::m_SupercashCount}),
                          item.m_AmountText, item.m_ShieldText, item.m_LogoProcessor);
    // The false leaves out the smart offer's prefab and texts even when the config has them.
    return ContinentCurrencyOfferSettingsGenerator::Make(c, std::move(main), std::move(subs), std::move(buy), std::move(priceText), false);
}
