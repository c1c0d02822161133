#pragma once
// Holds the start scene back until the view bundles of the locations the player knows are
// there: the first location, every opened location that was entered, the one bought last
// (when entered) and the active one, read from the locations save before the game loads it.
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "core/SceneStart/IStartLoadRequester.h"
#include "platform/engine/Component.h"
#include "production/LocationsConfigController.h"
#include "world/Locations/ILocationsViewLoader.h"
#include "world/Locations/LocationAssetPathBuilder.h"
#include "world/Locations/LocationViewAssetsBridge.h"

class StartLocationsViewLoadRequester final : public engine::Component, public Hollin::Injectable, public IStartLoadRequester {
public:
    int Order() const override { return 10; }
    void StartLoad(std::function<void()> completeCallback) override;
    // The keys in the order they are loaded.
    std::vector<LocationKey> ComputeElements() const;

private:
    void OnBundle(const LocationKey& key);

    struct KeyLess {
        bool operator()(const LocationKey& a, const LocationKey& b) const {
            return a.island != b.island ? a.island < b.island : a.location < b.location;
        }
    };
    std::set<LocationKey, KeyLess> m_ElementsToLoad;
    LocationAssetPathBuilder m_AssetPathBuilder;
    std::unique_ptr<LocationViewAssetsBridge> m_ViewAssetsBridge;
    std::function<void()> m_CompleteCallback;
    Hollin::Inject<ILocationsViewLoader> m_ViewCollector{this};
    Hollin::Inject<LocationsConfigController> m_LocationsConfigController{this};
};

HOLLIN_CLASS(StartLocationsViewLoadRequester, .MonoController().Implements<IStartLoadRequester>());
