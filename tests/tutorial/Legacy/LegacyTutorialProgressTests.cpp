/*
 * Checks how the record of the earlier tutorial is read from disk and how a stored step is
 * compared with a marker in the scene. Files come through a loader that stands in for the save
 * system, once from the fixtures and once from a folder without the record.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "EngineFixture.h"
#include "data/Controllers/DataLoading/DataLoaderFromFile.h"
#include "platform/engine/GameObject.h"
#include "tutorial/Legacy/LegacyTutorialProgress.h"
#include "tutorial/Legacy/TutorialIndexMarker.h"

namespace legacy_tutorial_progress_tests_file {

// Reads the controllers' files from one folder, as the save system does.
class FolderLoader final : public IDataControllerLoader {
public:
    explicit FolderLoader(std::filesystem::path folder) : m_Folder(std::move(folder)) {}
    // The file name is the controller's name plus ".data", so a fixture has to be named after the
    // controller that asks for it.
    std::unique_ptr<Data> Load(std::string_view controller) override {
        return Controllers::DataLoading::DataLoaderFromFile().LoadData((m_Folder / (std::string(controller) + ".data")).string());
    }

private:
    std::filesystem::path m_Folder;
};

class LegacyTutorialProgressTest : public testing_support::EngineTest {};

TEST_F(LegacyTutorialProgressTest, AnOlderTutorialsFileIsReadAndAMissingOneReadsAsNotBegun) {
    FolderLoader fixtures(std::filesystem::path(GAME_SOURCE_DIR) / "tests/tutorial/fixtures");
    auto stored = LegacyTutorialProgress::Read(fixtures);
    EXPECT_EQ(stored->active_step, 7);
    EXPECT_EQ(stored->check_point, 5);

    FolderLoader empty(m_DataDir);
    auto missing = LegacyTutorialProgress::Read(empty);
    EXPECT_EQ(missing->active_step, 0);
    EXPECT_EQ(missing->check_point, 0);
}

TEST_F(LegacyTutorialProgressTest, AMarkedStepIsPassedOnceTheStoredStepReachesIt) {
    TutorialData data;
    data.active_step = 3;
    auto* marker = engine::GameObject::Create("Marker")->AddComponent<TutorialIndexMarker>();
    // With step 3 stored, an index is passed up to and including 3. A negative index is the
    // exception: -1 lies below 3 and still counts as not passed.
    const struct {
        int index;
        bool passed;
    } cases[] = {{-1, false}, {0, true}, {3, true}, {4, false}};
    for (const auto& c : cases) {
        marker->m_TutorialStateIndex = c.index;
        EXPECT_EQ(LegacyTutorialProgress::IsCompletedState(data, marker), c.passed) << c.index;
    }
    // No marker at all is answered with false and needs no check by the caller.
    EXPECT_FALSE(LegacyTutorialProgress::IsCompletedState(data, nullptr));
    TutorialData fresh;
    marker->m_TutorialStateIndex = 0;
    EXPECT_TRUE(LegacyTutorialProgress::IsCompletedState(fresh, marker)) << "index 0 is passed from the start";
}

}  // namespace
