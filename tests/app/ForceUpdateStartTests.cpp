#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "BackendFixture.h"
#include "Scenes.h"
#include "UiDriver.h"
#include "content/liveops/ForceUpdateController.h"
#include "content/settings/ServerSettings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace force_update_start_tests_file {

using Content::Settings::ServerSettings;
using ForceUpdate::ForceUpdateController;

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

// A live-ops request that fails at once ends the wait for the minimal version at once; one
// that never answers holds the start for the wait and no longer. A reply nested far too deep
// is refused before it is read or kept, and the preferences stay the size they were.
TEST_F(ForceUpdateStartTest, ALiveOpsFailureEndsTheWaitAtOnceAndAHostileReplyIsNeitherReadNorKept) {
    const std::string deep = R"({"status": "200", "error": "", "data": {"MinimalVersion": )" + std::string(3000, '[') + std::string(3000, ']') + "}}";
    const struct {
        const char* name;
        const char* fault;
        std::string raw;
        double atMost;  // game seconds from the live-ops request to the game scene
        const char* logged;
    } cases[] = {
        {"server error", "500", "", 8, "the live-ops request failed; the start goes on"},
        {"dropped", "drop", "", 8, "the live-ops request failed; the start goes on"},
        {"not JSON", "malformed", "", 8, "the live-ops request failed; the start goes on"},
        {"nested 3000 deep", "none", deep, 8, "nests deeper than 64 levels"},
        {"no minimal version", "none", R"({"status": "200", "error": "", "data": {}})", 8, "Can't get liveops params with key: MinimalVersion"},
        {"never answers", "hang", "", ForceUpdateController::m_WaitingTime + 3, "; the start goes on"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh process on the same data folder: a new engine on a new clock.
        engine::Application::ResetState();
        engine::PlayerPrefs::Reload();
        m_Clock = std::make_shared<engine::ManualClock>();
        engine::Engine::Get().Reset(m_Clock);
        ServerSettings::Set(ServerSettings::ForServer(m_Backend.Url()));
        m_Log.Clear();
        ASSERT_TRUE(m_Backend.SetFault(backend::Backend::LiveOps, *backend::Fault::Parse(c.fault)));
        m_Backend.SetRawReply(backend::Backend::LiveOps, c.raw);
        const int asked = m_Backend.Hits(backend::Backend::LiveOps);
        Start();
        std::optional<double> askedAt;
        ASSERT_TRUE(RunUntil(
            [&] {
                if (!askedAt && m_Backend.Hits(backend::Backend::LiveOps) > asked) askedAt = m_Clock->Seconds();
                return engine::SceneManager::GetActiveScene().GetName() == game::kGameScene;
            },
            60 * 60));
        ASSERT_TRUE(askedAt);
        EXPECT_LE(m_Clock->Seconds() - *askedAt, c.atMost);
        EXPECT_TRUE(m_Log.Contains(c.logged));
        EXPECT_LT(std::filesystem::file_size(m_DataDir / "prefs.json"), 64u << 10);
    }
}

}  // namespace
