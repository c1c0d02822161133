#pragma once
// The view configs of the downloaded view bundles, by bundle path and config class, and the
// bundles that carry no view config.
#include <memory>
#include <string>
#include <typeindex>

#include "data/Utility/IDataLoader.h"
#include "world/Locations/ViewConfigAsset.h"

class ILocationsAssetsCollection {
public:
    virtual ~ILocationsAssetsCollection() = default;
    virtual bool Contains(const std::string& assetName) const = 0;
    // The first asset kept under a name wins.
    virtual void Add(const std::string& assetName, const ViewConfigAsset* viewAsset) = 0;
    virtual void AddOther(const std::string& assetName, std::shared_ptr<Utility::IDataLoader> dataLoader) = 0;
    // Null (logged) when no asset of exactly that class is kept under the name.
    virtual std::shared_ptr<const void> Get(std::type_index type, const std::string& assetName) const = 0;

    template <typename T>
    std::shared_ptr<const T> Get(const std::string& assetName) const {
        return std::static_pointer_cast<const T>(Get(typeid(T), assetName));
    }
};
