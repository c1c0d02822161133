#pragma once
// Where the asset controller's assets come from: loads by key that complete in a later frame,
// their release, and a label's assets as the list of their primary keys.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "content/assets/Asset.h"

namespace Common::Assets {

struct AssetLocation {
    std::string primaryKey;
    std::type_index type;  // the asset's class
};

class IAssetFacility {
public:
    virtual ~IAssetFacility() = default;
    // Starts a load; the handle completes once, in a later frame.
    virtual std::shared_ptr<AssetHandle> LoadAsset(const std::string& key) = 0;
    virtual void Release(const std::shared_ptr<AssetHandle>& handle) = 0;
    // The assets that carry `label`, in a later frame: none when the label cannot be resolved.
    virtual void LoadResourceLocations(const std::string& label, std::function<void(std::optional<std::vector<AssetLocation>>)> done) = 0;
};

}  // namespace Common::Assets
