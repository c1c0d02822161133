/*
 * Builds the boost's settings from a JSON object, putting all three numbers through the same
 * check.
 */
#include "ads/AdsBonus/AdsBonusConfig.h"

#include <cmath>

#include "production/Views/AssetJson.h"

using namespace AssetJson;

std::shared_ptr<AdsBonusConfig> AdsBonusConfig::FromJson(const nlohmann::json& json, const std::string& where) {
    Object(json, where);
    auto config = std::make_shared<AdsBonusConfig>();
    auto positive = [&](const char* key) {
        const float value = Number(json, key, where);
        // NaN fails every comparison, so "value <= 0" alone would accept it; isfinite stops it,
        // and infinity too.
        if (!std::isfinite(value) || value <= 0) Fail(Member(where, key), "must be a positive number");
        return value;
    };
    config->max_location_time = positive("max_location_time");
    config->time_per_ads = positive("time_per_ads");
    config->base_bonus = positive("base_bonus");
    return config;
}
