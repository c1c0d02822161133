/*
 * Reads a warehouse view config from JSON and picks trolley materials from it, falling back to the
 * first one for a bad id.
 */
#include "production/Trade/TradeViewConfig.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/DebugExtension.h"

std::string TradeViewConfig::GetTrolleyMaterial(int id) const {
    // With three materials the ids 0 to 2 pass; -1 and 3 are logged and get the first.
    if (id >= 0 && id < static_cast<int>(m_TrolleyMaterials.size())) return m_TrolleyMaterials[static_cast<std::size_t>(id)];
    DebugExtension::LogError(*this, "wrong material id " + std::to_string(id));
    return m_TrolleyMaterials.empty() ? std::string() : m_TrolleyMaterials.front();
}

std::shared_ptr<TradeViewConfig> TradeViewConfig::FromJson(const nlohmann::json& json, std::string* error) {
    try {
        if (!json.is_object()) throw std::runtime_error("a warehouse view config must be an object");
        auto config = std::make_shared<TradeViewConfig>();
        config->group = ProductionGroup::Trade;
        // A missing key gives the empty default, but a value of the wrong type throws and rejects
        // the whole document.
        config->view_objects = json.value("view_objects", std::vector<std::string>{});
        config->m_Trolley = json.value("m_Trolley", std::string());
        config->m_TrolleyMaterials = json.value("m_TrolleyMaterials", std::vector<std::string>{});
        config->fountain_item = json.value("fountain_item", std::string());
        return config;
    } catch (const std::exception& e) {
        // The caller may pass no error string.
        if (error) *error = e.what();
        return nullptr;
    }
}
