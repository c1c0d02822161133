/*
 * Checks the gate that stops a start when the server demands a newer version or build. The rule
 * itself is tested first on plain values, then the controller is driven through Initing against a
 * fake backend, with MayContinue as the verdict and the popup as what the player sees. The start
 * is blocked from Initing on until an answer, a known failure or the fifteen-second limit settles
 * it. Whatever cannot be read, sent or reached lets the player in; just a readable, higher demand
 * keeps the gate shut.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "BackendFixture.h"
#include "UiDriver.h"
#include "content/bundles/IInternetChecker.h"
#include "content/liveops/DottedVersion.h"
#include "content/liveops/ForceUpdateController.h"
#include "content/liveops/LiveOpsPrefsDataHandler.h"
#include "content/liveops/LiveOpsPresenter.h"
#include "content/settings/ServerSettings.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/ui/Button.h"

namespace force_update_controller_tests_file {

using backend::Backend;
using backend::FaultMode;
using Content::Settings::ServerSettings;
using ForceUpdate::DottedVersion;
using ForceUpdate::ForceUpdateController;
using VexPlugins::LiveOps::LiveOpsPresenter;

TEST(DottedVersionTest, PartsCompareAsNumbersAndAMissingPartIsLowest) {
    // The result of Parse is dereferenced unchecked, so this shorthand is for texts that do parse.
    auto v = [](const char* text) { return *DottedVersion::Parse(text); };
    EXPECT_LT(v("1.4"), v("1.4.0"));
    EXPECT_LT(v("1.4.0"), v("1.4.10"));
    EXPECT_LT(v("1.4.2"), v("1.4.10"));
    // The first differing part decides, here 9 against 10, so the longer version is still the
    // lower one.
    EXPECT_LT(v("1.9.9.9"), v("1.10"));
    EXPECT_EQ(v("01.4"), v("1.4"));
    // A version has two to four parts of digits alone, with nothing before, between or after them.
    // The last text fails on its ten-digit part, which would not fit a 32-bit int.
    for (const char* bad : {"", "1", "1.", ".1", "1..2", "1.2.3.4.5", "1.2a", "-1.2", "1.2 ", "v1.2", "1.9999999999"})
        EXPECT_FALSE(DottedVersion::Parse(bad)) << bad;
}

TEST(ForceUpdateVersionTest, AnUpdateIsDemandedOnlyForAHigherVersionOrBuildThanThisOne) {
    struct Case {
        std::optional<std::string> minVersion;
        int minBundle;
        std::string appVersion;
        std::optional<int> appBundle;  // none: the build number cannot be read
        bool demanded;
    };
    // Version and build are judged apart, and one higher demand is enough: for 1.4.1 / 6 against
    // 1.4.2 / 5 the version asks nothing, but 6 is above 5. Equal is not higher. A side that
    // cannot be read drops out and leaves the verdict to the other.
    const Case cases[] = {
        {"1.4.10", 0, "1.4.2", 5, true},     // parts compare as numbers
        {"1.4.0", 0, "1.4", 5, true},        // 1.4 is lower than 1.4.0
        {"1.4", 0, "1.4.0", 5, false},
        {"1.4.2", 5, "1.4.2", 5, false},     // both equal
        {"1.4.1", 6, "1.4.2", 5, true},      // lower version, higher build
        {"2.0", 0, "1.99.99", 5, true},
        {"1.3.9", 4, "1.4.2", 5, false},
        {std::nullopt, 6, "1.4.2", 5, true},  // only a build asked for
        {std::nullopt, 0, "1.4.2", 5, false},
        {"latest", 0, "1.4.2", 5, false},     // the server's version cannot be read: ignored
        {"2", 0, "1.4.2", 5, false},          // one number alone is no version
        {"1.4.99999999999", 0, "1.4.2", 5, false},  // nor a part of more than nine digits
        {"1.4.3", 0, "dev-build", 5, false},  // nor this build's: never a lock-out
        {"1.4.3", 9, "dev-build", 5, true},   // ... though the build number still counts
        {"1.4.2", 9, "1.4.2", std::nullopt, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ForceUpdateController::IsUpdateDemanded(c.minVersion, c.minBundle, c.appVersion, c.appBundle), c.demanded)
            << c.minVersion.value_or("(none)") << " / " << c.minBundle << " vs " << c.appVersion << " / " << c.appBundle.value_or(-1);
}

class OfflineChecker final : public Common::AssetBundles::IInternetChecker {
public:
    bool IsInternetReachable() override { return false; }
    // Answers within the call, so a check that starts offline is settled by the time Initing
    // returns.
    void CheckInternetByRequest(std::function<void()>, std::function<void()> notReachable) override { notReachable(); }
    void SetInternetReachable(bool) override {}
};

class ForceUpdateTest : public testing_support::BackendTest {
protected:
    // The server asks for exactly what this build is, 1.4.2 and 5, so nothing is demanded until a
    // test raises one of them. The settings must name the fake backend before a check starts, or
    // there is no server to ask.
    void SetUp() override {
        BackendTest::SetUp();
        ServerSettings::Set(ServerSettings::ForServer(m_Backend.Url()));
        engine::Application::SetVersion("1.4.2");
        Require("1.4.2", 5);
        auto* object = engine::GameObject::Create("ForceUpdate");
        check = object->AddComponent<ForceUpdateController>();
        check->SetPopup(ForceUpdate::ForceUpdatePopup::Create(object));
        check->SetVersionConfig({"5"});
    }
    void TearDown() override {
        ServerSettings::Set({});
        // The version belongs to the application and not to the fixture, so it is put back for the
        // tests that follow.
        engine::Application::SetVersion(m_Version);
        BackendTest::TearDown();
    }
    // Replaces the demand the server will answer with; it must be called before the request goes
    // out.
    void Require(const std::string& version, int bundle) {
        ASSERT_TRUE(m_Backend.SetValues(nlohmann::json{{"liveops", {{"MinimalVersion", {{"min_version", version}, {"bundle", bundle}}}}}}.dump()));
    }
    // Waits for a reply to be taken in. It says nothing of the verdict, which is in IsForceUpdate
    // and MayContinue.
    bool Checked() {
        return RunUntil([&] { return check->IsGetServerDatas; });
    }
    bool PopupShown() const { return check->Popup() && check->Popup()->IsShown(); }

    ForceUpdateController* check = nullptr;
    // Initialised while the fixture is constructed, before SetUp changes the version, so it holds
    // the real one.
    std::string m_Version = engine::Application::Version();
};

TEST_F(ForceUpdateTest, AHigherRequiredBuildBlocksTheStartForGoodAndOffersTheStore) {
    // The version is equal, so the build alone, 6 against 5, blocks the start.
    Require("1.4.2", 6);
    EXPECT_FALSE(check->MayContinue());  // before its stage
    EXPECT_FALSE(PopupShown());
    check->Initing();
    // The flag is already up before any reply: an update is assumed until the answer clears it,
    // which keeps the start waiting meanwhile.
    EXPECT_TRUE(check->IsForceUpdate);
    EXPECT_FALSE(check->IsGetServerDatas);
    ASSERT_TRUE(Checked());
    EXPECT_TRUE(check->IsForceUpdate);
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(testing_support::UiDriver::TextOf(check->Popup()->DownloadButton()->GetGameObject()), "#ForceUpdate_Button#");
    // Twice the fifteen seconds after which an unanswered check gives up.
    Seconds(30);  // the give-up timer is off
    EXPECT_FALSE(check->MayContinue());

    // Only the store page is on offer, however often the player taps.
    EXPECT_TRUE(testing_support::UiDriver::Click(check->Popup()->DownloadButton()));
    EXPECT_TRUE(testing_support::UiDriver::Click(check->Popup()->DownloadButton()));
    EXPECT_EQ(engine::Application::LastOpenedURL(), ForceUpdateController::StoreUrl);
    // Two taps open the page twice, so the button keeps working after its first use, and the popup
    // stays.
    EXPECT_EQ(m_Log.Count("Application >>> open URL " + ForceUpdateController::StoreUrl), 2);
    EXPECT_TRUE(PopupShown());
}

TEST_F(ForceUpdateTest, ACurrentBuildGoesOnAtOnce) {
    check->Initing();
    ASSERT_TRUE(Checked());
    EXPECT_TRUE(check->MayContinue());
    EXPECT_FALSE(PopupShown());
}

TEST_F(ForceUpdateTest, AnUnreadableLocalBuildIsLoggedAndPasses) {
    // The version is equal and could not demand anything, so the pass below is due to the
    // unreadable build.
    Require("1.4.2", 6);
    check->SetVersionConfig({"five"});
    check->Initing();
    ASSERT_TRUE(Checked());
    EXPECT_TRUE(m_Log.Contains("ForceUpdateController >>> Error parse m_VersionConfig.Version"));
    EXPECT_TRUE(check->MayContinue());
    EXPECT_FALSE(PopupShown());
}

TEST_F(ForceUpdateTest, WithoutAnAnswerTheStartWaitsFifteenSecondsAndGoesOn) {
    // The previous run's reply asked for more than this build; only a reply of this run counts.
    engine::PlayerPrefs::SetString(VexPlugins::LiveOps::LiveOpsPrefsDataHandler::Key(),
                                   R"({"status": "200", "error": "", "data": {"MinimalVersion": {"min_version": "9.0", "bundle": 99}}})");
    m_Backend.SetFault(Backend::LiveOps, {FaultMode::Hang, 0});
    check->Initing();
    // The two steps end at 14.9 and 15.1 seconds, one on each side of the limit.
    Seconds(14.9);
    EXPECT_FALSE(check->MayContinue());
    Seconds(0.2);
    EXPECT_TRUE(check->MayContinue());
    EXPECT_FALSE(PopupShown());
}

TEST_F(ForceUpdateTest, OfflineOrWithoutALiveOpsServerTheCheckIsSkipped) {
    {
        OfflineChecker offline;
        // The entry points to the checker, so it is declared after it and is destroyed before it.
        auto entry = Hollin::Beans::Provide<Common::AssetBundles::IInternetChecker>(&offline);
        check->Initing();
        EXPECT_TRUE(check->MayContinue());
    }
    ServerSettings::Set({});
    // The second half must earn its own skip, so the status left by the offline pass is reset
    // first.
    check->ResetStatusSkipForceUpdate();
    check->Initing();
    EXPECT_TRUE(check->MayContinue());
    // Covers both halves: neither being offline nor having no server sends a request.
    EXPECT_EQ(m_Backend.Hits(Backend::LiveOps), 0);
}

TEST_F(ForceUpdateTest, AReplyThatArrivesAfterTheCheckIsGoneIsDropped) {
    Require("9.0", 99);
    // The reply is held back for 200 ms, which leaves time to destroy the check while the request
    // is on its way.
    m_Backend.SetFault(Backend::LiveOps, {FaultMode::Delay, 200});
    check->Initing();
    engine::Object::Destroy(check->GetGameObject());
    // Destroy takes effect with the frame, not at the call. From here on the check pointer must
    // not be used, so the wait goes through the presenter.
    Frames(1);
    ASSERT_TRUE(RunUntil([] { return !LiveOpsPresenter::Instance().RequestInProgress(); }));
    EXPECT_EQ(m_Backend.Hits(Backend::LiveOps), 1);
    EXPECT_FALSE(m_Log.Contains("an update is needed"));
    // Later replies of the run find no check either.
    m_Backend.SetFault(Backend::LiveOps, {});
    // The first reply could have been dropped by the request itself; a second one shows that the
    // destroyed check is no longer registered for updates.
    LiveOpsPresenter::UpdateRemoteInfo();
    ASSERT_TRUE(RunUntil([] { return !LiveOpsPresenter::Instance().RequestInProgress(); }));
    EXPECT_EQ(m_Backend.Hits(Backend::LiveOps), 2);
    EXPECT_FALSE(m_Log.Contains("an update is needed"));
}

// A failure is known at once, so it does not cost the wait: the start goes on with the next
// frames. A reply without a minimal version is an answer that demands nothing.
TEST_F(ForceUpdateTest, AFailedOrEmptyAnswerEndsTheWaitAtOnce) {
    const struct {
        const char* name;
        backend::Fault fault;
        const char* raw;
        const char* logged;
    } cases[] = {
        {"server error", {FaultMode::ServerError, 0}, "", "the live-ops request failed; the start goes on"},
        {"not JSON", {FaultMode::Malformed, 0}, "", "the live-ops request failed; the start goes on"},
        {"no minimal version", {}, R"({"status": "200", "error": "", "data": {}})", "Can't get liveops params with key: MinimalVersion"},
        {"a minimal version that is not one", {}, R"({"status": "200", "error": "", "data": {"MinimalVersion": 5}})", "type equality: False"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_Log.Clear();
        m_Backend.SetFault(Backend::LiveOps, c.fault);
        m_Backend.SetRawReply(Backend::LiveOps, c.raw);
        // Time is read from the test's clock, and 2 seconds is far enough below fifteen to show
        // that the limit was not what ended the wait.
        const double started = m_Clock->Seconds();
        check->Initing();
        ASSERT_TRUE(RunUntil([&] { return check->MayContinue(); }));
        EXPECT_LT(m_Clock->Seconds() - started, 2.0);
        // The logged text tells the ways apart: a failed request, a reply without the key, and a
        // key holding 5 where an object is expected.
        EXPECT_TRUE(m_Log.Contains(c.logged)) << ::testing::PrintToString(m_Log.Texts());
        EXPECT_FALSE(PopupShown());
    }
}

}  // namespace
