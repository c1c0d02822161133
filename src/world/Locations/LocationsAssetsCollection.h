/*
 * Declares the in-memory store behind the typed Get of its interface, with separate maps for view
 * configs and other bundles.
 */
#pragma once
#include <map>
#include <unordered_map>

#include "core/Hollin/ClassInfo.h"
#include "world/Locations/ILocationsAssetsCollection.h"

class LocationsAssetsCollection final : public ILocationsAssetsCollection {
public:
    bool Contains(const std::string& assetName) const override;
    void Add(const std::string& assetName, const ViewConfigAsset* viewAsset) override;
    void AddOther(const std::string& assetName, std::shared_ptr<Utility::IDataLoader> dataLoader) override;
    using ILocationsAssetsCollection::Get;
    std::shared_ptr<const void> Get(std::type_index type, const std::string& assetName) const override;

private:
    /* The outer key is the exact class of the config; the typed Get relies on it when it casts the
       void pointer back. */
    std::unordered_map<std::type_index, std::map<std::string, std::shared_ptr<const void>>> m_AsssetsCollections;
    std::map<std::string, std::shared_ptr<Utility::IDataLoader>> m_OtherBundles;
};

HOLLIN_CLASS(LocationsAssetsCollection, .Controller().Implements<ILocationsAssetsCollection>());
