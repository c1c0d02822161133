#include <gtest/gtest.h>

#include <memory>

#include "EngineFixture.h"
#include "SaveTestRecords.h"
#include "data/Controllers/Preset/ControllerPreset.h"
#include "platform/engine/GameObject.h"

namespace controller_preset_tests_file {

bool DoneAtOnce(const MasterFSM::OperationStatus& status) { return status.IsSuccess && !status.IsAsync && !status.MustBeRestarted; }

class ControllerPresetTest : public testing_support::EngineTest {
protected:
    ControllerPreset* Make() { return engine::GameObject::Create("ControllerPreset")->AddComponent<ControllerPreset>(); }
};

TEST_F(ControllerPresetTest, ItIsReachedOnlyFromItsPreInitAndStartsWithoutWork) {
    auto* preset = Make();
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
    const PresetData* kept = stored.get();
    preset->Load(std::move(stored));
    EXPECT_EQ(preset->Record(), kept);
    auto saved = preset->GetSave();
    ASSERT_TRUE(saved);
    EXPECT_STREQ(saved->RecordTypeName(), "PresetData");

    preset->Load(nullptr);
    ASSERT_TRUE(preset->Record());
    EXPECT_NE(preset->Record(), kept);

    preset->Load(std::make_unique<SaveTests::SampleData>());
    ASSERT_TRUE(preset->Record());
    EXPECT_STREQ(preset->GetSave()->RecordTypeName(), "PresetData");
    EXPECT_EQ(preset->RecordTypeName(), "PresetData");
}

}  // namespace controller_preset_tests_file
