#pragma once
// The names of a location's view bundles: one per kind of line, the backdrop, the resources
// and the common one.
#include <string>
#include <vector>

#include "production/LocationKeys.h"

struct LocationViewAssetName {
    std::string m_AssetPath;
    const std::string& AssetPath() const { return m_AssetPath; }
};

struct LocationViewAssetNameByGroup : LocationViewAssetName {
    ProductionGroup m_ProductionGroup = ProductionGroup::Mine;
    ::ProductionGroup Group() const { return m_ProductionGroup; }
};

struct LocationViewAssetNamesCollection {
    std::vector<LocationViewAssetNameByGroup> m_AssetNamesByGroup{{{"trades/"}, ProductionGroup::Mine},
                                                                  {{"lifts/"}, ProductionGroup::Mine},
                                                                  {{"mines/"}, ProductionGroup::Mine}};
    LocationViewAssetName m_ParalaxAssetName{"paralaxes/"};
    LocationViewAssetName m_ResourcesAssetName{"resources/"};
    LocationViewAssetName m_CommonAssetName{"view_common/"};

    // The common name, the by-group names in order, the backdrop, the resources.
    std::vector<LocationViewAssetName> GetAllAssetNames() const {
        std::vector<LocationViewAssetName> names{m_CommonAssetName};
        for (const auto& n : m_AssetNamesByGroup) names.push_back(n);
        names.push_back(m_ParalaxAssetName);
        names.push_back(m_ResourcesAssetName);
        return names;
    }
};
