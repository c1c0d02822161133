/*
 * Checks how live-ops values get from the server to the features that registered for them. A reply
 * is fetched once for all, checked, stored in the preferences and handed out by key; a feature
 * without a usable entry gets its defaults. The next run starts from the stored reply and asks
 * again. The tests cover sharing one request, the age limit, failures that must leave the good
 * values alone, features that are gone, and a request that gets lost. Test features count their
 * calls, so that a wrong path shows even where the value happens to match.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BackendFixture.h"
#include "InstanceLookup.h"
#include "content/liveops/LiveOpsPrefsDataHandler.h"
#include "content/liveops/LiveOpsPresenter.h"
#include "content/settings/ServerSettings.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"

namespace live_ops_presenter_tests_file {

using backend::Backend;
using backend::Fault;
using backend::FaultMode;
using Content::Settings::ServerSettings;
using VexPlugins::LiveOps::ILiveOpsImpl;
using VexPlugins::LiveOps::ILiveOpsParams;
using VexPlugins::LiveOps::LiveOpsPrefsDataHandler;
using VexPlugins::LiveOps::LiveOpsPresenter;

struct Threshold final : ILiveOpsParams {
    int value = 0;
    // Zero and negative values can be read but do not validate.
    bool Validate() const override { return value > 0; }
};

// A feature that reads {"threshold": n} under its key; -1 while on its defaults.
class Feature final : public ILiveOpsImpl {
public:
    explicit Feature(std::string key) : m_Key(std::move(key)) {}
    std::string ImplKey() const override { return m_Key; }
    void UpdateParameters(const ILiveOpsParams& parameters) override {
        ++updates;
        // The cast is sound because ReadParameters of the same feature builds no other type.
        value = static_cast<const Threshold&>(parameters).value;
    }
    void SetDefaultParameters() override {
        ++defaults;
        value = -1;
    }
    // Reports failure by returning null and naming the expected type in error, which the presenter
    // puts in its log as the parameterType.
    std::unique_ptr<ILiveOpsParams> ReadParameters(const nlohmann::json& json, std::string& error) const override {
        // The order matters: the subscript on a const object needs the key to exist, so it comes
        // after both checks. A text such as "many" fails the last test.
        if (!json.is_object() || !json.contains("threshold") || !json["threshold"].is_number_integer()) {
            error = "Threshold";
            return nullptr;
        }
        auto params = std::make_unique<Threshold>();
        params->value = json["threshold"].get<int>();
        return params;
    }
    // Starts at 0, which is neither the defaults' -1 nor a served value, so an untouched feature
    // can be told from one on its defaults.
    int value = 0;
    int updates = 0;
    int defaults = 0;

private:
    std::string m_Key;
};

class LiveOpsTest : public testing_support::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        ServerSettings::Set(ServerSettings::ForServer(m_Backend.Url()));
        // There is no entry for TopBanner, which one test relies on.
        Serve(R"({"analyticInfo": {"threshold": 3}, "EventsInfo": {"threshold": 5}, "MinimalVersion": {"threshold": 7}})");
    }
    void TearDown() override {
        ServerSettings::Set({});
        BackendTest::TearDown();
    }
    void Serve(const std::string& data) { ASSERT_TRUE(m_Backend.SetValues(R"({"liveops": )" + data + "}")); }
    // Until the presenter has no request on the way.
    bool Answered() {
        return RunUntil([] { return !LiveOpsPresenter::Instance().RequestInProgress(); });
    }
    // A new run on the same data folder: nothing of this one but the preferences file.
    void Restart() {
        // The order matters: Save writes the file that Reload reads back, and the reset between
        // them drops the presenter with its features and request state.
        engine::PlayerPrefs::Save();
        engine::Engine::Get().Reset(m_Clock);
        engine::PlayerPrefs::Reload();
    }
    std::shared_ptr<Feature> Make(const std::string& key) { return std::make_shared<Feature>(key); }
};

TEST_F(LiveOpsTest, FeaturesAskingInOneFrameShareOneRequestAndEachGetsItsOwnValues) {
    // A first start: the features that take values at once get their defaults, and the
    // cache starts as the empty reply.
    std::vector<std::shared_ptr<Feature>> features{Make("analyticInfo"), Make("EventsInfo"), Make("TopBanner"), Make("MinimalVersion")};
    for (auto& feature : features) {
        // The second argument asks for values at registration, without waiting for a reply.
        LiveOpsPresenter::RegisterImpl(feature, true);
        LiveOpsPresenter::UpdateRemoteInfo();
    }
    for (auto& feature : features) EXPECT_EQ(feature->value, -1);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(LiveOpsPrefsDataHandler::Key()));
    // Four features ask and the first request is still on its way, so the other three are turned
    // away.
    EXPECT_EQ(m_Log.Count("Info request for LiveOpsPresenter (LiveOpsPresenter) already in progress! Wait for a 15s."), 3);

    ASSERT_TRUE(Answered());
    EXPECT_EQ(m_Backend.Hits(Backend::LiveOps), 1);
    EXPECT_EQ(m_Backend.LastLiveOpsVersion(), engine::Application::Version());
    EXPECT_EQ(nlohmann::json::parse(m_Backend.LastBody(Backend::LiveOps)),
              (nlohmann::json{{"m_PlayerId", nullptr}, {"m_ApsFlyerId", nullptr}, {"m_Parameters", nullptr}}));
    EXPECT_EQ(features[0]->value, 3);
    EXPECT_EQ(features[1]->value, 5);
    EXPECT_EQ(features[2]->value, -1);  // no entry for it
    EXPECT_TRUE(m_Log.Contains("LiveOps Json: Can't get liveops params with key: TopBanner;"));
    EXPECT_EQ(features[3]->value, 7);

    // Registered twice: kept once, its values given again.
    LiveOpsPresenter::RegisterImpl(features[0], true);
    // One update came with the reply and one with this second registration.
    EXPECT_EQ(features[0]->updates, 2);
    EXPECT_TRUE(m_Log.Contains("Can't add liveOps impl analyticInfo because it's already added!"));
    Serve(R"({"analyticInfo": {"threshold": 4}})");
    LiveOpsPresenter::UpdateRemoteInfo();
    ASSERT_TRUE(Answered());
    // Had the feature been kept twice, this reply would have brought the count to 4.
    EXPECT_EQ(features[0]->updates, 3);
    EXPECT_EQ(features[0]->value, 4);
}

TEST_F(LiveOpsTest, TheNextRunStartsOnTheCachedValuesWhileTheServerIsAway) {
    auto feature = Make("EventsInfo");
    LiveOpsPresenter::RegisterImpl(feature, true);
    LiveOpsPresenter::UpdateRemoteInfo();
    ASSERT_TRUE(Answered());
    ASSERT_EQ(feature->value, 5);

    Restart();
    // With the server stopped, the 5 seen below can come from nowhere but the stored reply.
    m_Backend.Stop();
    // A new feature is made because the old one already holds 5 and would prove nothing.
    auto next = Make("EventsInfo");
    LiveOpsPresenter::RegisterImpl(next, true);
    EXPECT_EQ(next->value, 5);
    EXPECT_TRUE(LiveOpsPresenter::Instance().Model().InfoIsOutdated());  // a new run always asks
    LiveOpsPresenter::UpdateRemoteInfo();
    ASSERT_TRUE(Answered());
    EXPECT_TRUE(m_Log.Contains("LiveOpsPresenter: Info request for LiveOpsPresenter (LiveOpsPresenter) failed with result: [False]"));
    EXPECT_EQ(next->value, 5);
    // Neither the registration nor the failed request put the feature on its defaults.
    EXPECT_EQ(next->defaults, 0);
}

TEST_F(LiveOpsTest, AReplyOlderThanHalfAnHourIsAskedForAgain) {
    auto feature = Make("analyticInfo");
    LiveOpsPresenter::RegisterImpl(feature, true);
    LiveOpsPresenter::UpdateRemoteInfoIfOutdate();  // nothing yet this run
    ASSERT_TRUE(Answered());
    EXPECT_EQ(m_Backend.Hits(Backend::LiveOps), 1);

    Serve(R"({"analyticInfo": {"threshold": 9}})");
    // The limit is 1800 seconds: at 1799 the reply still counts, and the next 2 seconds take it to
    // 1801.
    m_Clock->Advance(1799);
    LiveOpsPresenter::UpdateRemoteInfoIfOutdate();
    EXPECT_TRUE(m_Log.Contains("LiveOps Info still relevant [LiveOpsPresenter (LiveOpsPresenter)]!"));
    // Still relevant means that nothing was sent, not merely that a message was logged.
    EXPECT_FALSE(LiveOpsPresenter::Instance().RequestInProgress());
    m_Clock->Advance(2);
    LiveOpsPresenter::UpdateRemoteInfoIfOutdate();
    ASSERT_TRUE(Answered());
    EXPECT_EQ(m_Backend.Hits(Backend::LiveOps), 2);
    EXPECT_EQ(feature->value, 9);

    // The same on the next start, whatever the age of the cache.
    m_Clock->Advance(3600);
    Restart();
    Serve(R"({"analyticInfo": {"threshold": 11}})");
    auto next = Make("analyticInfo");
    LiveOpsPresenter::RegisterImpl(next, true);
    // The old value is given first and replaced when the reply arrives, so a feature must cope
    // with both in one run.
    EXPECT_EQ(next->value, 9);
    LiveOpsPresenter::UpdateRemoteInfoIfOutdate();
    ASSERT_TRUE(Answered());
    EXPECT_EQ(next->value, 11);
}

// Whatever goes wrong with a request, the values of the last good reply stay, in the cache
// and with the features, and the next request goes out.
TEST_F(LiveOpsTest, AFailedOrUnusableReplyKeepsTheCachedValuesAndTheNextRequestGoesOut) {
    struct Case {
        const char* name;
        Fault fault;
        // Null leaves the envelope as it is, for the cases where the transport or the body is at
        // fault.
        const char* envelope;  // replaces the reply's status and error
        const char* logged;
    };
    // The cases fail at different stages: no usable answer, an answer that is not whole JSON, a
    // readable reply that reports an error of its own, and a sound reply too big to keep. In the
    // last, 3000000 quotes take a backslash each and make about 6000000 bytes, below 8388608 but
    // far over 1048576.
    const Case cases[] = {
        {"HTTP 500", {FaultMode::ServerError, 0}, nullptr, "failed with result: [False]"},
        {"status 500 in the reply", {}, R"({"status": "500", "error": "db down"})", "validation error: [status: 500; error: db down]"},
        {"status 0 with an error", {}, R"({"status": "0", "error": "quota"})", "validation error: [status: 0; error: quota]"},
        {"not JSON", {FaultMode::Malformed, 0}, nullptr, "the answer cannot be read"},
        {"cut short", {FaultMode::Truncated, 0}, nullptr, "the answer cannot be read"},
        {"connection dropped", {FaultMode::Drop, 0}, nullptr, "failed with result: [False]"},
        {"no answer within 15 s", {FaultMode::Delay, 60000}, nullptr, "failed with result: [False]"},
        // Under the 8 MiB a reply may have, but twice that once kept as a preference.
        {"6 MB of quotes", *Fault::Parse("quotes:3000000"), nullptr, "more than the 1048576 kept for it"},
    };
    auto feature = Make("EventsInfo");
    LiveOpsPresenter::RegisterImpl(feature, true);
    LiveOpsPresenter::UpdateRemoteInfo();
    ASSERT_TRUE(Answered());
    ASSERT_EQ(feature->value, 5);
    // The stored text itself is kept for comparison, so that any rewrite of the cache shows, not
    // just a changed value.
    const std::string cached = engine::PlayerPrefs::GetString(LiveOpsPrefsDataHandler::Key());
    // From here the server offers 6, so a feature still at 5 shows that no value of a failed reply
    // got through.
    Serve(R"({"EventsInfo": {"threshold": 6}})");

    int hits = m_Backend.Hits(Backend::LiveOps);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Log.Clear();
        m_Backend.SetFault(Backend::LiveOps, c.fault);
        if (c.envelope) {
            ASSERT_TRUE(m_Backend.SetValues(std::string(R"({"liveops_envelope": )") + c.envelope + "}"));
        }
        LiveOpsPresenter::UpdateRemoteInfo();
        // The wait is longer than usual, as the delayed case has to run into the 15-second
        // time-out.
        ASSERT_TRUE(RunUntil([] { return !LiveOpsPresenter::Instance().RequestInProgress(); }, 1200, 0.1));
        // One more hit for each case: the request did go out after the failure before it, and it
        // was not repeated.
        EXPECT_EQ(m_Backend.Hits(Backend::LiveOps), ++hits);
        EXPECT_TRUE(m_Log.Contains(c.logged));
        EXPECT_EQ(feature->value, 5);
        // Falling back to the defaults would lose good values, so a failed request must not call
        // them again.
        EXPECT_EQ(feature->defaults, 1);  // only the first start's
        EXPECT_EQ(engine::PlayerPrefs::GetString(LiveOpsPrefsDataHandler::Key()), cached);
        engine::PlayerPrefs::Save();
        // The limit is 65536 bytes. It catches an oversized reply that reaches the file by any
        // route, even if the cache key looks unchanged.
        EXPECT_LT(std::filesystem::file_size(m_DataDir / "prefs.json"), 64u << 10);
        m_Backend.SetFault(Backend::LiveOps, {});
        // Both kinds of failure are undone, so the next case and the closing good reply start from
        // a healthy server.
        ASSERT_TRUE(m_Backend.SetValues(R"({"liveops_envelope": {"status": "200", "error": ""}})"));
    }
    // And a good reply is taken again.
    LiveOpsPresenter::UpdateRemoteInfo();
    ASSERT_TRUE(Answered());
    EXPECT_EQ(feature->value, 6);
}

TEST_F(LiveOpsTest, ADamagedCacheStartsTheFeaturesOnTheirDefaults) {
    // The text breaks off inside the data, so it cannot be parsed at all.
    engine::PlayerPrefs::SetString(LiveOpsPrefsDataHandler::Key(), "{\"status\": \"200\", \"data\": {\"EventsInfo\": ");
    auto feature = Make("EventsInfo");
    LiveOpsPresenter::RegisterImpl(feature, true);
    // The -1 shows that the defaults were really set; an untouched feature would still be at 0.
    EXPECT_EQ(feature->value, -1);
    EXPECT_TRUE(m_Log.Contains("cannot be read"));
    // A value of the wrong shape is the feature's defaults too.
    Serve(R"({"EventsInfo": {"threshold": "many"}})");
    // This time the reply is sound and one entry is not: ReadParameters refuses "many" and the
    // feature is given its defaults.
    LiveOpsPresenter::UpdateRemoteInfo();
    ASSERT_TRUE(Answered());
    EXPECT_EQ(feature->value, -1);
    EXPECT_TRUE(m_Log.Contains("LiveOps Json: Obj EventsInfo type: object, parameterType: Threshold"));
}

TEST_F(LiveOpsTest, AFeatureThatIsGoneIsSkipped) {
    auto kept = Make("analyticInfo");
    auto gone = Make("EventsInfo");
    // With false the features wait for the reply, so the 3 below was handed out by the request.
    LiveOpsPresenter::RegisterImpl(kept, false);
    LiveOpsPresenter::RegisterImpl(gone, false);
    // Watches the feature without keeping it alive. That it expires shows that the presenter holds
    // no owning reference, so whoever makes a feature must keep it.
    std::weak_ptr<Feature> watch = gone;
    gone.reset();
    LiveOpsPresenter::UpdateRemoteInfo();
    ASSERT_TRUE(Answered());
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(kept->value, 3);
}

TEST_F(LiveOpsTest, WithoutALiveOpsServerNothingIsAsked) {
    // Takes back the server that SetUp set.
    ServerSettings::Set({});
    EXPECT_FALSE(LiveOpsPresenter::HasServer());
    LiveOpsPresenter::UpdateRemoteInfo();
    EXPECT_FALSE(LiveOpsPresenter::Instance().RequestInProgress());
    EXPECT_EQ(m_Backend.Hits(Backend::LiveOps), 0);
}

TEST_F(LiveOpsTest, ARequestThatNeverReportsStopsHoldingTheNextOneBackAfterItsTimeOut) {
    auto feature = Make("EventsInfo");
    LiveOpsPresenter::RegisterImpl(feature, false);
    m_Backend.SetFault(Backend::LiveOps, {FaultMode::Delay, 60000});
    LiveOpsPresenter::UpdateRemoteInfo();
    // The request must have reached the server before its carrier is destroyed, or there would be
    // nothing under way to lose.
    ASSERT_TRUE(RunUntil([&] { return m_Backend.Hits(Backend::LiveOps) == 1; }));
    // The routine that carries the request goes away with its object, without a report.
    for (auto* object : engine::Engine::Get().FindObjectsOfType<engine::GameObject>(true))
        if (object->GetName() == "VexPlugins.Web.Management.WebManager") engine::Object::Destroy(object);
    // Destroy needs a frame to take effect. The request then still counts as in progress, since
    // nobody is left to report its end.
    Frames(1);
    ASSERT_TRUE(LiveOpsPresenter::Instance().RequestInProgress());
    // After 19 seconds the lost request still blocks a new one; 2 seconds later, at about 21, it
    // is given up and the next goes out.
    m_Clock->Advance(19);
    LiveOpsPresenter::UpdateRemoteInfo();
    EXPECT_TRUE(m_Log.Contains("already in progress"));  // still within its time
    // The delay is lifted before the second request, so that this one is answered.
    m_Backend.SetFault(Backend::LiveOps, {});
    m_Clock->Advance(2);
    LiveOpsPresenter::UpdateRemoteInfo();
    EXPECT_TRUE(m_Log.Contains("never reported; asking again"));
    ASSERT_TRUE(Answered());
    // The two hits are the lost request and its replacement; the ask made in between was turned
    // away.
    EXPECT_EQ(m_Backend.Hits(Backend::LiveOps), 2);
    EXPECT_EQ(feature->value, 5);
}

TEST_F(LiveOpsTest, InstanceAnswersTheFakeGivenToTheContainer) {
    // Instance returns a reference here, so a lambda takes its address for the helper, which
    // compares pointers.
    testing_support::ExpectInstanceAnswersWhatTheContainerOffers<LiveOpsPresenter>(
        [] { return &LiveOpsPresenter::Instance(); }, [] { return engine::GameObject::Create("fake")->AddComponent<LiveOpsPresenter>(); });
}

}  // namespace
