/*
 * Makes the overview window settings of the continent offers from their config. ConfigureSettings
 * prepares the currency offer's main block and sub-blocks and passes them to Make, which joins
 * them with the config's title, icon and colours; the delivery generator uses Make too.
 */
#include "screens/Continents/ContinentCurrencyOfferSettingsGenerator.h"

#include "continents/ContinentCurrencyOfferController.h"
#include "core/CompositeFormat.h"
#include "core/TextLocalizer.h"

std::shared_ptr<OverviewWindowSettings> ContinentCurrencyOfferSettingsGenerator::Make(const OfferInfoWindowConfig& c, MainDescriptionSettings main,
                                                                                     std::vector<MainDescriptionSettings> subs, std::function<void()> buy,
                                                                                     std::string priceText, bool withSmartOffer) {
    // Only the title is localized here, so the texts in main and subs have to arrive ready to
    // show. The smart offer's prefab and its two description keys go in together or not at all, as
    // withSmartOffer says.
    return std::make_shared<OverviewWindowSettings>(
        std::nullopt, TextLocalizer::Localize(c.m_TitleText), c.m_MainIcon, c.m_CloseButtonColor, c.m_TitleRibbonColor, c.m_OutlineTitleTextColor,
        std::move(main), std::move(subs), std::nullopt, std::nullopt, std::nullopt, std::nullopt, c.m_BottomPanelColor, c.m_GradientColor,
        c.m_BackPattern, c.m_BackColor, std::move(buy), std::move(priceText), withSmartOffer ? c.m_SmartOfferRewardPrefab : std::nullopt,
        withSmartOffer ? c.m_DescriptionSmartOfferMainKey : std::nullopt, withSmartOffer ? c.m_DescriptionSmartOfferSubKey : std::nullopt);
}

OverviewSettingsPtr ContinentCurrencyOfferSettingsGenerator::ConfigureSettings(const OfferInfoWindowConfig& c, int targetMine, std::function<void()> buy,
                                                                               std::string priceText) {
    const MainDescriptionSettings& m = c.m_MainDescription;
    // The description's placeholders are filled in this order: the boost text first, then the
    // number of the target mine.
    MainDescriptionSettings main(m.m_LogoPrefab, m.m_FonColor, m.m_OutlineColor,
                                 CompositeFormat::Format(TextLocalizer::Localize(m.m_DescriptionText),
                                                         {ContinentOffersConstants::m_BoostText, std::to_string(targetMine)}),
                                 std::nullopt, std::nullopt, nullptr);
    std::vector<MainDescriptionSettings> subs;
    for (const MainDescriptionSettings& item : c.m_SubMainDescriptions) {
        std::string text = TextLocalizer::Localize(item.m_DescriptionText);
        // The config's amount goes in front of the description: "5" and "crates" become "5
        // crates". A missing or empty amount leaves the text without a leading space.
        if (item.m_AmountText && !item.m_AmountText->empty()) text = *item.m_AmountText + " " + text;
        // With the config's amount already in the description, the amount field takes the constant
        // shared by all the sub-blocks.
        subs.emplace_back(item.m_LogoPrefab, item.m_FonColor, item.m_OutlineColor, std::move(text), std::string(ContinentOffersConstants::m_AmountText),
                          item.m_ShieldText, item.m_LogoProcessor);
    }
    return Make(c, std::move(main), std::move(subs), std::move(buy), std::move(priceText), true);
}
