#pragma once
// The designers' values of the video income boost, a data asset "Data/Ads/AdsBonusConfig.json":
//   {"max_location_time": 14400, "time_per_ads": 3600, "base_bonus": 2}
// Seconds of the cap and of one video, and the income multiplier, each before its research.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

struct AdsBonusConfig {
    static constexpr const char* AssetKind = "ad bonus config";
    static constexpr const char* DefaultPath = "Ads/AdsBonusConfig";

    float max_location_time = 14400;
    float time_per_ads = 3600;
    float base_bonus = 2;

    // Every value a positive finite number.
    static std::shared_ptr<AdsBonusConfig> FromJson(const nlohmann::json& json, const std::string& where);
};
