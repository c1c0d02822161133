#pragma once
// Reads the equipment tables from the config provider the first time each is needed (a failed
// read is tried again on the next call) and links items to their recipes and effects.
#include <memory>

#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "equipment/Items/EquipmentDefinitions.h"

class EquipmentSuperManagersConfigGenerator {
public:
    explicit EquipmentSuperManagersConfigGenerator(Common::ConfigsProviding::IConfigsProvider* provider) : m_Provider(provider) {}

    // The items with recipes and effects linked; null when a table is missing or an item
    // names a reagent or effect the other tables lack.
    std::shared_ptr<EquipmentSuperManagersConfig> GetEquipment();
    std::shared_ptr<const ResourceSuperManagersConfig> GetResources();
    std::shared_ptr<const EquipmentEffectsConfig> GetEffects();
    std::shared_ptr<const EquipmentSuperManagersViewConfig> GetViewConfig();

private:
    template <typename T>
    std::shared_ptr<T> Request(std::shared_ptr<T>& held, const char* failure);

    Common::ConfigsProviding::IConfigsProvider* m_Provider;
    std::shared_ptr<EquipmentSuperManagersConfig> m_Equipment;
    std::shared_ptr<ResourceSuperManagersConfig> m_Resources;
    std::shared_ptr<EquipmentEffectsConfig> m_Effects;
    std::shared_ptr<EquipmentSuperManagersViewConfig> m_View;
};
