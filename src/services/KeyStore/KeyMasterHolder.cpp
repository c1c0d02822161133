/*
 * Fills a plain struct of service identifiers from the environment. FromSettings walks a table
 * that ties each field's name to its address, SettingName turns the name into a variable name, and
 * a value found there is copied in without any check of its shape.
 */
#include "services/KeyStore/KeyMasterHolder.h"

#include <cctype>
#include <cstdlib>
#include <utility>

namespace Common::KeyMaster {

// "ProductAnalyticsUSApiKey" gives "MINE_KEY_PRODUCT_ANALYTICS_US_API_KEY": the S follows a
// capital and precedes another, so it adds no underscore, while the A after it precedes a small
// letter and does.
std::string KeyMasterHolder::SettingName(const std::string& field) {
    std::string name = "MINE_KEY_";
    for (std::size_t i = 0; i < field.size(); ++i) {
        const char c = field[i];
        // The cast matters because the character functions are undefined for negative char values.
        const bool upper = std::isupper(static_cast<unsigned char>(c)) != 0;
        // A capital after a small letter starts a word; "US" stays one word.
        if (i > 0 && upper && (std::islower(static_cast<unsigned char>(field[i - 1])) ||
                               (i + 1 < field.size() && std::islower(static_cast<unsigned char>(field[i + 1])) &&
                                std::isupper(static_cast<unsigned char>(field[i - 1])))))
            name += '_';
        name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return name;
}

KeyMasterHolder KeyMasterHolder::FromSettings() {
    KeyMasterHolder keys;
    // The texts decide which variable is read, so changing one changes the setting a build must
    // supply. The pointers lead into the local struct and are used only before it is returned.
    const std::pair<const char*, std::string*> fields[] = {
        {"ProductAnalyticsUSProject", &keys.ProductAnalyticsUSProject},
        {"ProductAnalyticsUSApiKey", &keys.ProductAnalyticsUSApiKey},
        {"ProductAnalyticsUSSecretKey", &keys.ProductAnalyticsUSSecretKey},
        {"ProductAnalyticsProject", &keys.ProductAnalyticsProject},
        {"ProductAnalyticsApiKey", &keys.ProductAnalyticsApiKey},
        {"ProductAnalyticsSecretKey", &keys.ProductAnalyticsSecretKey},
        {"MediationSdkKey", &keys.MediationSdkKey},
        {"MediationRewardedId", &keys.MediationRewardedId},
        {"MediationInterstitialId", &keys.MediationInterstitialId},
        {"MediationBannerId", &keys.MediationBannerId},
        {"AttributionAppToken", &keys.AttributionAppToken},
        {"AttributionPurchaseToken", &keys.AttributionPurchaseToken},
        {"AttributionRewardedToken", &keys.AttributionRewardedToken},
        {"AttributionInterstitialToken", &keys.AttributionInterstitialToken},
        {"AttributionBannerToken", &keys.AttributionBannerToken},
        {"AttributionAdRevenueSource", &keys.AttributionAdRevenueSource},
        {"SecondAttributionDevKey", &keys.SecondAttributionDevKey},
        {"SecondAttributionLinkId", &keys.SecondAttributionLinkId},
        {"ThirdAttributionKey", &keys.ThirdAttributionKey},
    };
    // An unset variable gives null, which must not be assigned to a string; the field then stays
    // empty.
    for (const auto& [field, value] : fields)
        if (const char* setting = std::getenv(SettingName(field).c_str())) *value = setting;
    return keys;
}

}  // namespace Common::KeyMaster
