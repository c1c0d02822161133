#pragma once
// The one service through which features load and release view assets (sprites, window and
// scenery names, configs) of the content bundles, by name or by label. It keeps one load per
// name, so a second request for a loaded or loading asset shares the first, remembers the
// combined load of each label and asset type, and releases what a name or a label brought in
// when asked to. Names are looked up in the bundles' indexes (see BundleAssetFacility).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "content/assets/Asset.h"
#include "content/assets/IAssetFacility.h"
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Event.h"

namespace Common::Assets {

class AssetController {
public:
    // Over the bundles of the run's bundle requester.
    AssetController();
    explicit AssetController(std::shared_ptr<IAssetFacility> facility);
    AssetController(const AssetController&) = delete;
    AssetController& operator=(const AssetController&) = delete;
    ~AssetController();

    engine::Event<const std::string&> OnAssetUnloaded;
    engine::Event<const std::string&, const std::shared_ptr<AssetHandle>&> OnAssetLoaded;

    bool IsLoaded(const std::string& key) const { return m_LoadedAssets.count(key) > 0; }
    bool IsLoading(const std::string& key) const { return m_LoadingAssets.count(key) > 0; }

    // True and the asset as T when the name is loaded as a T; false and null otherwise (a load
    // under way counts as not loaded).
    template <typename T>
    bool TryGetObject(const std::string& key, std::shared_ptr<const T>& result) const {
        result = nullptr;
        auto it = m_LoadedAssets.find(key);
        if (it == m_LoadedAssets.end()) return false;
        result = it->second->template As<T>();
        return result != nullptr || !it->second->Result();
    }

    // True only when the asset was loaded already (the handle is then complete); otherwise
    // false and a handle that completes when it has loaded. Starts the load when nobody has.
    bool TryGetOrLoadObjectAsync(const std::string& assetName, std::shared_ptr<AssetHandle>& handle);

    // Every asset of type T that carries the label (T = Asset: of any type); the handle
    // completes when all of them have finished, one handle per asset in the label's order.
    template <typename T = Asset>
    std::shared_ptr<LabelHandle> LoadAssetByLabelAsync(const std::string& label) {
        return LoadByLabel(label, typeid(T), [](const AssetLocation& location) { return std::is_same_v<T, Asset> || location.type == typeid(T); });
    }
    // The label's assets of type T whose names are in `names`, by name; `done` gets none and
    // the reason when two assets share a wanted name or an asset of the label did not load.
    template <typename T>
    void LoadAssetByLabelAsyncToMap(const std::string& label, std::vector<std::string> names,
                                    std::function<void(std::optional<std::map<std::string, std::shared_ptr<const T>>>, const std::string&)> done) {
        LoadAssetByLabelAsync<T>(label)->OnCompleted([names = std::move(names), done = std::move(done)](LabelHandle& all) {
            std::map<std::string, std::shared_ptr<const T>> out;
            for (const auto& handle : all.Result()) {
                auto asset = handle->template As<T>();
                if (!asset) {
                    if (done) done(std::nullopt, "an asset of the label did not load: " + handle->Key() + " (" + handle->Error() + ")");
                    return;
                }
                if (std::find(names.begin(), names.end(), asset->Name()) == names.end()) continue;
                if (!out.emplace(asset->Name(), asset).second) {
                    if (done) done(std::nullopt, "two assets of the label are named " + asset->Name());
                    return;
                }
            }
            if (done) done(std::move(out), "");
        });
    }

    void Unload(const std::string& key);
    void UnloadByLabel(const std::string& label) { UnloadLabel(label, std::nullopt, [](const AssetLocation&) { return true; }); }
    template <typename T>
    void UnloadByLabelAndType(const std::string& label) {
        UnloadLabel(label, std::type_index(typeid(T)), [](const AssetLocation& location) { return std::is_same_v<T, Asset> || location.type == typeid(T); });
    }

private:
    using Filter = std::function<bool(const AssetLocation&)>;
    std::shared_ptr<LabelHandle> LoadByLabel(const std::string& label, std::type_index type, Filter filter);
    void UnloadLabel(const std::string& label, std::optional<std::type_index> type, Filter filter);
    void OnAsyncOperationHandleCompleted(const std::shared_ptr<AssetHandle>& handle, const std::string& key);
    // The load of `key`: shared when loaded or loading, else started.
    std::shared_ptr<AssetHandle> LoadOrShare(const std::string& key);

    std::shared_ptr<IAssetFacility> m_Facility;
    std::map<std::string, std::shared_ptr<AssetHandle>> m_LoadedAssets;
    std::map<std::string, std::shared_ptr<AssetHandle>> m_LoadingAssets;
    std::map<std::string, std::map<std::type_index, std::shared_ptr<LabelHandle>>> m_LabelMap;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

HOLLIN_CLASS(AssetController, .Controller());

}  // namespace Common::Assets
