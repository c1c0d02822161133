/*
 * Follows a preset controller from creation to saving: when its static instance appears, how its
 * init steps report, which record it holds after Load, and what happens to a record file it cannot
 * use. The first two tests call the controller directly. The last one puts a file on disk and lets
 * a DataController read it into the preset, so it also covers the path through the loader.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "SaveTestRecords.h"
#include "data/Controllers/DataLoading/DataController.h"
#include "data/Controllers/DataLoading/DataLoaderFromFile.h"
#include "data/Controllers/Preset/ControllerPreset.h"
#include "platform/engine/GameObject.h"

namespace controller_preset_tests_file {

// A step that succeeded but runs on, or asks to be run again, counts as not done, so true means
// the caller has nothing left to wait for.
bool DoneAtOnce(const MasterFSM::OperationStatus& status) { return status.IsSuccess && !status.IsAsync && !status.MustBeRestarted; }

class ControllerPresetTest : public testing_support::EngineTest {
protected:
    ControllerPreset* Make() { return engine::GameObject::Create("ControllerPreset")->AddComponent<ControllerPreset>(); }
};

TEST_F(ControllerPresetTest, ItIsReachedOnlyFromItsPreInitAndStartsWithoutWork) {
    auto* preset = Make();
    // Creating the component does not publish it. PreInit does, so code that asks for the instance
    // before that step gets null.
    EXPECT_EQ(ControllerPreset::Instance(), nullptr);
    EXPECT_TRUE(DoneAtOnce(preset->PreInit()));
    EXPECT_EQ(ControllerPreset::Instance(), preset);
    EXPECT_TRUE(DoneAtOnce(preset->Initing()));
    EXPECT_TRUE(DoneAtOnce(preset->PostInit()));
    EXPECT_EQ(preset->LoadOrder(), 10);
    EXPECT_EQ(preset->PreloadOrder(), 10);
}

TEST_F(ControllerPresetTest, ItSavesTheRecordItLoadedAndBuildsOneForNothingOrAnotherKind) {
    auto* preset = Make();
    EXPECT_EQ(preset->GetSave(), nullptr) << "nothing loaded yet";

    auto stored = std::make_unique<PresetData>();
    // Taken before the move empties `stored`. Comparing it with Record() shows that Load keeps the
    // very object it was given, not a copy.
    const PresetData* kept = stored.get();
    preset->Load(std::move(stored));
    EXPECT_EQ(preset->Record(), kept);
    auto saved = preset->GetSave();
    ASSERT_TRUE(saved);
    EXPECT_STREQ(saved->RecordTypeName(), "PresetData");

    preset->Load(nullptr);
    ASSERT_TRUE(preset->Record());
    EXPECT_NE(preset->Record(), kept);

    // A record of another class is not adopted: the next save still names PresetData, so a default
    // one took its place.
    preset->Load(std::make_unique<SaveTests::SampleData>());
    ASSERT_TRUE(preset->Record());
    EXPECT_STREQ(preset->GetSave()->RecordTypeName(), "PresetData");
    EXPECT_EQ(preset->RecordTypeName(), "PresetData");
}

// A record file the template cannot take is kept aside as ".bad" with an error naming it, and
// the template starts from its defaults, as every saved controller does.
TEST_F(ControllerPresetTest, ARecordFileOfTheWrongShapeIsKeptAsideNamedInAnErrorAndDefaultsBuilt) {
    using Controllers::DataLoading::DataController;
    using Controllers::DataLoading::DataLoaderFromFile;
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The first two rows carry the right type name over fields that are no object, the third names
    // another class, and the last is plain text that never went through Encode.
    const std::vector<Case> cases{
        {"its fields a list", DataLoaderFromFile::Encode(nlohmann::json::array({1, 2}), "PresetData")},
        {"its fields a text", DataLoaderFromFile::Encode("fields", "PresetData")},
        {"a record of another class", DataLoaderFromFile::Encode(DataLoaderFromFile::Snapshot(SaveTests::SampleData()), SaveTests::SampleData().RecordTypeName())},
        {"no record at all", "{\"PresetData\": true}"},
    };
    const std::filesystem::path folder = m_DataDir / "Data";
    const std::string path = (folder / "ControllerPreset.data").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::create_directories(folder);
        // A ".bad" file left by the row before would let the exists check below pass by itself.
        std::filesystem::remove(path + ".bad");
        std::string error;
        ASSERT_TRUE(DataLoaderFromFile::WriteEncoded(c.bytes, path, &error)) << error;
        m_Log.Clear();
        auto* preset = Make();
        auto* controller = engine::GameObject::Create("DataController")->AddComponent<DataController>();
        // The preset has to be on the list before Initing, which gives it its record and moves the
        // bad file aside.
        controller->SetDataControllers({preset});
        controller->Initing();
        ASSERT_TRUE(preset->Record());
        EXPECT_TRUE(std::filesystem::exists(path + ".bad"));
        EXPECT_FALSE(std::filesystem::exists(path));
        const auto errors = m_Log.Errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("[path: " + path + "]"), std::string::npos) << errors[0];
        // The worker is waited for before the objects are destroyed, and a frame runs before the
        // next row creates a new pair.
        controller->WaitForWorker();
        engine::Object::Destroy(controller->GetGameObject());
        engine::Object::Destroy(preset->GetGameObject());
        Frames(1);
    }
}

}  // namespace controller_preset_tests_file
