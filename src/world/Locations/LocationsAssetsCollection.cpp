/*
 * Keeps view configs by class and then by name, and the loaders of other bundles by name alone.
 * Contains searches both stores, while Get looks only at the configs of the class asked for.
 */
#include "world/Locations/LocationsAssetsCollection.h"

#include "core/DebugExtension.h"

bool LocationsAssetsCollection::Contains(const std::string& assetName) const {
    // A name counts under whichever class it was kept, so Contains can be true while Get for
    // another class returns null.
    for (const auto& [type, assets] : m_AsssetsCollections)
        if (assets.contains(assetName)) return true;
    return m_OtherBundles.contains(assetName);
}

void LocationsAssetsCollection::Add(const std::string& assetName, const ViewConfigAsset* viewAsset) {
    if (!viewAsset || !viewAsset->config) {
        DebugExtension::LogError(*this, "asset " + assetName + " is null");
        return;
    }
    // The class is part of the key, so one name can hold a config for each class.
    m_AsssetsCollections[viewAsset->type].try_emplace(assetName, viewAsset->config);
}

void LocationsAssetsCollection::AddOther(const std::string& assetName, std::shared_ptr<Utility::IDataLoader> dataLoader) {
    if (!dataLoader) {
        DebugExtension::LogError(*this, "data loader " + assetName + " is null");
        return;
    }
    m_OtherBundles.try_emplace(assetName, std::move(dataLoader));
}

std::shared_ptr<const void> LocationsAssetsCollection::Get(std::type_index type, const std::string& assetName) const {
    if (auto assets = m_AsssetsCollections.find(type); assets != m_AsssetsCollections.end())
        if (auto it = assets->second.find(assetName); it != assets->second.end()) return it->second;
    DebugExtension::LogError(*this, "collection doesn't contain asset " + assetName);
    return nullptr;
}
