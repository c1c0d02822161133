/*
 * Tests two classes that share a name: the bundles' checker, which can be forced offline for a
 * time and can probe the bundle server, and the unqualified one, which polls the device and
 * announces changes. The bundles' checker is written with its full namespace so that the two stay
 * apart. Time is stepped by the fixture and the device's network is an override, so waits of many
 * seconds need no real network change. A probe answers through one of two callbacks, and the tests
 * step frames until it does.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "BackendFixture.h"
#include "content/InternetChecker.h"
#include "content/bundles/InternetChecker.h"
#include "content/settings/ServerSettings.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"

namespace internet_checker_tests_file {

using Content::Settings::ServerSettings;
using backend::Backend;
using backend::FaultMode;

class BundleInternetCheckerTest : public testing_support::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        // Each test starts with a reachable device and changes that through Offline.
        net::Http::SetReachabilityOverride(net::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    void TearDown() override {
        ServerSettings::Set({});
        BackendTest::TearDown();
    }
    // "reachable" or "not reachable", once the test request has ended.
    std::string Probe(Common::AssetBundles::InternetChecker& checker) {
        std::vector<std::string> calls;
        checker.CheckInternetByRequest([&] { calls.push_back("reachable"); }, [&] { calls.push_back("not reachable"); });
        EXPECT_TRUE(RunUntil([&] { return !calls.empty(); }));
        // The extra frames give a second callback time to arrive, since a probe must answer
        // exactly once.
        Frames(2);
        EXPECT_EQ(calls.size(), 1u);
        // If the wait ran out there is no first element to read, so an empty string is returned
        // and matches neither expected answer.
        return calls.empty() ? "" : calls.front();
    }
    void Offline(bool offline) {
        // Back online means the carrier network here, while SetUp uses the local one; both have to
        // count as reachable.
        net::Http::SetReachabilityOverride(offline ? net::NetworkReachability::NotReachable : net::NetworkReachability::ReachableViaCarrierDataNetwork);
    }
};

TEST_F(BundleInternetCheckerTest, AFailedDownloadForcesOfflineForThirtySeconds) {
    Common::AssetBundles::InternetChecker checker;
    EXPECT_TRUE(checker.IsInternetReachable());
    checker.SetInternetReachable(false);
    EXPECT_FALSE(checker.IsInternetReachable());
    EXPECT_TRUE(m_Log.Contains("Internet check >>> is reachability [false], because force set false"));
    Seconds(20);
    checker.SetInternetReachable(false);  // does not extend the forced answer
    // Now 30.1 seconds have passed since the first call but only 10.1 since the second. Had the
    // second call restarted the timer, the answer would still be offline.
    Seconds(10.1);
    EXPECT_TRUE(checker.IsInternetReachable());
    EXPECT_TRUE(m_Log.Contains("Internet check >>> is reachability [True]"));

    checker.SetInternetReachable(false);
    Seconds(20);
    checker.SetInternetReachable(true);  // restarts the timer, and answers follow the device
    EXPECT_TRUE(checker.IsInternetReachable());
    // This is 40 seconds after the forced offline but 20 after the call with true. The next call
    // is ignored only because that call started the 30 seconds anew.
    Seconds(20);
    checker.SetInternetReachable(false);  // a timer still runs: ignored
    EXPECT_TRUE(checker.IsInternetReachable());
}

TEST_F(BundleInternetCheckerTest, WithoutANetworkAForcedAnswerIsDroppedAndTheDeviceDecides) {
    Common::AssetBundles::InternetChecker checker;
    checker.SetInternetReachable(false);
    Offline(true);
    // No time is stepped in this test, so the forced answer cannot have run out; it goes because
    // the checker is used while the device has no network.
    checker.SetInternetReachable(true);
    EXPECT_FALSE(checker.IsInternetReachable());
    Offline(false);
    EXPECT_TRUE(checker.IsInternetReachable());  // the forced "offline" went with the network
}

TEST_F(BundleInternetCheckerTest, TheTestRequestAsksTheBundleServerOfTheRegion) {
    ServerSettings::Set(ServerSettings::ForServer(m_Backend.Url()));
    Common::AssetBundles::InternetChecker checker;
    // The address is put together from the configured server base, the platform in lower case and
    // the running game version.
    EXPECT_EQ(checker.TestUrl(), m_Backend.Url() + "/api/bundles/com.roz.orvalis/android/" + engine::Application::Version());
    EXPECT_EQ(Probe(checker), "reachable");
    EXPECT_EQ(m_Backend.LastBody(Backend::Probe), "aaaaaa");
    EXPECT_TRUE(m_Log.Contains("Internet check >>> is reachability [true], after request"));

    // The same checker is used again, which shows that an earlier success is not remembered. A
    // server error still brings a status for the log, a dropped connection brings none, and both
    // count as not reachable.
    m_Backend.SetFault(Backend::Probe, {FaultMode::ServerError, 0});
    EXPECT_EQ(Probe(checker), "not reachable");
    EXPECT_TRUE(m_Log.Contains("request result: ProtocolError + error: HTTP/1.1 500"));
    m_Backend.SetFault(Backend::Probe, {FaultMode::Drop, 0});
    EXPECT_EQ(Probe(checker), "not reachable");
}

TEST_F(BundleInternetCheckerTest, AMissingPageAndAMissingServerAreNotReachable) {
    Content::Settings::ServerBases bases;
    // The longer base leads to an address the backend does not know, so a server that answers with
    // 404 is tested here, not one that is absent.
    bases.bundles = m_Backend.Url() + "/nowhere";
    ServerSettings::Set(bases);
    Common::AssetBundles::InternetChecker notFound;
    EXPECT_EQ(Probe(notFound), "not reachable");
    EXPECT_TRUE(m_Log.Contains("HTTP/1.1 404"));

    ServerSettings::Set({});
    Common::AssetBundles::InternetChecker offline;
    // Without a server base there is no address to ask, and the probe must still call back, or its
    // caller would wait for nothing.
    EXPECT_EQ(offline.TestUrl(), "");
    EXPECT_EQ(Probe(offline), "not reachable");
}

TEST_F(BundleInternetCheckerTest, TheGlobalCheckerAnnouncesOnlyChanges) {
    std::vector<bool> states;
    int simple = 0;
    auto a = InternetChecker::OnChangeInternetConnectionState.Subscribe([&](bool state) { states.push_back(state); });
    auto b = InternetChecker::OnChangeInternetConnectionStateSimple.Subscribe([&] { ++simple; });
    // The subscriptions come first, so an announcement made while the checker starts would be
    // caught as well.
    InternetChecker* checker = InternetChecker::Instance();
    EXPECT_TRUE(InternetChecker::IsHaveInternetConnection);
    Seconds(3);
    EXPECT_TRUE(states.empty());  // starts online: nothing to announce

    Offline(true);
    EXPECT_TRUE(states.empty());  // noticed at the next poll, about once a second
    // Just over one poll interval, so one poll is certain to have seen the change.
    Seconds(1.1);
    EXPECT_EQ(states, std::vector<bool>{false});
    Seconds(3);
    Offline(false);
    Seconds(1.1);
    Seconds(2);
    // The additional seconds online add no entry, because a poll that finds the same state stays
    // silent.
    EXPECT_EQ(states, (std::vector<bool>{false, true}));
    EXPECT_EQ(simple, 2);

    checker->targetValue = false;
    // The forced value wins over the device, which is online at this point, until ClearForced
    // hands the answer back to it.
    checker->ForceSetValue();
    EXPECT_FALSE(InternetChecker::CheckHaveInternetConnection(InternetChecker::CheckType::AppData));
    checker->ClearForced();
    EXPECT_TRUE(InternetChecker::CheckHaveInternetConnection(InternetChecker::CheckType::AppData));
    // Forcing and clearing are announced like real changes, so four states are listed although the
    // device itself changed only twice.
    EXPECT_EQ(states, (std::vector<bool>{false, true, false, true}));
}

TEST_F(BundleInternetCheckerTest, ThePageTestLooksForItsMarker) {
    InternetChecker::PageTestUrl = Url("/geoip");
    InternetChecker::PageTestMarker = "countryCode";
    std::vector<bool> states;
    auto a = InternetChecker::OnChangeInternetConnectionState.Subscribe([&](bool state) { states.push_back(state); });
    InternetChecker::PageTestMarker = "no such marker";
    // The page itself can be loaded, but a reply without the marker counts as no internet, as it
    // would when some other page is served in its place.
    InternetChecker::CheckHaveInternetConnection(InternetChecker::CheckType::Request);
    ASSERT_TRUE(RunUntil([&] { return !states.empty(); }));
    EXPECT_EQ(states, std::vector<bool>{false});
    InternetChecker::PageTestMarker = "\"data\"";  // within the first 80 characters of the reply
    InternetChecker::CheckHaveInternetConnection(InternetChecker::CheckType::None);
    ASSERT_TRUE(RunUntil([&] { return states.size() == 2; }));
    EXPECT_EQ(states, (std::vector<bool>{false, true}));
    // Both values are static and would otherwise stay in force for the tests that follow.
    InternetChecker::PageTestUrl.clear();
    InternetChecker::PageTestMarker.clear();
}

}  // namespace
