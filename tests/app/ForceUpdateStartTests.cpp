#include <gtest/gtest.h>

#include <string>

#include "BackendFixture.h"
#include "Scenes.h"
#include "UiDriver.h"
#include "content/liveops/ForceUpdateController.h"
#include "content/settings/ServerSettings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using Content::Settings::ServerSettings;
using ForceUpdate::ForceUpdateController;

namespace {

// The whole start as `mine --server` runs it, against the local backend.
class ForceUpdateStartTest : public testing_support::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        ServerSettings::Set(ServerSettings::ForServer(m_Backend.Url()));
    }
    void TearDown() override {
        ServerSettings::Set({});
        engine::Application::SetVersion(m_Version);
        BackendTest::TearDown();
    }
    void Require(const std::string& version, int bundle) {
        ASSERT_TRUE(m_Backend.SetValues(nlohmann::json{{"liveops", {{"MinimalVersion", {{"min_version", version}, {"bundle", bundle}}}}}}.dump()));
    }
    // Frames until the game scene is active or `frames` have passed; between frames the
    // network may answer.
    bool ReachesGame(int frames) {
        return RunUntil([] { return engine::SceneManager::GetActiveScene().GetName() == game::kGameScene; }, frames);
    }
    void Start() {
        game::RegisterScenes();
        engine::SceneManager::LoadScene(game::kStartScene);
    }
    static ForceUpdateController* Check() { return engine::Engine::Get().FindObjectOfType<ForceUpdateController>(true); }

    std::string m_Version = engine::Application::Version();
};

}  // namespace

TEST_F(ForceUpdateStartTest, ARequiredBuildAboveOursStopsTheStartBehindTheUpdateWindow) {
    Require(engine::Application::Version(), 2);  // the shipped build number is 1
    Start();
    EXPECT_FALSE(ReachesGame(60 * 40));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetName(), game::kStartScene);
    ForceUpdateController* check = Check();
    ASSERT_TRUE(check);
    ASSERT_TRUE(check->Popup());
    EXPECT_TRUE(check->Popup()->IsShown());
    EXPECT_EQ(testing_support::UiDriver::TextOf(check->Popup()->Title()->GetGameObject()), "Update needed");
    // The popup covers the start screen: its button is what a tap reaches.
    EXPECT_TRUE(testing_support::UiDriver::Click(check->Popup()->DownloadButton()));
    EXPECT_EQ(engine::Application::LastOpenedURL(), ForceUpdateController::StoreUrl);
    EXPECT_FALSE(ReachesGame(60 * 5));
}

TEST_F(ForceUpdateStartTest, AnUnreadableLocalVersionGoesOn) {
    engine::Application::SetVersion("local-build");
    Require("99.0", 0);
    Start();
    EXPECT_TRUE(ReachesGame(60 * 40));
    EXPECT_TRUE(m_Log.Contains("this build's version \"local-build\" cannot be read; not checked"));
    EXPECT_EQ(m_Backend.Hits(backend::Backend::LiveOps), 1);
}

TEST_F(ForceUpdateStartTest, ACurrentBuildStartsWithoutTheWindow) {
    Start();
    EXPECT_TRUE(ReachesGame(60 * 40));
    EXPECT_EQ(m_Backend.Hits(backend::Backend::LiveOps), 1);
    EXPECT_FALSE(m_Log.Contains("an update is needed"));
}
