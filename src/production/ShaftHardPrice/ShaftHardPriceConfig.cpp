/*
 * Turns the JSON text into a config object, or into null and a reason. ReadInt reports bad numbers
 * by throwing, and FromJsonText catches that, so its callers meet a single way of failing. A
 * half-filled config never leaves the function, because it is returned only after the last shaft
 * has passed.
 */
#include "production/ShaftHardPrice/ShaftHardPriceConfig.h"

#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace CoreGameplay::ShaftHardPrice {

namespace {
// A missing or null key counts as 0, while a fraction or a string throws. The value is read in 64
// bits so that the range test comes before the narrowing: 3000000000 is refused instead of
// wrapping to a negative price.
std::int32_t ReadInt(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return 0;
    if (!it->is_number_integer()) throw std::runtime_error(std::string("\"") + key + "\" must be an integer");
    auto v = it->get<std::int64_t>();
    if (v < 0 || v > std::numeric_limits<std::int32_t>::max())
        throw std::runtime_error(std::string("\"") + key + "\" is out of range: " + it->dump());
    return static_cast<std::int32_t>(v);
}
}  // namespace

std::shared_ptr<ShaftHardPriceConfig> ShaftHardPriceConfig::FromJsonText(std::string_view text, std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<ShaftHardPriceConfig> {
        if (error) *error = why;
        return nullptr;
    };
    // With exceptions switched off, the parser marks broken text as discarded, which is tested
    // before anything else is read.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return fail("not valid JSON");
    if (!json.is_object()) return fail("not an object");
    try {
        auto config = std::make_shared<ShaftHardPriceConfig>();
        config->m_ConstantCoefficient = ReadInt(json, "constantCoefficient");
        config->m_MinOneCostShaft = ReadInt(json, "minOneCostShaft");
        if (auto it = json.find("isOneMinShaftCost"); it != json.end() && !it->is_null()) {
            if (!it->is_boolean()) return fail("\"isOneMinShaftCost\" must be true or false");
            config->m_IsOneMinShaftCost = it->get<bool>();
        }
        auto shafts = json.find("shaftsInfo");
        if (shafts == json.end() || !shafts->is_array() || shafts->empty()) return fail("\"shaftsInfo\" must list the shafts");
        if (shafts->size() > m_MaxShafts) return fail("\"shaftsInfo\" lists more than 1000 shafts");
        for (std::size_t i = 0; i < shafts->size(); ++i) {
            const auto& entry = (*shafts)[i];
            if (!entry.is_object()) return fail("shaftsInfo[" + std::to_string(i) + "] must be an object");
            ShaftHardPriceInfo info{ReadInt(entry, "minCost"), ReadInt(entry, "maxCost")};
            // The check uses the minimum that pricing will use. With the common minimum switched
            // on and set to 60, an entry of 10 to 50 is refused, since a price could not be
            // clamped between 60 and 50.
            std::int32_t min = config->m_IsOneMinShaftCost ? config->m_MinOneCostShaft : info.m_MinCost;
            if (min > info.m_MaxCost) return fail("shaftsInfo[" + std::to_string(i) + "]: the minimum is above the maximum");
            config->m_ShaftsInfo.push_back(info);
        }
        return config;
    } catch (const std::exception& e) {
        return fail(e.what());
    }
}

}  // namespace CoreGameplay::ShaftHardPrice
