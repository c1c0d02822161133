#pragma once
// The cards of a list of managers with the productivity texts of the location's lines.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "production/LocationKeys.h"
#include "production/Managers/ManagerViewSettings.h"

class GroupManagersViewSettings {
public:
    // In the order the window shows them: lift, warehouse, shafts.
    using ProductivityEntries = std::vector<std::pair<ProductionGroup, std::string>>;

    GroupManagersViewSettings() = default;
    GroupManagersViewSettings(std::vector<std::shared_ptr<ManagerViewSettings>> views, ProductivityEntries productivityMap)
        : m_Views(std::move(views)), m_ProductivityMap(std::move(productivityMap)) {}

    const std::vector<std::shared_ptr<ManagerViewSettings>>& Views() const { return m_Views; }
    const ProductivityEntries& ProductivityMap() const { return m_ProductivityMap; }
    // The group's short income text per second, or null when the map has no entry for it.
    const std::string* Productivity(ProductionGroup group) const {
        for (const auto& [entryGroup, text] : m_ProductivityMap)
            if (entryGroup == group) return &text;
        return nullptr;
    }

private:
    std::vector<std::shared_ptr<ManagerViewSettings>> m_Views;
    ProductivityEntries m_ProductivityMap;
};
