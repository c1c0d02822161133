#include "world/Locations/StartLocationsViewLoadRequester.h"

#include <algorithm>

#include "data/Controllers/DataLoading/DataController.h"
#include "data/Controllers/DataLoading/DataLoaderFromFile.h"
#include "data/Controllers/DataLoading/DataPathBuilder.h"
#include "data/Controllers/DataLoading/SavePassWriter.h"
#include "platform/engine/Object.h"
#include "world/Locations/GlobalLocationData.h"
#include "world/Locations/StartSceneRestart.h"

std::vector<LocationKey> StartLocationsViewLoadRequester::ComputeElements() const {
    // The save is read as it stands on disk; the game scene's load comes later. A pass cut
    // short by a crash is settled first, as the game scene's load would settle it.
    Controllers::DataLoading::SavePassWriter(Controllers::DataLoading::DataController::SavePath()).Recover();
    Controllers::DataLoading::DataLoaderFromFile loader;
    auto stored = loader.Load<GlobalLocationData>(Controllers::DataLoading::DataPathBuilder().Build("LocationsController"));
    const GlobalLocationData record = stored ? *stored : GlobalLocationData();

    std::vector<LocationKey> keys;
    auto add = [&keys](const LocationKey& key) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
    };
    add(LocationKey(Island::Island1, Location::Location1));
    for (const auto& location : record.datas)
        if (location.opened && !location.m_NotVisited) add(location.key);
    if (const LocationData* last = record.GetLocationData(record.last_opened_location); last && !last->m_NotVisited)
        add(record.last_opened_location);
    add(record.active_location);
    return keys;
}

void StartLocationsViewLoadRequester::StartLoad(std::function<void()> completeCallback) {
    m_CompleteCallback = std::move(completeCallback);
    // The mine's balance is wanted only when the game scene makes the lines: it is read on
    // worker threads while the scenery loads.
    if (auto* configs = m_LocationsConfigController.Get()) configs->ReadTemplatesAhead();
    if (!m_ViewAssetsBridge)
        m_ViewAssetsBridge = std::make_unique<LocationViewAssetsBridge>(m_AssetPathBuilder, m_LocationsConfigController.Get(), m_ViewCollector.Get());
    const std::vector<LocationKey> keys = ComputeElements();
    m_ElementsToLoad = std::set<LocationKey, KeyLess>(keys.begin(), keys.end());
    engine::Ref<StartLocationsViewLoadRequester> self(this);
    // A copy: bundles already held answer at once and shrink the set.
    for (const LocationKey& key : keys)
        m_ViewAssetsBridge->Load(
            key,
            [self, key] {
                if (self) self.Get()->OnBundle(key);
            },
            [key] { StartSceneRestart::RestartPreviousStage("the scenery bundles of " + key.ToString()); });
    // A location that names no bundles has nothing to wait for.
    for (const LocationKey& key : keys) OnBundle(key);
}

void StartLocationsViewLoadRequester::OnBundle(const LocationKey& key) {
    if (!m_ElementsToLoad.contains(key) || !m_ViewAssetsBridge->HasAssetsForLocation(key)) return;
    m_ElementsToLoad.erase(key);
    if (!m_ElementsToLoad.empty()) return;
    if (auto complete = std::exchange(m_CompleteCallback, nullptr)) complete();
}
