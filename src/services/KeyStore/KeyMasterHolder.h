#pragma once
// The identifiers of the outside services that this build was given: read from settings
// (environment variables named below), never held in the code and never logged. A setting
// that is not there reads as empty.
#include <string>

namespace Common::KeyMaster {

struct KeyMasterHolder {
    static constexpr bool IsAdsEnabled = true;

    std::string ProductAnalyticsUSProject, ProductAnalyticsUSApiKey, ProductAnalyticsUSSecretKey;
    std::string ProductAnalyticsProject, ProductAnalyticsApiKey, ProductAnalyticsSecretKey;
    std::string MediationSdkKey, MediationRewardedId, MediationInterstitialId, MediationBannerId;
    std::string AttributionAppToken, AttributionPurchaseToken, AttributionRewardedToken, AttributionInterstitialToken,
        AttributionBannerToken, AttributionAdRevenueSource;
    std::string SecondAttributionDevKey, SecondAttributionLinkId, ThirdAttributionKey;

    // Each field from "MINE_KEY_" followed by the field's name in capitals and underscores
    // ("MINE_KEY_MEDIATION_SDK_KEY").
    static KeyMasterHolder FromSettings();
    // "MediationSdkKey" -> "MINE_KEY_MEDIATION_SDK_KEY".
    static std::string SettingName(const std::string& field);
};

}  // namespace Common::KeyMaster
