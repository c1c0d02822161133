/*
 * Maps asset names to loads: a request joins the handle its name already has or starts one at the
 * facility, and completion moves that handle from m_LoadingAssets to m_LoadedAssets. Label calls
 * first resolve the label to locations, then use the same per-name loads and unloads. Templates
 * add two stages on top: a check that the result is a suitable object, and a clone whose tracker
 * reports its destruction. Callbacks that touch the controller test a weak reference to m_Alive
 * first, since a handle can complete after the controller is gone.
 */
#include "content/assets/AssetController.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

#include "content/assets/BundleAssetFacility.h"
#include "content/assets/TemplateAsset.h"
#include "content/assets/VeltrixTracker.h"
#include "content/bundles/BundlesDataLoadRequester.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace Common::Assets {

namespace {
// An empty string counts as blank too. Taking unsigned char keeps isspace defined for bytes above
// 127, such as those of UTF-8 text.
bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
}  // namespace

// The facility lives and dies with this controller, so it may read the controller's field.
AssetController::AssetController()
    : AssetController(std::make_shared<BundleAssetFacility>([this] {
          // This lambda is created before any member exists, so m_Requester may be read only when
          // it is called later. Each call asks again, so bundles loaded since then are seen.
          const auto* requester = m_Requester.Get();
          return requester ? requester->LoadedBundles() : BundleAssetFacility::Bundles{};
      })) {}

AssetController::AssetController(std::shared_ptr<IAssetFacility> facility) : m_Facility(std::move(facility)) {}

// The flag turns false before the subscriptions go, so a tracker event raised during teardown is
// ignored. The other callbacks test expired(), which becomes true only when m_Alive itself is
// destroyed.
AssetController::~AssetController() {
    *m_Alive = false;
    m_Trackers.clear();
}

std::shared_ptr<AssetHandle> AssetController::LoadOrShare(const std::string& key) {
    if (auto it = m_LoadedAssets.find(key); it != m_LoadedAssets.end()) return it->second;
    if (auto it = m_LoadingAssets.find(key); it != m_LoadingAssets.end()) return it->second;
    auto handle = m_Facility->LoadAsset(key);
    // Must be stored before OnCompleted: a handle that is already done calls back at once, and
    // that callback has to find this entry to move it. Otherwise the name would stay in the
    // loading map.
    m_LoadingAssets[key] = handle;
    std::weak_ptr<bool> alive = m_Alive;
    // The callback is kept inside the handle, so a strong reference here would make the handle own
    // itself.
    std::weak_ptr<AssetHandle> weak = handle;
    handle->OnCompleted([this, alive, weak, key](AssetHandle&) {
        if (alive.expired()) return;
        if (auto strong = weak.lock()) OnAsyncOperationHandleCompleted(strong, key);
    });
    return handle;
}

bool AssetController::TryGetOrLoadObjectAsync(const std::string& assetName, std::shared_ptr<AssetHandle>& handle) {
    // Read before the load starts. A facility that completes at once still yields false here,
    // though the handle is already done.
    const bool loaded = IsLoaded(assetName);
    handle = LoadOrShare(assetName);
    return loaded;
}

void AssetController::OnAsyncOperationHandleCompleted(const std::shared_ptr<AssetHandle>& handle, const std::string& key) {
    // Handles are compared, not just names: if a name was unloaded and requested again, the map
    // holds the second handle, and the first one's completion must not move it.
    auto it = m_LoadingAssets.find(key);
    // Unloaded while it loaded: the late completion changes nothing.
    if (it == m_LoadingAssets.end() || it->second != handle) return;
    // Failed loads are kept here as well, so IsLoaded is true for them and later requests share
    // the failure until Unload removes it. The move precedes the event, so listeners find the
    // asset already loaded.
    m_LoadedAssets[key] = handle;
    m_LoadingAssets.erase(it);
    if (!handle->Result()) engine::Debug::LogError("AssetController >>> '" + key + "' did not load: " + handle->Error());
    OnAssetLoaded.Invoke(key, handle);
}

// Requests are not counted: one call ends the load for everyone who shares the name. The entry
// leaves its map before the event, so a listener may request the name again and start a new load.
void AssetController::Unload(const std::string& key) {
    std::shared_ptr<AssetHandle> handle;
    if (auto it = m_LoadingAssets.find(key); it != m_LoadingAssets.end()) {
        handle = it->second;
        m_LoadingAssets.erase(it);
    } else if (auto loaded = m_LoadedAssets.find(key); loaded != m_LoadedAssets.end()) {
        handle = loaded->second;
        m_LoadedAssets.erase(loaded);
    } else {
        engine::Debug::Log(fmt::format("{0}: Не удалось выполнить операцию - {1} RuntimeKey '{2}': не загружается и не загружен.", "AssetController",
                                       "Unload", key));
        return;
    }
    m_Facility->Release(handle);
    OnAssetUnloaded.Invoke(key);
}

std::shared_ptr<LabelHandle> AssetController::LoadByLabel(const std::string& label, std::type_index type, Filter filter) {
    auto result = std::make_shared<LabelHandle>();
    auto& types = m_LabelMap[label];
    // A repeated request only logs: the map keeps the first handle, and the caller gets a new one
    // whose assets are still shared by name.
    if (types.count(type)) engine::Debug::Log("AssetController >>> Assets have already been uploaded");
    else types.emplace(type, result);

    const double started = engine::Clock::Get().Seconds();
    std::weak_ptr<bool> alive = m_Alive;
    m_Facility->LoadResourceLocations(label, [this, alive, result, label, filter, started](std::optional<std::vector<AssetLocation>> locations) {
        if (alive.expired()) {
            result->Complete({}, "the asset controller is gone");
            return;
        }
        if (!locations) {
            // Waiting callers must still resume.
            result->Complete({}, "the label '" + label + "' cannot be resolved");
            return;
        }
        // Every load starts before any is waited for.
        std::vector<std::shared_ptr<AssetHandle>> handles;
        for (const AssetLocation& location : *locations)
            if (filter(location)) handles.push_back(LoadOrShare(location.primaryKey));
        // Set to the full count before any callback is attached, since finished handles call back
        // at once. With three assets, two of them loaded, it drops from 3 to 1 in the loop below
        // and reaches 0 when the last one completes. A failed asset counts down too.
        auto pending = std::make_shared<std::size_t>(handles.size());
        auto finish = [result, handles, label, started] {
            result->Complete(handles, "");
            engine::Debug::Log(fmt::format("<b><color=#00FFFF>Label {} </color></b><b><color=#00FFFF>loaded into memory in [{}] seconds.</color></b>", label,
                                           engine::Clock::Get().Seconds() - started));
        };
        // With no handles there would be no callback to reach zero, and the label would never
        // complete.
        if (handles.empty()) {
            finish();
            return;
        }
        for (const auto& handle : handles)
            handle->OnCompleted([pending, finish](AssetHandle&) {
                if (--*pending == 0) finish();
            });
    });
    return result;
}

void AssetController::UnloadLabel(const std::string& label, std::optional<std::type_index> type, Filter filter) {
    if (Blank(label)) return;
    std::weak_ptr<bool> alive = m_Alive;
    m_Facility->LoadResourceLocations(label, [this, alive, label, type, filter](std::optional<std::vector<AssetLocation>> locations) {
        if (alive.expired()) return;
        if (!locations) {
            engine::Debug::LogError("AssetController: не удалось выгрузить '" + label + "'");
            return;
        }
        // Assets go by name, whoever requested them, so one shared with another label is unloaded
        // as well. Testing first spares Unload its log for names that are not held, including a
        // name listed twice.
        for (const AssetLocation& location : *locations)
            if (filter(location) && (IsLoaded(location.primaryKey) || IsLoading(location.primaryKey))) Unload(location.primaryKey);
        auto entry = m_LabelMap.find(label);
        if (entry == m_LabelMap.end()) return;
        if (!type) {
            m_LabelMap.erase(entry);
            return;
        }
        // Only this type's record goes. A label with sprite and text records keeps the text one
        // after its sprites are unloaded, and disappears once both are gone.
        entry->second.erase(*type);
        if (entry->second.empty()) m_LabelMap.erase(entry);
    });
}

// ---------------------------------------------------------------- templates

std::shared_ptr<ObjectHandle> AssetController::ConvertHandleToComponent(const AssetHandle& handle, ComponentCheck has, const std::string& typeName) {
    // A failed load and an asset of another kind both give null here, so they end in the same
    // exception as a missing template.
    auto asset = handle.As<TemplateAsset>();
    engine::GameObject* object = asset ? asset->Template() : nullptr;
    if (!object) throw ConversionException("The result of '" + handle.Key() + "' cannot be converted to a GameObject.");
    // A null check accepts any GameObject, which is how copies without a required component are
    // made.
    if (has && !has(*object)) throw ConversionException(fmt::format("Cannot {0} of Type {1}.", "GetComponent", typeName));
    auto done = std::make_shared<ObjectHandle>();
    done->Complete(engine::Ref<engine::GameObject>(object), "");
    return done;
}

bool AssetController::LoadTemplate(const std::string& key, ComponentCheck has, const std::string& typeName, std::shared_ptr<ObjectHandle>& handle) {
    // Sampled before LoadOrShare, so a load that finishes inside that call still takes the chained
    // path and reports a bad template through the handle. Only a name loaded beforehand can throw
    // to the caller.
    const bool loaded = IsLoaded(key);
    std::shared_ptr<AssetHandle> load = LoadOrShare(key);
    if (loaded) {
        handle = ConvertHandleToComponent(*load, has, typeName);
        return true;
    }
    // Completes with the template once it has loaded; what cannot be converted then fails
    // the handle with the reason, as a later frame has nobody to throw to.
    auto chained = std::make_shared<ObjectHandle>();
    // Captures nothing of the controller, and the conversion is static, so no m_Alive test is
    // needed.
    load->OnCompleted([chained, has, typeName](AssetHandle& done) {
        try {
            auto converted = ConvertHandleToComponent(done, has, typeName);
            chained->Complete(converted->Result(), "");
        } catch (const ConversionException& error) {
            chained->Complete({}, error.what());
        }
    });
    handle = chained;
    return false;
}

bool AssetController::Instantiate(const std::string& key, engine::Vector3 position, float rotation, engine::GameObject* parent, ComponentCheck has,
                                  const std::string& typeName, std::shared_ptr<ObjectHandle>& handle) {
    std::shared_ptr<ObjectHandle> load;
    // For a loaded name, conversion and cloning errors pass straight to the caller as exceptions.
    const bool loaded = LoadTemplate(key, has, typeName, load);
    if (loaded) {
        auto done = std::make_shared<ObjectHandle>();
        done->Complete(engine::Ref<engine::GameObject>(InstantiateInternal(key, load->Object(), position, rotation, parent, typeName)), "");
        handle = done;
        return true;
    }
    if (!load) {
        const std::string error = "Load Operation was invalid: " + key + ".";
        engine::Debug::LogError(error);
        handle = std::make_shared<ObjectHandle>();
        handle->Complete({}, error);
        return false;
    }
    auto made = std::make_shared<ObjectHandle>();
    engine::Ref<engine::GameObject> parentRef(parent);
    // An empty parentRef alone cannot tell a copy requested without a parent from one whose parent
    // was destroyed meanwhile. Only the second case may fail.
    const bool hadParent = parent != nullptr;
    std::weak_ptr<bool> alive = m_Alive;
    load->OnCompleted([this, alive, made, key, position, rotation, parentRef, hadParent, typeName](ObjectHandle& done) {
        if (alive.expired()) return made->Complete({}, "the asset controller is gone");
        if (!done.Object()) return made->Complete({}, done.Error());
        // The parent went away while the template loaded: nothing to put the copy under.
        if (hadParent && !parentRef) return made->Complete({}, "the parent of '" + key + "' is gone");
        // The original caller has returned by the time a delayed load ends, so the error text goes
        // into the handle.
        try {
            made->Complete(engine::Ref<engine::GameObject>(InstantiateInternal(key, done.Object(), position, rotation, parentRef.Get(), typeName)), "");
        } catch (const std::exception& error) {
            made->Complete({}, error.what());
        }
    });
    handle = made;
    return false;
}

engine::GameObject* AssetController::InstantiateInternal(const std::string& key, engine::GameObject* templateObject, engine::Vector3 position,
                                                         float rotation, engine::GameObject* parent, const std::string& typeName) {
    engine::GameObject* clone = templateObject ? engine::GameObject::Instantiate(*templateObject, parent) : nullptr;
    if (!clone) throw std::runtime_error(fmt::format("Instantiated Object of type '{0}' is null.", typeName));
    clone->SetPosition(position);
    clone->localRotation = rotation;
    // The template is kept switched off; its copies live.
    clone->SetActive(true);
    auto* tracker = clone->AddComponent<VeltrixTracker>();
    // TrackerDestroyed uses this key to find the list that holds the copy, so it must stay
    // unchanged while the copy lives.
    tracker->Key = key;
    std::weak_ptr<bool> alive = m_Alive;
    m_Trackers[tracker] = tracker->OnDestroyed.Subscribe([this, alive](VeltrixTracker* gone) {
        // The value is tested as well as the lock, because the destructor clears the flag while
        // the token still exists.
        if (auto token = alive.lock(); token && *token) TrackerDestroyed(gone);
    });
    m_InstantiatedObjects[key].emplace_back(clone);
    return clone;
}

void AssetController::TrackerDestroyed(VeltrixTracker* tracker) {
    if (!tracker) return;
    engine::GameObject* object = tracker->GetGameObject();
    // At most one entry goes per event: the first that is this object or whose reference is
    // already empty, as the object may no longer be reachable through its Ref by now.
    auto list = m_InstantiatedObjects.find(tracker->Key);
    if (list != m_InstantiatedObjects.end()) {
        auto& objects = list->second;
        // A list that becomes empty stays.
        auto it = std::find_if(objects.begin(), objects.end(), [object](const engine::Ref<engine::GameObject>& ref) { return ref.Get() == object || !ref; });
        if (it != objects.end()) objects.erase(it);
    }
    // Unsubscribed last: this very call runs inside the tracker's event.
    auto entry = m_Trackers.find(tracker);
    if (entry != m_Trackers.end()) {
        // Moved out before the erase, so the map no longer holds the tracker when the subscription
        // ends with this scope.
        engine::Subscription gone = std::move(entry->second);
        m_Trackers.erase(entry);
    }
}

}  // namespace Common::Assets
