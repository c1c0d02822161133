#pragma once
// The view asset of a location's warehouse: the warehouse view by view id (the line's view
// objects), the trolley the workers push with its material by view id, and the flying ore
// piece of both warehouse fountains. Templates are named by their view prefabs.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "production/SimpleLineViewConfig.h"

class TradeViewConfig final : public SimpleLineViewConfig {
public:
    std::string m_Trolley;
    std::vector<std::string> m_TrolleyMaterials;
    std::string fountain_item;

    const std::string& GetTrolley() const { return m_Trolley; }
    const std::string& FountainItem() const { return fountain_item; }
    // Entry `id`; for an id outside the list the error "TradeViewConfig >>> wrong material id
    // {id}" and the first entry (empty without any).
    std::string GetTrolleyMaterial(int id) const;

    // Null with `error` set for a document that is not a warehouse view config.
    static std::shared_ptr<TradeViewConfig> FromJson(const nlohmann::json& json, std::string* error);
};
