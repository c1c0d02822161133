/*
 * Translates the banner thresholds between JSON and TopBannerConfig. Read checks types and returns
 * null with a message at the first mismatch, while from_json fills in defaults for missing keys;
 * the key names must match in all the functions here.
 */
#include "ads/TopBanner/TopBannerConfig.h"

namespace BannerController {

std::unique_ptr<TopBannerConfig> TopBannerConfig::Read(const nlohmann::json& value, std::string& error) {
    if (!value.is_object()) {
        error = "TopBanner is not an object";
        return nullptr;
    }
    auto config = std::make_unique<TopBannerConfig>();
    auto readInt = [&](const char* key, int& out) {
        // A missing key is no error: the default stays.
        if (!value.contains(key)) return true;
        // A number written as 5.0 is refused too, as JSON holds it as a float.
        if (!value[key].is_number_integer()) {
            error = std::string("TopBanner.") + key + " is not a whole number";
            return false;
        }
        out = value[key].get<int>();
        return true;
    };
    // || stops at the first failure, so `error` names that key.
    if (!readInt("minMineShaft", config->m_MinMineShaft) || !readInt("minSecondsInGame", config->m_MinSecondsInGame)) return nullptr;
    if (value.contains("anyInAppDisableInterstitial")) {
        if (!value["anyInAppDisableInterstitial"].is_boolean()) {
            error = "TopBanner.anyInAppDisableInterstitial is not true or false";
            return nullptr;
        }
        config->m_AnyInAppDisableInterstitial = value["anyInAppDisableInterstitial"].get<bool>();
    }
    return config;
}

void to_json(nlohmann::json& j, const TopBannerConfig& config) {
    j = nlohmann::json{{"minMineShaft", config.m_MinMineShaft},
                       {"minSecondsInGame", config.m_MinSecondsInGame},
                       {"anyInAppDisableInterstitial", config.m_AnyInAppDisableInterstitial}};
}

void from_json(const nlohmann::json& j, TopBannerConfig& config) {
    // value() falls back just for a missing key; a wrong type makes it throw.
    config.m_MinMineShaft = j.value("minMineShaft", 0);
    config.m_MinSecondsInGame = j.value("minSecondsInGame", 0);
    config.m_AnyInAppDisableInterstitial = j.value("anyInAppDisableInterstitial", false);
}

}  // namespace BannerController
