#pragma once
// Prices and waiting times of the rock barriers, by kind of island. A data asset,
// "Data/Mine/BlockerConfig.json", with the fields below under their own names.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "production/LocationKeys.h"

struct BlockerConfigValue {
    double Price = 0;
    float Time = 0;
};

struct BlockerConfigsValue {
    ::LocationKey LocationKey;
    std::vector<BlockerConfigValue> Configs;
};

class BlockerConfig {
public:
    static constexpr const char* m_DefaultPath = "Data/Mine/BlockerConfig";

    // Barrier `index` of a continent location; a location without its own entry, or an index
    // beyond it, takes the last value of the last entry. Nothing without any entry.
    std::optional<BlockerConfigValue> GetContinentValue(const LocationKey& location, int index) const;

    // Null with `error` set for a document with a missing, negative or non-finite value.
    static std::shared_ptr<BlockerConfig> FromJson(const nlohmann::json& json, std::string* error);
    static std::shared_ptr<BlockerConfig> Load(const std::string& path = m_DefaultPath);

    // Seconds of barrier waiting that one hard-currency unit buys, and the soft price and
    // waiting time of barrier i, on ordinary islands.
    float m_SecondsInOneHard = 0;
    std::vector<double> m_Prices;
    std::vector<float> m_Time;
    float m_SecondsInOneHardEvent = 0;
    std::vector<double> m_PricesEvent;
    std::vector<float> m_TimeEvent;
    float m_SecondsInOneHardWeekend = 0;
    std::vector<double> m_PricesWeekend;
    std::vector<float> m_TimeWeekend;
    float m_SecondsInOneHardContinent = 0;
    std::vector<BlockerConfigsValue> m_BlockerConfigsContinent;
};
