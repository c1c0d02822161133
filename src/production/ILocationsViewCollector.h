#pragma once
// Hands out a location's view assets from their loaded view bundles. The location view assets
// of the world implement it; a location config asks it when it builds a line's group.
#include <memory>
#include <string>
#include <typeindex>

class ILocationsViewCollector {
public:
    virtual ~ILocationsViewCollector() = default;

    // The view asset of type T in the bundle at `assetName`, or null.
    template <typename T>
    std::shared_ptr<const T> GetLocationViewAsset(const std::string& assetName) {
        return std::static_pointer_cast<const T>(GetLocationViewAssetOfType(typeid(T), assetName));
    }

protected:
    // Must hand out an object of exactly the asked type, or null.
    virtual std::shared_ptr<const void> GetLocationViewAssetOfType(std::type_index type, const std::string& assetName) = 0;
};
