#pragma once
// Helpers of the world tests: a locations stand-in that tests drive, components on objects,
// and save records read back from their files.
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "EngineFixture.h"
#include "data/Controllers/DataLoading/DataLoaderFromFile.h"
#include "platform/engine/GameObject.h"
#include "world/Locations/ICurrentLocation.h"

namespace world_tests {

class FakeLocations final : public ICurrentLocation {
public:
    Island CurrentIsland() const override { return island; }
    engine::Event<LocationKey>& OnAfterLocationChange() override { return afterChange; }
    void Enter(LocationKey key) {
        island = key.island;
        afterChange.Invoke(key);
    }

    Island island = Island::Island1;
    engine::Event<LocationKey> afterChange;
};

template <typename T>
T* Make(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<T>();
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

// A record written by the save system and read back.
inline std::unique_ptr<Data> RoundTrip(const std::filesystem::path& folder, const Data& record) {
    using Controllers::DataLoading::DataLoaderFromFile;
    auto path = (folder / "roundtrip.data").string();
    std::string error;
    if (!DataLoaderFromFile().SaveData(record, path, &error)) ADD_FAILURE() << error;
    return DataLoaderFromFile().LoadData(path);
}

}  // namespace world_tests
