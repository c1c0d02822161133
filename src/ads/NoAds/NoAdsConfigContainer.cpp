/*
 * Turns the constants table into one NoAdsConfig on the first call and returns that same object
 * afterwards.
 */
#include "ads/NoAds/NoAdsConfigContainer.h"

#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/ConstantsBalance/ConstantsConfig.h"
#include "platform/engine/Log.h"

const NoAdsConfig& NoAdsConfigContainer::GetConfig() {
    // The fallback below is kept as well, so a first call made before the table can be had leaves
    // the switches off for this container's lifetime.
    if (m_Config) return *m_Config;
    std::shared_ptr<ConstantsBalance::ConstantsConfig> constants;
    if (m_ConfigsProvider) {
        auto result = m_ConfigsProvider->TryGetConfig<ConstantsBalance::ConstantsConfig>();
        if (result.Success) constants = result.Value;
    }
    if (!constants) {
        engine::Debug::LogError("Could not get ConstantsConfig");
        m_Config = NoAdsConfig();
        return *m_Config;
    }
    // A key missing from the table reads as false or 0, so a switch has to be turned on
    // explicitly.
    m_Config = NoAdsConfig(constants->GetValue<bool>(m_Constants.AvailableOfferInShopKey(), false),
                           constants->GetValue<bool>(m_Constants.CanShowSmartInappOfferKey(), false),
                           constants->GetValue<int>(m_Constants.CooldownShowOfferKey(), 0),
                           constants->GetValue<bool>(m_Constants.AvailableExtensionAdsBoostKey(), false),
                           constants->GetValue<bool>(m_Constants.IsOnNoAdsSystemKey(), false));
    return *m_Config;
}
