/*
 * Parses the live-ops JSON into a fresh config, or returns null with the reason in `error`.
 */
#include "services/Analytics/AnalyticConfig.h"

namespace Analytics {

std::unique_ptr<AnalyticConfig> AnalyticConfig::Read(const nlohmann::json& value, std::string& error) {
    if (!value.is_object()) {
        error = "AnalyticConfig (an object)";
        return nullptr;
    }
    auto config = std::make_unique<AnalyticConfig>();
    // A missing or null key keeps the default, false; other non-boolean values, such as 1 or
    // "true", are refused.
    if (auto it = value.find("AttributionSandbox"); it != value.end() && !it->is_null()) {
        if (!it->is_boolean()) {
            error = "AnalyticConfig (\"AttributionSandbox\" must be true or false)";
            return nullptr;
        }
        config->m_IsSandbox = it->get<bool>();
    }
    return config;
}

}  // namespace Analytics
