#pragma once
// The one service through which features load and release view assets (sprites, window and
// scenery names, configs) of the content bundles, by name or by label. It keeps one load per
// name, so a second request for a loaded or loading asset shares the first, remembers the
// combined load of each label and asset type, and releases what a name or a label brought in
// when asked to. It also makes copies of template objects (TemplateAsset) and tags each with a
// VeltrixTracker, so it knows which objects came from which name while they live. Names are
// looked up in the bundles' indexes (see BundleAssetFacility).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "content/assets/Asset.h"
#include "content/assets/ConversionException.h"
#include "content/assets/IAssetFacility.h"
#include "content/bundles/BundlesDataLoadRequester.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeName.h"

namespace Common::Assets {

class VeltrixTracker;

class AssetController : public Hollin::Injectable {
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

    // The template object of the asset, for its component T: true (and a complete handle)
    // when loaded already, else false and a handle that completes with the template once it
    // has loaded (none, with the reason, when it is not a template or lacks a T). Throws
    // ConversionException when the loaded asset is not a template or has no T.
    template <typename T>
    bool TryGetOrLoadComponentAsync(const std::string& key, std::shared_ptr<ObjectHandle>& handle) {
        return LoadTemplate(key, &Has<T>, engine::FullTypeName(typeid(T)), handle);
    }
    // A copy of the template at the world `position`, turned by `rotation` degrees, under
    // `parent`: made now (true, the handle complete) or once the template has loaded (false).
    // Each copy carries a VeltrixTracker with the asset's name.
    bool TryInstantiateOrLoadAsync(const std::string& key, engine::Vector3 position, float rotation, engine::GameObject* parent,
                                   std::shared_ptr<ObjectHandle>& handle) {
        return Instantiate(key, position, rotation, parent, nullptr, "GameObject", handle);
    }
    // The same for a template that must have the component T (the handle's Component<T>()).
    template <typename T>
    bool TryInstantiateOrLoadAsync(const std::string& key, engine::Vector3 position, float rotation, engine::GameObject* parent,
                                   std::shared_ptr<ObjectHandle>& handle) {
        return Instantiate(key, position, rotation, parent, &Has<T>, engine::FullTypeName(typeid(T)), handle);
    }
    // The objects instantiated from each asset and not yet destroyed.
    const std::map<std::string, std::vector<engine::Ref<engine::GameObject>>>& InstantiatedObjects() const { return m_InstantiatedObjects; }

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
    using ComponentCheck = bool (*)(const engine::GameObject&);
    template <typename T>
    static bool Has(const engine::GameObject& object) {
        return object.GetComponent<T>() != nullptr;
    }
    // A complete handle with the template of a loaded asset; throws ConversionException.
    static std::shared_ptr<ObjectHandle> ConvertHandleToComponent(const AssetHandle& handle, ComponentCheck has, const std::string& typeName);
    bool LoadTemplate(const std::string& key, ComponentCheck has, const std::string& typeName, std::shared_ptr<ObjectHandle>& handle);
    bool Instantiate(const std::string& key, engine::Vector3 position, float rotation, engine::GameObject* parent, ComponentCheck has,
                     const std::string& typeName, std::shared_ptr<ObjectHandle>& handle);
    engine::GameObject* InstantiateInternal(const std::string& key, engine::GameObject* templateObject, engine::Vector3 position, float rotation,
                                            engine::GameObject* parent, const std::string& typeName);
    void TrackerDestroyed(VeltrixTracker* tracker);
    std::shared_ptr<LabelHandle> LoadByLabel(const std::string& label, std::type_index type, Filter filter);
    void UnloadLabel(const std::string& label, std::optional<std::type_index> type, Filter filter);
    void OnAsyncOperationHandleCompleted(const std::shared_ptr<AssetHandle>& handle, const std::string& key);
    // The load of `key`: shared when loaded or loading, else started.
    std::shared_ptr<AssetHandle> LoadOrShare(const std::string& key);

    std::shared_ptr<IAssetFacility> m_Facility;
    std::map<std::string, std::shared_ptr<AssetHandle>> m_LoadedAssets;
    std::map<std::string, std::shared_ptr<AssetHandle>> m_LoadingAssets;
    std::map<std::string, std::map<std::type_index, std::shared_ptr<LabelHandle>>> m_LabelMap;
    std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> m_InstantiatedObjects;
    std::map<const VeltrixTracker*, engine::Subscription> m_Trackers;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
    // The bundles the default facility reads: none without the requester.
    Hollin::InjectOptional<AssetBundles::BundlesDataLoadRequester> m_Requester{this};
};

HOLLIN_CLASS(AssetController, .Controller());

}  // namespace Common::Assets
