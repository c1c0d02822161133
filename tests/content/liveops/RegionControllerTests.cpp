/*
 * Runs region detection against a local backend with two geo-IP endpoints. StartRegionPhase builds
 * the object, subscribes and runs the start stages; after that, frames run until the region is
 * activated. Both endpoints are asked, the first one's answer has priority, and the second counts
 * when the first fails. If neither gives a usable reply within 14 seconds, the system language
 * decides. The fixture sets that language to Russian, while the backend's own country is DE, so
 * the result shows which source won.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BackendFixture.h"
#include "content/liveops/AssetBundleUrlProvider.h"
#include "content/liveops/RegionController.h"
#include "content/settings/ServerSettings.h"
#include "content/web/RodovWebRequestController.h"
#include "content/web/RodovWebRequestSceneController.h"
#include "core/Hollin/ApplicationContext.h"
#include "platform/engine/GameObject.h"
#include "platform/services/LanguageInfo.h"

namespace region_controller_tests_file {

using Common::Analytics::RegionController;
using Common::RodovWebRequestSystem::RodovWebRequestSceneController;
using Content::Settings::ServerSettings;
using backend::Backend;
using backend::Fault;
using backend::FaultMode;

class RegionTest : public testing_support::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        // Hides the machine's own locale settings, so the fallback depends on the override alone.
        // Clearing the override therefore leaves no language at all.
        services::LanguageInfo::SetEnvironmentReader([](const char*) { return std::nullopt; });
        services::LanguageInfo::SetOverride("ru-RU");
        ServerSettings::Set(ServerSettings::ForServer(m_Backend.Url()));
    }
    void TearDown() override {
        ServerSettings::Set({});
        services::LanguageInfo::SetOverride("");
        services::LanguageInfo::SetEnvironmentReader(nullptr);
        BackendTest::TearDown();
    }

    // The region phase as the start scene runs it: both components' PreInit, then Initing in
    // stage order (region detection first, the pump after it).
    void StartRegionPhase(bool withPump = true) {
        auto* object = engine::GameObject::Create("NetworkServices");
        region = object->AddComponent<RegionController>();
        std::vector<engine::Component*> components{region};
        if (withPump) {
            pump = object->AddComponent<RodovWebRequestSceneController>();
            components.push_back(pump);
        }
        Hollin::Register<RegionController, RodovWebRequestSceneController, Common::RodovWebRequestSystem::RodovWebRequestController>();
        m_Context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
        m_Context->InitContext(components);
        // Subscribed before PreInit and Initing, because the region can be settled inside Initing
        // itself, and a later subscriber would miss it.
        m_Subscription = region->OnRegionSet.Subscribe([this](const std::string& r) { published.push_back(r); });
        region->PreInit();
        if (pump) pump->PreInit();
        region->Initing();
        if (pump) pump->Initing();
    }
    // The default of 1200 frames is 20 seconds at 60 frames a second, well past the 14-second
    // overall limit.
    bool Settled(int maxFrames = 1200) {
        return RunUntil([&] { return region->IsActivated(); }, maxFrames);
    }

    RegionController* region = nullptr;
    RodovWebRequestSceneController* pump = nullptr;
    std::vector<std::string> published;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
    engine::Subscription m_Subscription;
};

TEST_F(RegionTest, TheFirstEndpointsAnswerSettlesTheRegion) {
    // With FR on the second endpoint, DE can come from the first alone.
    m_Backend.SetCountry(Backend::GeoIpRegional, "FR");
    StartRegionPhase();
    EXPECT_EQ(region->GetRegion(), std::nullopt);
    EXPECT_FALSE(region->IsActivated());
    ASSERT_TRUE(Settled());
    EXPECT_EQ(region->GetRegion(), "DE");
    EXPECT_EQ(published, std::vector<std::string>{"DE"});
    EXPECT_TRUE(m_Log.Contains("[RegionController] Region detected: DE from URL: " + m_Backend.Url() + "/geoip"));
    // Both endpoints were asked.
    EXPECT_EQ(m_Backend.Hits(Backend::GeoIp), 1);
    EXPECT_EQ(m_Backend.Hits(Backend::GeoIpRegional), 1);
}

TEST_F(RegionTest, TheFirstEndpointWinsEvenWhenItAnswersLast) {
    m_Backend.SetCountry(Backend::GeoIpRegional, "FR");
    // The second reply is in before the first and has to be held back: had arrival order decided,
    // the region would be FR.
    m_Backend.SetFault(Backend::GeoIp, {FaultMode::Delay, 300});
    StartRegionPhase();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(region->GetRegion(), "DE");
}

TEST_F(RegionTest, TheSecondEndpointAnswersWhenTheFirstIsDown) {
    m_Backend.SetCountry(Backend::GeoIpRegional, "RU");
    m_Backend.SetFault(Backend::GeoIp, {FaultMode::ServerError, 0});
    StartRegionPhase();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(region->GetRegion(), "RU");
    EXPECT_EQ(m_Backend.Hits(Backend::GeoIp), 2);  // one retry
    EXPECT_TRUE(m_Log.Contains("from URL: " + m_Backend.Url() + "/regional/geoip"));
    // "RU" chooses the regional bundle server.
    Content::Settings::ServerBases bases;
    bases.bundles = "http://default.test";
    bases.bundlesRegional = "http://regional.test";
    ServerSettings::Set(bases);
    EXPECT_EQ(Common::AssetBundles::AssetBundleUrlProvider(*region->GetRegion()).GetServerUrl(), "http://regional.test");
}

TEST_F(RegionTest, BothEndpointsSilentFallBackToTheSystemLanguageWithinTheOverallTimeOut) {
    m_Backend.SetFault(Backend::GeoIp, {FaultMode::Delay, 60000});
    m_Backend.SetFault(Backend::GeoIpRegional, {FaultMode::Delay, 60000});
    StartRegionPhase();
    // Two attempts of 5 seconds end at 10, so 9.9 is just short of that; 9.9 + 4.1 brings the
    // total to the overall limit of 14.
    Seconds(9.9);
    EXPECT_FALSE(region->IsActivated());  // both attempts of 5 s are not over yet
    Seconds(4.1);                         // 14 s
    EXPECT_TRUE(region->IsActivated());
    EXPECT_EQ(region->GetRegion(), "RU");
    EXPECT_TRUE(m_Log.Contains("[RegionController] Using system language fallback: Russian -> RU"));
}

TEST_F(RegionTest, TheOverallTimerSettlesTheRegionWhenNoRequestEverCompletes) {
    // "be" maps to BY, which sets this result apart from the fixture's RU. With no pump nothing
    // completes a request, so the overall timer is the sole way out: still open at 13.9 seconds,
    // settled at 14.1.
    services::LanguageInfo::SetOverride("be");
    StartRegionPhase(/*withPump=*/false);  // requests stay queued for ever
    Seconds(13.9);
    EXPECT_FALSE(region->IsActivated());
    Seconds(0.2);
    EXPECT_TRUE(region->IsActivated());
    EXPECT_EQ(region->GetRegion(), "BY");
    EXPECT_EQ(published, std::vector<std::string>{"BY"});
}

TEST_F(RegionTest, EveryFaultOfBothEndpointsEndsInTheLanguageTable) {
    for (Fault fault : {Fault{FaultMode::Drop, 0}, Fault{FaultMode::ServerError, 0}, Fault{FaultMode::Truncated, 0},
                        Fault{FaultMode::Malformed, 0}, Fault{FaultMode::Huge, 0}}) {
        // Each fault starts on a reset engine with an empty log, so messages of the previous round
        // cannot satisfy the checks. The component pointers from before the reset are not used
        // again; StartRegionPhase fills both anew.
        engine::Engine::Get().Reset(m_Clock);
        m_Log.Clear();
        published.clear();
        pump = nullptr;
        m_Backend.SetFault(Backend::GeoIp, fault);
        m_Backend.SetFault(Backend::GeoIpRegional, fault);
        StartRegionPhase();
        ASSERT_TRUE(Settled(14 * 60 + 10)) << fault.ToString();
        EXPECT_EQ(region->GetRegion(), "RU") << fault.ToString();
        EXPECT_TRUE(m_Log.Contains("[RegionController] Region set to local: RU")) << fault.ToString();
        EXPECT_FALSE(m_Log.Errors().empty()) << fault.ToString();
    }
}

TEST_F(RegionTest, AnEmptyCountryCodeCountsAsAnAnswer) {
    // The reply is well-formed and holds an empty code, so the language fallback, which would give
    // RU, must not step in. The empty region then selects the default bundle server.
    m_Backend.SetCountry("");
    StartRegionPhase();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(region->GetRegion(), "");
    EXPECT_EQ(Common::AssetBundles::AssetBundleUrlProvider("").GetServerUrl(), m_Backend.Url());
}

TEST_F(RegionTest, WithoutServersTheRegionComesFromTheLanguageAtOnce) {
    ServerSettings::Set({});
    services::LanguageInfo::SetOverride("");
    StartRegionPhase();
    // Checked with no frame run: with no endpoint to ask, Initing itself settles the region.
    EXPECT_TRUE(region->IsActivated());
    EXPECT_EQ(region->GetRegion(), "XX");  // no language determined
    EXPECT_EQ(m_Backend.Hits(Backend::GeoIp), 0);
}

TEST_F(RegionTest, ALateAnswerAfterDestructionIsIgnored) {
    m_Backend.SetFault(Backend::GeoIp, {FaultMode::Delay, 200});
    m_Backend.SetFault(Backend::GeoIpRegional, {FaultMode::Delay, 200});
    StartRegionPhase();
    Seconds(1.1);  // both sent
    // Destroyed with both transfers open. The wait below lets them end, and the 60 frames after it
    // give a callback time to run, so an empty list means the replies were dropped.
    engine::Object::Destroy(region->GetGameObject());
    Frames(1);
    region = nullptr;
    RunUntil([&] { return net::Http::Get().ActiveTransfers() == 0; });
    Frames(60);
    EXPECT_TRUE(published.empty());
}

}  // namespace
