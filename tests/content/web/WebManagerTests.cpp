/*
 * Runs the plugin, bundle and common web managers against the fixture's backend and checks what
 * they send, how often they try, and what they report. A request runs over several frames while
 * RunUntil, Frames or Seconds moves the clock, and it ends in a callback with the content, a
 * success flag and an error text. Faults and preferences must be set before the attempt they
 * should affect. The managers keep separate lists of running requests but share the reachability
 * preferences. The closing tests cover the status rules of the reply envelope and the lookup of
 * the manager instances.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "BackendFixture.h"
#include "InstanceLookup.h"
#include "content/liveops/UserCountryDto.h"
#include "content/web/DefaultServerResponseJson.h"
#include "content/web/bundle/WebManager.h"
#include "content/web/common/WebManager.h"
#include "content/web/plugin/WebManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"

namespace Plugin = VexPlugins::Web::Management;
namespace Bundle = AssetBundlesBeta::Plugins::WebManagement;
namespace CommonWeb = Common::Utils::WebRequests;

namespace web_manager_tests_file {

using backend::Backend;
using backend::FaultMode;
using Common::Analytics::UserCountryDto;
using Envelope = VexPlugins::Web::Utils::DefaultServerResponseJson<nlohmann::json>;

// Filled by the callback that Into builds. calls serves both as the signal to stop waiting and as
// proof that a request reported once and no more.
struct Result {
    int calls = 0;
    bool ok = false;
    std::string error;
    std::optional<UserCountryDto> dto;
};

// T appears only in the return type, so callers must name it. The callback holds a reference to
// result, which therefore has to live until the request has reported.
template <typename T>
Common::Web::WebRequestResultCallback<T> Into(Result& result) {
    return [&result](const T& content, bool ok, const std::string& error) {
        ++result.calls;
        result.ok = ok;
        result.error = error;
        // For other reply types this assignment is dropped at compile time, so dto stays empty
        // when the reply is an Envelope.
        if constexpr (std::is_same_v<T, UserCountryDto>) result.dto = content;
    };
}

class WebManagerTest : public testing_support::BackendTest {
protected:
    // The backend counts POSTs to this address under Backend::Probe and keeps the last body it
    // received there.
    std::string ProbeUrl() const { return Url("/api/bundles/com.roz.orvalis/android/1.0"); }
};

TEST_F(WebManagerTest, PluginPostsSendTheFormBodyTheirTextOrTheirJson) {
    struct Case {
        std::optional<nlohmann::json> content;
        std::string sent;
    };
    // No content at all sends the word POST as the body. A JSON string is sent as its own text, so
    // JSON already in text form is not quoted a second time, and an object is written with an
    // indent of four spaces.
    const Case cases[] = {{std::nullopt, "POST"}, {nlohmann::json("{\"raw\":1}"), "{\"raw\":1}"}, {nlohmann::json{{"id", 5}}, "{\n    \"id\": 5\n}"}};
    for (const Case& c : cases) {
        std::optional<bool> ok;
        Plugin::WebManager::Post(c.content, ProbeUrl(), [&](bool success) { ok = success; });
        ASSERT_TRUE(RunUntil([&] { return ok.has_value(); }));
        EXPECT_TRUE(*ok);
        EXPECT_EQ(m_Backend.LastBody(Backend::Probe), c.sent);
    }
    EXPECT_TRUE(m_Log.Contains("WEB MANAGER LOG: Request for url [" + ProbeUrl() + "] is started;"));
    EXPECT_TRUE(m_Log.Contains("WEB MANAGER LOG: Request for [" + ProbeUrl() + "] lasted for ["));
    // The body itself is never logged.
    EXPECT_FALSE(m_Log.Contains("raw"));
}

TEST_F(WebManagerTest, PluginRequestsParseTheAnswerAndReportFailuresOnce) {
    Result good;
    std::vector<float> progress;
    Plugin::WebManager::PostRequest<Envelope>(nlohmann::json{{"a", 1}}, ProbeUrl(), Into<Envelope>(good), 15, &VexPlugins::Web::Json::Converter::Ostrel(),
                                              [&](float p) { progress.push_back(p); });
    ASSERT_TRUE(RunUntil([&] { return good.calls > 0; }));
    EXPECT_TRUE(good.ok);
    EXPECT_EQ(good.error, "");
    ASSERT_FALSE(progress.empty());
    // However many reports came before, the last one for a finished request is exactly 1.
    EXPECT_EQ(progress.back(), 1.0f);

    m_Backend.SetFault(Backend::Probe, {FaultMode::ServerError, 0});
    Result failed;
    Plugin::WebManager::PostRequest<Envelope>(std::nullopt, ProbeUrl(), Into<Envelope>(failed));
    ASSERT_TRUE(RunUntil([&] { return failed.calls > 0; }));
    // The wait above stops at the first callback. The extra frames give a wrong second one the
    // chance to arrive before the count is checked, and other tests here do the same.
    Frames(3);
    EXPECT_EQ(failed.calls, 1);
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.error, "HTTP/1.1 500");
    EXPECT_TRUE(m_Log.Contains("WEB MANAGER ERROR: Request is failed by url [" + ProbeUrl() + "]! Error: [HTTP/1.1 500]"));

    // A truncated reply arrives without a transfer error, so the failure comes from reading the
    // body and the error text says so instead of naming an HTTP status.
    m_Backend.SetFault(Backend::Probe, {FaultMode::Truncated, 0});
    Result unreadable;
    Plugin::WebManager::Request<Envelope>(ProbeUrl(), Into<Envelope>(unreadable));
    ASSERT_TRUE(RunUntil([&] { return unreadable.calls > 0; }));
    EXPECT_FALSE(unreadable.ok);
    EXPECT_NE(unreadable.error.find("cannot be read"), std::string::npos);
}

TEST_F(WebManagerTest, ABundleGetTriesFourTimesWithDoublingTimeOuts) {
    m_Backend.SetFault(Backend::GeoIp, {FaultMode::Delay, 600000});
    Result result;
    bool noInternet = false;
    Bundle::WebManager::Instance()->StartCoroutine(
        Bundle::WebManager::RequestRoutine<UserCountryDto>(Url("/geoip"), nullptr, Into<UserCountryDto>(result), [&] { noInternet = true; }));
    // Seconds at which the tries end. The time-out starts at 30 s and doubles: 30, then 30 + 60 =
    // 90, then 90 + 120 = 210, then 210 + 240 = 450.
    const double ends[] = {30, 90, 210, 450};
    for (int attempt = 1; attempt <= 4; ++attempt) {
        const std::string line = "SERVER MANAGER ERROR: Request is failed by url [Request timeout]! by url [" + Url("/geoip") +
                                 "] trying: " + std::to_string(attempt);
        while (m_Clock->Seconds() < ends[attempt - 1] - 1) Frames(1, 0.5);
        // The clock stands about one second before the expected end, and two seconds later it is
        // about one second past it. For the second try that means checks near 89 s and 91 s, which
        // pins the time-out without relying on an exact frame.
        EXPECT_FALSE(m_Log.Contains(line)) << attempt;
        Seconds(2, 0.5);
        EXPECT_TRUE(m_Log.Contains(line)) << attempt;
    }
    // Four tries failed, yet the caller hears of it once, after the last.
    EXPECT_EQ(result.calls, 1);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "Request timeout");
    EXPECT_EQ(m_Log.Count("SERVER MANAGER ERROR: Request is failed by url [Request timeout]! by url [" + Url("/geoip") + "]"), 1);
    EXPECT_FALSE(noInternet);  // "md_must_load_bundles" is 0
    EXPECT_TRUE(Bundle::WebManager::ActiveRequests().empty());
}

TEST_F(WebManagerTest, ABundleGetThatSucceedsOnTheThirdTryCallsBackOnceAndLeavesNoRecords) {
    m_Backend.SetFault(Backend::GeoIp, {FaultMode::ServerError, 0});
    // With this preference at 1, a request that fails all its tries calls the no-internet
    // callback. It is set here to show that two failed tries followed by a success do not.
    engine::PlayerPrefs::SetInt("md_must_load_bundles", 1);
    Result result;
    bool noInternet = false;
    int records = 0;
    // Progress reports arrive while a try is running, so the largest list size is sampled from
    // inside them. A record left over from a failed try would push it to 2.
    Bundle::WebManager::Instance()->StartCoroutine(Bundle::WebManager::RequestRoutine<UserCountryDto>(
        Url("/geoip"), [&](float) { records = std::max<int>(records, static_cast<int>(Bundle::WebManager::ActiveRequests().size())); },
        Into<UserCountryDto>(result), [&] { noInternet = true; }));
    // The fault is lifted once the second attempt has been counted, which makes the third the
    // first to get a good reply.
    ASSERT_TRUE(RunUntil([&] { return m_Backend.Hits(Backend::GeoIp) == 2; }));
    m_Backend.SetFault(Backend::GeoIp, {FaultMode::None, 0});
    ASSERT_TRUE(RunUntil([&] { return result.calls > 0; }));
    Frames(3);
    EXPECT_EQ(result.calls, 1);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.dto->Data()->CountryCode(), "DE");
    EXPECT_EQ(m_Backend.Hits(Backend::GeoIp), 3);
    EXPECT_EQ(records, 1);  // one record per try, never more
    EXPECT_TRUE(Bundle::WebManager::ActiveRequests().empty());
    EXPECT_FALSE(noInternet);
}

TEST_F(WebManagerTest, AllTriesFailedWithMustLoadBundlesCallsTheNoInternetCallback) {
    m_Backend.SetFault(Backend::GeoIp, {FaultMode::ServerError, 0});
    engine::PlayerPrefs::SetInt("md_must_load_bundles", 1);
    Result result;
    bool noInternet = false;
    Bundle::WebManager::Request<UserCountryDto>(Url("/geoip"), Into<UserCountryDto>(result), [&] { noInternet = true; });
    ASSERT_TRUE(RunUntil([&] { return result.calls > 0; }));
    EXPECT_TRUE(noInternet);
    // The first try and three more, the same four as when the request times out.
    EXPECT_EQ(m_Backend.Hits(Backend::GeoIp), 4);
    // The common manager only logs it.
    m_Log.Clear();
    Result common;
    CommonWeb::WebManager::Request<UserCountryDto>(Url("/geoip"), Into<UserCountryDto>(common));
    ASSERT_TRUE(RunUntil([&] { return common.calls > 0; }));
    EXPECT_EQ(m_Log.Count("NoInternetWindow"), 1);
}

TEST_F(WebManagerTest, TheProgressEstimateGrowsByAFrameOfTheTimeOutAndStartsAgainEachTry) {
    m_Backend.SetFault(Backend::GeoIp, {FaultMode::Delay, 600000});
    // The first value is the time-out in seconds and the second the number of tries, as the log
    // line checked at the end of the test shows.
    CommonWeb::WebManager::SetValues(2, 2);
    std::vector<float> progress;
    Result result;
    CommonWeb::WebManager::Instance()->StartCoroutine(
        CommonWeb::WebManager::RequestRoutine<UserCountryDto>(Url("/geoip"), [&](float p) { progress.push_back(p); }, Into<UserCountryDto>(result)));
    Frames(10);
    ASSERT_GE(progress.size(), 10u);
    // One frame of about 0.0167 s out of a 2 s time-out is about 0.0083, and ten frames make about
    // 0.083. The figure comes from elapsed time and not from bytes received.
    EXPECT_NEAR(progress[0], 0.016666668f / 2, 1e-6);
    EXPECT_NEAR(progress[9], 10 * 0.016666668f / 2, 1e-5);
    // The first try ends after 2 s, the second (2 x 2 s) after 4 more.
    for (int frame = 0; frame < 600 && result.calls == 0; ++frame) Frames(1);  // nothing to wait for but the clock
    ASSERT_EQ(result.calls, 1);
    EXPECT_NEAR(m_Clock->Seconds(), 6.0, 0.1);
    // A report of 1 marks the end of the first try, so the value after it belongs to the second.
    // That try has 4 s, so its first frame gives about 0.0042: the estimate has started again and
    // grows half as fast.
    const auto one = std::find(progress.begin(), progress.end(), 1.0f);
    ASSERT_NE(one, progress.end());
    EXPECT_NEAR(*(one + 1), 0.016666668f / 4, 1e-6);
    EXPECT_TRUE(m_Log.Contains("WebManager.SetValuesFromFlags: m_Timeout = 2 m_MaxTries = 2"));
}

TEST_F(WebManagerTest, RecordsOfRequestsInFlightAreFoundByTheirUrl) {
    m_Backend.SetFault(Backend::GeoIp, {FaultMode::Delay, 600000});
    Result result;
    Bundle::WebManager::Request<UserCountryDto>(Url("/geoip"), Into<UserCountryDto>(result));
    // The delayed reply keeps the request in flight, so its record is still listed after this
    // frame.
    Frames(1);
    std::shared_ptr<Common::Web::WebRequestInfo> info;
    EXPECT_FALSE(Bundle::WebManager::GetAcitveRequest(Url("/nothing"), info));
    ASSERT_TRUE(Bundle::WebManager::GetAcitveRequest(Url("/geoip"), info));
    EXPECT_FALSE(Plugin::WebManager::GetAcitveRequest(Url("/geoip"), info));  // each manager keeps its own
    EXPECT_EQ(Bundle::WebManager::Combine("http://a", "b"), "http://a/b");
}

TEST_F(WebManagerTest, BundleAndCommonPostsTryOnce) {
    std::optional<bool> ok;
    Bundle::WebManager::Post(nlohmann::json{{"x", 1}}, ProbeUrl(), [&](bool success) { ok = success; });
    ASSERT_TRUE(RunUntil([&] { return ok.has_value(); }));
    EXPECT_TRUE(*ok);
    // The bundle manager writes its JSON without any spaces, unlike the indented text of the
    // plugin manager. Changing one writer to match the other would change the bytes on the wire.
    EXPECT_EQ(m_Backend.LastBody(Backend::Probe), "{\"x\":1}");

    m_Backend.SetFault(Backend::Probe, {FaultMode::ServerError, 0});
    Result result;
    Bundle::WebManager::PostRequest<nlohmann::json, Envelope>(nlohmann::json{{"x", 2}}, ProbeUrl(), Into<Envelope>(result));
    ASSERT_TRUE(RunUntil([&] { return result.calls > 0; }));
    EXPECT_FALSE(result.ok);
    // One hit from the successful post above and one from this failed one. A failed POST is not
    // repeated, whereas a bundle GET would have been tried four times.
    EXPECT_EQ(m_Backend.Hits(Backend::Probe), 2);
    EXPECT_TRUE(m_Log.Contains("SERVER MANAGER ERROR: Request is failed by url [" + ProbeUrl() + "]! Error: [HTTP/1.1 500]"));
}

TEST_F(WebManagerTest, AGetWhoseReplyIsOverTheLimitIsNotAskedForAgain) {
    m_Backend.SetFault(Backend::GeoIp, {FaultMode::Huge, 0});
    Result result;
    Bundle::WebManager::Request<UserCountryDto>(Url("/geoip"), Into<UserCountryDto>(result));
    ASSERT_TRUE(RunUntil([&] { return result.calls > 0; }));
    // Gives a repeated attempt time to show itself. A server error on the same GET leads to
    // further tries, but an oversized reply ends the request on the first.
    Frames(3);
    EXPECT_EQ(result.calls, 1);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(m_Backend.Hits(Backend::GeoIp), 1);  // of four tries
    EXPECT_TRUE(Bundle::WebManager::ActiveRequests().empty());
}

// A reply that arrives but is no envelope is a failure of the request, for both managers.
TEST_F(WebManagerTest, APostRequestWhoseReplyDoesNotParseFails) {
    struct Case {
        const char* manager;
        FaultMode fault;
    };
    const Case cases[] = {{"bundle", FaultMode::Malformed}, {"bundle", FaultMode::Truncated}, {"common", FaultMode::Malformed}};
    for (const Case& c : cases) {
        m_Backend.SetFault(Backend::Probe, {c.fault, 0});
        const int hitsBefore = m_Backend.Hits(Backend::Probe);
        Result result;
        auto into = Into<Envelope>(result);
        // The name is turned into a std::string because comparing two char pointers would compare
        // addresses and not text.
        if (std::string(c.manager) == "bundle") Bundle::WebManager::PostRequest<nlohmann::json, Envelope>(nlohmann::json{{"x", 3}}, ProbeUrl(), into);
        else CommonWeb::WebManager::PostRequest<nlohmann::json, Envelope>(nlohmann::json{{"x", 3}}, ProbeUrl(), into);
        ASSERT_TRUE(RunUntil([&] { return result.calls > 0; })) << c.manager;
        Frames(3);
        EXPECT_EQ(result.calls, 1) << c.manager;
        EXPECT_FALSE(result.ok) << c.manager;
        EXPECT_NE(result.error, "") << c.manager;
        // The hit counter runs on through the loop, so the difference is taken. A reply that
        // cannot be parsed does not cause a second POST.
        EXPECT_EQ(m_Backend.Hits(Backend::Probe) - hitsBefore, 1) << c.manager;
    }
}

TEST_F(WebManagerTest, ReachabilityEmulationAndTheWatch) {
    net::Http::SetReachabilityOverride(net::NetworkReachability::ReachableViaLocalAreaNetwork);
    engine::PlayerPrefs::SetInt(Common::Web::NetworkReachabilityEmulationKey, 2);  // only 1 switches it on
    EXPECT_FALSE(Bundle::WebManager::networkReachabilityEmulation());
    Bundle::WebManager::SetNetworkReachabilityEmulation(true);
    EXPECT_EQ(Bundle::WebManager::internetReachability(), net::NetworkReachability::ReachableViaLocalAreaNetwork);  // no emulated value yet
    Bundle::WebManager::SetEmulatedNetworkReachability(net::NetworkReachability::NotReachable);
    EXPECT_EQ(Plugin::WebManager::internetReachability(), net::NetworkReachability::NotReachable);  // shared through the preferences
    // Emulation goes off again so that the watch below follows the override set through net::Http
    // and not the stored value.
    Bundle::WebManager::SetNetworkReachabilityEmulation(false);

    std::vector<net::NetworkReachability> seen;
    // Kept behind a pointer so that the test can end the watch at a chosen moment: destroying the
    // subscription is what stops it.
    auto subscription = std::make_unique<engine::Subscription>(
        Bundle::WebManager::ConnectionObserver([&](net::NetworkReachability r) { seen.push_back(r); }));
    // Nothing changes during this time and nothing may be reported, not even the starting value.
    // The list checked below therefore holds the later change alone.
    Seconds(1.5);
    net::Http::SetReachabilityOverride(net::NetworkReachability::NotReachable);
    Seconds(1.1);
    EXPECT_EQ(seen, std::vector<net::NetworkReachability>{net::NetworkReachability::NotReachable});
    subscription.reset();
    EXPECT_FALSE(Bundle::WebManager::observationsInProgress());
    net::Http::SetReachabilityOverride(net::NetworkReachability::ReachableViaCarrierDataNetwork);
    // The override has changed once more, but with the subscription gone the list must stay at one
    // entry.
    Seconds(3);
    EXPECT_EQ(seen.size(), 1u);
}

TEST(DefaultServerResponseJson, AMissingStatusValidatesAndOnlyZeroDoes) {
    struct Case {
        const char* json;
        bool parses;
        bool valid;
    };
    // A missing or empty status parses and counts as zero. "1" parses but is not valid, while "x"
    // does not even parse. Zero is accepted both as a string and as a number.
    const Case cases[] = {{"{}", true, true}, {R"({"status": ""})", true, true}, {R"({"status": "0", "data": 4})", true, true},
                          {R"({"status": "1", "error": "bad"})", true, false}, {R"({"status": "x"})", false, false}, {R"({"status": 0})", true, true}};
    for (const Case& c : cases) {
        auto envelope = nlohmann::json::parse(c.json).get<Envelope>();
        int value = -1;
        EXPECT_EQ(envelope.GetStatus(value), c.parses) << c.json;
        EXPECT_EQ(envelope.ValidateStatus(), c.valid) << c.json;
    }
    auto error = nlohmann::json::parse(R"({"status": "1", "error": "bad"})").get<Envelope>();
    EXPECT_EQ(error.Error(), "bad");
    // This reply has no data member, so a true Data() afterwards comes from the default that was
    // just created.
    error.CreateDefaultData();
    EXPECT_TRUE(error.Data());
}

TEST_F(WebManagerTest, EachWebManagerInstanceAnswersTheFakeGivenToTheContainer) {
    using testing_support::ExpectInstanceAnswersWhatTheContainerOffers;
    // The helper gets two callables, one that asks for the instance and one that makes the fake.
    // The bundle and common managers are components, so their fakes have to be added to a game
    // object.
    ExpectInstanceAnswersWhatTheContainerOffers<Bundle::WebManager>(
        &Bundle::WebManager::Instance, [] { return engine::GameObject::Create("fake")->AddComponent<Bundle::WebManager>(); });
    ExpectInstanceAnswersWhatTheContainerOffers<CommonWeb::WebManager>(
        &CommonWeb::WebManager::Instance, [] { return engine::GameObject::Create("fake")->AddComponent<CommonWeb::WebManager>(); });
    // The plugin manager can be built as a plain object and its Instance returns a reference, so
    // both lambdas take an address. The fake lives on the stack and must outlast the call below.
    Plugin::WebManager fake;
    ExpectInstanceAnswersWhatTheContainerOffers<Plugin::WebManager>([] { return &Plugin::WebManager::Instance(); }, [&] { return &fake; });
}

}  // namespace
