#pragma once
// Helpers of the world tests: a locations stand-in that tests drive, components on objects,
// and save records read back from their files.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EngineFixture.h"
#include "RegisteredComponent.h"
#include "SaveRoundTrip.h"
#include "core/Hollin/ApplicationContext.h"
#include "core/Hollin/ClassInfo.h"
#include "data/Controllers/DataLoading/DataLoaderFromFile.h"
#include "platform/engine/GameObject.h"
#include "world/Locations/ICurrentLocation.h"

namespace world_tests {

class FakeLocations final : public engine::Component, public ICurrentLocation {
public:
    Island CurrentIsland() const override { return island; }
    LocationKey CurrentKey() const override { return LocationKey(island, location); }
    engine::Event<LocationKey>& OnAfterLocationChange() override { return afterChange; }
    void Enter(LocationKey key) {
        island = key.island;
        location = key.location;
        afterChange.Invoke(key);
    }

    Island island = Island::Island1;
    Location location = Location::Location1;
    engine::Event<LocationKey> afterChange;
};

// A scene component, its class registered as the composition root registers it.
template <typename T>
T* Make(const std::string& name) {
    return testing_support::MakeRegistered<T>(name);
}

// The container over the given scene components, with their fields filled, as the game
// scene's boot makes it.
inline std::shared_ptr<Hollin::ApplicationContext> Wire(const std::vector<engine::Component*>& components) {
    auto context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
    context->InitContext(components);
    return context;
}

// What start-up does before the game scene's stages: every participant's PreInit, then the
// records' loads (here: new games).
template <typename... Controllers>
void StartNewGame(Controllers*... controllers) {
    (controllers->PreInit(), ...);
    (controllers->Load(nullptr), ...);
}

// A record file written in a given field layout (an older format, or damaged), read back as
// the save system would.
inline std::unique_ptr<Data> ReadRecord(const std::filesystem::path& folder, const std::string& type, const nlohmann::json& fields) {
    auto path = (folder / (type + ".data")).string();
    using Controllers::DataLoading::DataLoaderFromFile;
    std::string error;
    if (!DataLoaderFromFile::WriteEncoded(DataLoaderFromFile::Encode(fields, type), path, &error)) ADD_FAILURE() << error;
    return DataLoaderFromFile().LoadData(path);
}

using testing_support::RoundTrip;

}  // namespace world_tests
