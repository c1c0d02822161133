#pragma once
// The asset facility over the content bundles loaded in this run. An address is a name that
// is looked up in the bundles' indexes (their entries, their "sprites.json" list, their
// "labels.json" labels); it is never made into a path, so a name from a downloaded table can
// only ever find an asset that a bundle offers under that very name.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "content/assets/IAssetFacility.h"
#include "content/bundles/LoadedBundle.h"

namespace Common::Assets {

class BundleAssetFacility final : public IAssetFacility {
public:
    using Bundles = std::map<std::string, std::shared_ptr<AssetBundles::LoadedBundle>>;
    // `bundles` gives the bundles loaded now, by bundle path.
    explicit BundleAssetFacility(std::function<Bundles()> bundles);
    ~BundleAssetFacility() override;

    std::shared_ptr<AssetHandle> LoadAsset(const std::string& key) override;
    void Release(const std::shared_ptr<AssetHandle>& handle) override;
    void LoadResourceLocations(const std::string& label, std::function<void(std::optional<std::vector<AssetLocation>>)> done) override;

    // The asset a name stands for now, or null with `error` set.
    std::shared_ptr<const Asset> Find(const std::string& key, std::string* error) const;
    // The label's assets now; none when no loaded bundle has the label.
    std::optional<std::vector<AssetLocation>> Locations(const std::string& label) const;
    int Loads() const { return m_Loads; }

private:
    std::function<Bundles()> m_Bundles;
    int m_Loads = 0;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace Common::Assets
