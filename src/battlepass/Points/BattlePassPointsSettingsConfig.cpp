/*
 * Turns the settings text into four point values and stops at the first wrong entry, so the caller
 * gets either a complete config or null, not a half-filled one.
 */
#include "battlepass/Points/BattlePassPointsSettingsConfig.h"

#include <nlohmann/json.hpp>

std::shared_ptr<BattlePassPointsSettingsConfig> BattlePassPointsSettingsConfig::FromJsonText(const std::string& text, std::string* error) {
    // The false turns off parse exceptions: bad text comes back as a discarded value, tested
    // below.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    auto fail = [error](const std::string& why) -> std::shared_ptr<BattlePassPointsSettingsConfig> {
        if (error) *error = why;
        return nullptr;
    };
    if (root.is_discarded()) return fail("not JSON");
    if (!root.is_object()) return fail("the root is not an object");
    auto config = std::make_shared<BattlePassPointsSettingsConfig>();
    const std::pair<const char*, int*> fields[] = {{"open_mine", &config->m_OpenMinePoints},
                                                   {"open_shaft", &config->m_OpenShaftPoints},
                                                   {"open_continent", &config->m_OpenContinentPoints},
                                                   {"use_prestige", &config->m_UsePrestigePoints}};
    for (const auto& [key, field] : fields) {
        auto it = root.find(key);
        // An explicit null counts as absent and leaves the default 0.
        if (it == root.end() || it->is_null()) continue;
        if (!it->is_number_integer()) return fail(std::string("\"") + key + "\" is not a whole number");
        // Read in 64 bits so the range is tested before narrowing to int: 3000000000 is refused
        // instead of turning into some other number.
        const auto value = it->get<std::int64_t>();
        if (value < 0 || value > 1'000'000'000) return fail(std::string("\"") + key + "\" is out of range");
        *field = static_cast<int>(value);
    }
    return config;
}
