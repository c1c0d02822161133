/*
 * Reads barrier prices and times from JSON and picks the value for a continent barrier. Load
 * fetches the document and hands it to FromJson, which collects the fields through the two number
 * readers. Those readers throw on bad input, and FromJson turns any standard exception into a null
 * result with a message, so a caller gets either a whole config or none.
 */
#include "production/BlockerConfig.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "production/LocationsDataJson.h"

std::optional<BlockerConfigValue> BlockerConfig::GetContinentValue(const LocationKey& location, int index) const {
    // Besides answering for an empty table, this keeps the back() call below valid.
    if (m_BlockerConfigsContinent.empty()) return std::nullopt;
    for (const auto& entry : m_BlockerConfigsContinent)
        if (entry.LocationKey == location) {
            if (index >= 0 && index < static_cast<int>(entry.Configs.size())) return entry.Configs[static_cast<std::size_t>(index)];
            // The first entry for the location decides, and later duplicates are not looked at. An
            // index outside its list falls through to the shared fallback.
            break;
        }
    const auto& last = m_BlockerConfigsContinent.back().Configs;
    if (last.empty()) return std::nullopt;
    // If the last entry holds three values, a location without an entry gets the third, whatever
    // the index, even 0.
    return last.back();
}

namespace {
template <typename T>
T ReadNumber(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    // An absent key is accepted and reads as zero; only a present but unusable value throws.
    if (it == object.end()) return T{};
    if (!it->is_number()) throw std::runtime_error(std::string("\"") + key + "\" must be a number");
    auto value = it->get<T>();
    // NaN would pass the comparison with zero, so finiteness needs its own test.
    if (!std::isfinite(static_cast<double>(value)) || value < 0)
        throw std::runtime_error(std::string("\"") + key + "\" must be a non-negative finite number");
    return value;
}

template <typename T>
std::vector<T> ReadNumbers(const nlohmann::json& object, const char* key) {
    std::vector<T> values;
    auto it = object.find(key);
    // An absent list reads as empty, which the length comparison in FromJson then sets against its
    // partner list.
    if (it == object.end()) return values;
    if (!it->is_array()) throw std::runtime_error(std::string("\"") + key + "\" must be an array");
    for (const auto& v : *it) {
        // The type test must come first, because get throws its own, less telling error on a
        // non-number.
        if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0)
            throw std::runtime_error(std::string("\"") + key + "\" holds " + v.dump() + ", not a non-negative number");
        values.push_back(v.get<T>());
    }
    return values;
}
}  // namespace

std::shared_ptr<BlockerConfig> BlockerConfig::FromJson(const nlohmann::json& json, std::string* error) {
    try {
        if (!json.is_object()) throw std::runtime_error("must be an object");
        auto config = std::make_shared<BlockerConfig>();
        config->m_SecondsInOneHard = ReadNumber<float>(json, "m_SecondsInOneHard");
        config->m_Prices = ReadNumbers<double>(json, "m_Prices");
        config->m_Time = ReadNumbers<float>(json, "m_Time");
        config->m_SecondsInOneHardEvent = ReadNumber<float>(json, "m_SecondsInOneHardEvent");
        config->m_PricesEvent = ReadNumbers<double>(json, "m_PricesEvent");
        config->m_TimeEvent = ReadNumbers<float>(json, "m_TimeEvent");
        config->m_SecondsInOneHardWeekend = ReadNumber<float>(json, "m_SecondsInOneHardWeekend");
        config->m_PricesWeekend = ReadNumbers<double>(json, "m_PricesWeekend");
        config->m_TimeWeekend = ReadNumbers<float>(json, "m_TimeWeekend");
        config->m_SecondsInOneHardContinent = ReadNumber<float>(json, "m_SecondsInOneHardContinent");
        for (const auto& entry : json.value("m_BlockerConfigsContinent", nlohmann::json::array())) {
            BlockerConfigsValue value;
            // An entry without a LocationKey makes at() throw, which rejects the whole document,
            // while a missing Configs just leaves the entry empty.
            value.LocationKey = LocationsDataJson::ReadLocationKey(entry.at("LocationKey"));
            for (const auto& c : entry.value("Configs", nlohmann::json::array()))
                value.Configs.push_back({ReadNumber<double>(c, "Price"), ReadNumber<float>(c, "Time")});
            config->m_BlockerConfigsContinent.push_back(std::move(value));
        }
        // Price i and time i describe the same barrier, so the paired lists must match in length.
        // Continent values hold price and time together and need no such check.
        if (config->m_Prices.size() != config->m_Time.size() || config->m_PricesEvent.size() != config->m_TimeEvent.size() ||
            config->m_PricesWeekend.size() != config->m_TimeWeekend.size())
            throw std::runtime_error("every price list needs a time list of the same length");
        return config;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return nullptr;
    }
}

std::shared_ptr<BlockerConfig> BlockerConfig::Load(const std::string& path) {
    nlohmann::json document;
    std::string error;
    std::shared_ptr<BlockerConfig> config;
    // Whichever step fails fills the same error text, so the one log line below covers both
    // reading and parsing.
    if (LocationsDataJson::LoadDocument(path, document, &error)) config = FromJson(document, &error);
    if (!config) engine::Debug::LogError("BlockerConfig >>> " + path + ": " + error);
    return config;
}
