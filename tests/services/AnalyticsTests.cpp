/*
 * Runs the analytics controller and the event facade inside a small engine scene and reads back
 * the JSON lines that the SDK objects write to their files. An event passes from the facade
 * through the AnalyticMaster log to a service, taking the profile's properties with it. The
 * controller decides when the services start and under which project or environment, from the
 * region detection, the developer preference and the live-ops value. The SDK set and the event log
 * are reached through statics, so the fixture resets both around each test. Helpers bring a
 * controller to its started state, and the table tests build a fresh one per row.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "EngineFixture.h"
#include "FakeBeans.h"
#include "content/liveops/IRegionController.h"
#include "core/Hollin/ApplicationContext.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/services/AnalyticsSdks.h"
#include "services/Analytics/AnalyticController.h"
#include "services/Analytics/AnalyticEvents.h"
#include "services/Analytics/AnalyticMaster.h"
#include "services/Player/IPlayerProperties.h"
#include "services/Statistics/ProductAnalyticsService.h"

namespace analytics_tests_file {

using Analytics::AnalyticConfig;
using Analytics::AnalyticController;
using Analytics::AnalyticEvents;
using Analytics::AnalyticMaster;
using services::AnalyticType;

// Parses each line as a JSON document of its own. A file that does not exist gives an empty list,
// because getline fails at once on the unopened stream. A line that is not valid JSON throws out
// of parse and fails the test.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// Start records and ad revenue records share the file with events, so size checks on a service go
// through this filter. A test that needs the other kinds calls ReadLines.
std::vector<nlohmann::json> Events(const std::filesystem::path& path) {
    std::vector<nlohmann::json> events;
    for (auto& line : ReadLines(path))
        if (line["kind"] == "event") events.push_back(line);
    return events;
}

// The properties are returned as a copy of a public map. A test edits the map between two events
// to see which state each of them carried.
class FakeProfile final : public IPlayerProperties {
public:
    int TotalInApps() const override { return 0; }
    std::map<std::string, nlohmann::json> GetUserProperties() const override { return properties; }
    std::map<std::string, nlohmann::json> properties;
};

class FakeDetection final : public Common::Analytics::IRegionController {
public:
    // Falls back to "US" when there is no geo-IP answer. With ipRegion empty, code that asked for
    // the general region would see "US" while code that asks for the geo-IP one sees nothing, so a
    // test can tell the two apart.
    std::optional<std::string> GetRegion() const override { return ipRegion ? ipRegion : std::optional<std::string>("US"); }
    std::optional<std::string> GetIPBasedRegion() const override { return ipRegion; }
    bool IsSettled() const override { return settled; }
    std::optional<std::string> ipRegion;
    // Settled by default, so a start does not wait. The test of the ten-second limit switches it
    // off.
    bool settled = true;
};

class AnalyticsTest : public testing_support::EngineTest {
protected:
    // The base set-up comes first because the objects below need its engine. The profile, the
    // detection and the controller are provided before the context is initialised at the end. No
    // PreInit or Initing is called here, so a test can also look at the state before the start.
    void SetUp() override {
        EngineTest::SetUp();
        services::AnalyticsSdks::Reset();
        AnalyticMaster::ClearLogs();
        m_Provided.push_back(Hollin::Beans::Provide<IPlayerProperties>(&m_Profile));
        m_Fakes.Add<Common::Analytics::IRegionController>(m_Detection);
        auto* object = engine::GameObject::Create("Analytics");
        m_Controller = object->AddComponent<AnalyticController>();
        m_Events = object->AddComponent<AnalyticEvents>();
        m_Provided.push_back(Hollin::Beans::Provide<AnalyticController>(m_Controller));
        // The start scene's boot, for the analytics classes and this file's region detection
        // only (the statistics services would start the outside services themselves): the
        // facade asks the controller whether the second service is ready.
        m_Context = Hollin::ApplicationContext::Create(std::unordered_set<std::string>{"Analytics", "analytics_tests_file"});
        m_Context->InitContext({m_Controller, m_Events});
    }
    // The provided beans are withdrawn first, while the profile and the components they point to
    // still exist. The base tear-down comes last.
    void TearDown() override {
        m_Provided.clear();
        services::AnalyticsSdks::Reset();
        AnalyticMaster::ClearLogs();
        EngineTest::TearDown();
    }
    // The controller goes through both phases before the facade that asks it about readiness. The
    // two frames give the start, which does not finish inside Initing alone, time to run.
    void StartUp() {
        m_Controller->PreInit();
        m_Controller->Initing();
        m_Events->PreInit();
        m_Events->Initing();
        Frames(2);
    }
    static AnalyticConfig Config(bool sandbox) {
        AnalyticConfig config;
        config.m_IsSandbox = sandbox;
        return config;
    }
    services::AnalyticsSdks& Sdks() { return services::AnalyticsSdks::Get(); }
    // A fresh controller, filled by the container as the start scene's boot fills it (the
    // region detection) and started; the test destroys its object.
    AnalyticController* StartedController() {
        // This controller is not provided as a bean, so m_Controller stays the one that m_Events
        // asks.
        auto* controller = engine::GameObject::Create("Analytics")->AddComponent<AnalyticController>();
        // Has to come before Initing, which starts from the region detection that the container
        // fills in here.
        m_Context->ConfigureObject(controller);
        controller->Initing();
        Frames(2);
        return controller;
    }

    // The fakes are declared before m_Fakes and m_Provided, which refer to them. Members are
    // destroyed in reverse order, so the registrations go before the objects they point to.
    FakeProfile m_Profile;
    FakeDetection m_Detection;
    testing_support::FakeBeans m_Fakes;
    AnalyticController* m_Controller = nullptr;
    AnalyticEvents* m_Events = nullptr;
    std::vector<engine::Subscription> m_Provided;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
};

// Nothing has been started and no live-ops value has arrived, yet the product event is written.
// The other two leave no file at all, while the log holds all three in calling order, with the
// attribution node at index 1.
TEST_F(AnalyticsTest, OnlyProductEventsAreSentButEveryChannelIsLogged) {
    m_Events->LogEvent("Mine_up", {{"Level", 3}}, AnalyticType::ProductAnalytics);
    m_Events->LogEvent("af_ad_view_rewarded", nlohmann::json::object(), AnalyticType::Attribution);
    m_Events->LogEvent("OpenWindow", {{"Window", "Shop"}}, AnalyticType::SecondAnalytics);

    ASSERT_EQ(AnalyticMaster::Logs().size(), 3u);
    EXPECT_TRUE(AnalyticMaster::Logs()[1].IsAttribution());
    const auto sent = Events(Sdks().product.File().Path());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["event"], "Mine_up");
    EXPECT_FALSE(std::filesystem::exists(Sdks().attribution.File().Path()));
    EXPECT_FALSE(std::filesystem::exists(Sdks().second.File().Path()));
}

// Events A and B both carry cash "10". The map then changes to "25" and the third event carries
// that, so the properties are read at sending and not kept from an earlier event. A null property
// is sent as null, not left out.
TEST_F(AnalyticsTest, EveryEventCarriesTheProfileAsItIsAtThatMoment) {
    m_Profile.properties = {{"cash", "10"}, {"Top_Mine", nullptr}};
    m_Events->LogEvent("A", nlohmann::json::object(), AnalyticType::ProductAnalytics);
    m_Events->LogEvent("B", nlohmann::json::object(), AnalyticType::ProductAnalytics);
    m_Profile.properties["cash"] = "25";
    m_Events->SendCashSpend("Shop", "Gems", "25");

    const auto sent = Events(Sdks().product.File().Path());
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0]["user_properties"], (nlohmann::json{{"cash", "10"}, {"Top_Mine", nullptr}}));
    EXPECT_EQ(sent[1]["user_properties"], sent[0]["user_properties"]);
    EXPECT_EQ(sent[2]["user_properties"]["cash"], "25");
    // The cost was passed as text and stays text; a numeric 25 would not compare equal.
    EXPECT_EQ(sent[2]["parameters"], (nlohmann::json{{"Type", "Shop"}, {"Item", "Gems"}, {"Cost", "25"}}));
}

// Ten events more than the log can hold are sent, so E0 to E9 fall out at the front and E10
// becomes the oldest. The newest is the one numbered total - 1.
TEST_F(AnalyticsTest, TheEventLogKeepsOnlyTheLatestNodes) {
    const std::size_t total = AnalyticMaster::MaxLogs + 10;
    for (std::size_t i = 0; i < total; ++i) m_Events->LogEvent("E" + std::to_string(i), nlohmann::json::object(), AnalyticType::SocialNetwork);
    ASSERT_EQ(AnalyticMaster::Logs().size(), AnalyticMaster::MaxLogs);
    EXPECT_EQ(AnalyticMaster::Logs().front().EventID(), "E10");
    EXPECT_EQ(AnalyticMaster::Logs().back().EventID(), "E" + std::to_string(total - 1));
}

TEST_F(AnalyticsTest, ANodeKeepsItsFirstValueForAKeyAndDescribesItself) {
    auto node = AnalyticMaster::Event("ticket_use", {{"Type", "shop"}});
    // Where returns the node, so calls can be chained. The second value for "Type" is ignored and
    // "shop" stays, while the new key "amount" is added.
    node.Where("Type", "other").Where("amount", 2).SetNetwork(AnalyticType::Attribution);
    EXPECT_EQ(node.Parametres()["Type"], "shop");
    // The text lists the parameters in the order they were added and prints strings without
    // quotes. The number 2 also becomes "2" in StringParameters.
    EXPECT_EQ(node.ToString(), "Key: ticket_use In Attribution, [Type: shop], [amount: 2]");
    EXPECT_EQ(node.StringParameters().at("amount"), "2");
}

// Only the code "US" leads to the "us" project. "RU" gets "second", although RegionManager counts
// it in the US group, so the project choice cannot be replaced by IsUSRegion.
TEST_F(AnalyticsTest, StartUpChoosesTheProjectFromTheGeoIpCountryOnly) {
    struct Case {
        std::optional<std::string> ipRegion;
        const char* project;
    };
    for (const Case& c : {Case{"US", "us"}, Case{"RU", "second"}, Case{"DE", "second"}, Case{std::nullopt, "second"}}) {
        // Without a reset the product service would still hold the project from the row before.
        services::AnalyticsSdks::Reset();
        m_Detection.ipRegion = c.ipRegion;
        auto* controller = StartedController();
        // In the last row GetRegion of the fake answers "US" but the geo-IP region is empty. The
        // expected "second" shows that the fallback region plays no part.
        EXPECT_EQ(Sdks().product.Project(), c.project) << c.ipRegion.value_or("none");
        engine::GameObject::Destroy(controller->GetGameObject());
        // One frame lets the destruction finish before the next row creates its controller.
        Frames(1);
    }
}

// The statistics services as the container starts them read the region the controller took:
// only a US-group geo-IP starts the product service at once.
TEST_F(AnalyticsTest, TheContainersProductServiceStartsOnTheRegionTheControllerTook) {
    struct Case {
        const char* ipRegion;
        bool started;
    };
    for (const Case& c : {Case{"US", true}, Case{"DE", false}}) {
        m_Detection.ipRegion = c.ipRegion;
        auto* controller = StartedController();
        // The services take the region from the controller, so a row means something only if the
        // controller has already taken it.
        ASSERT_EQ(controller->Regions().IPBasedRegion(), std::optional<std::string>(c.ipRegion));
        // The services and the manager that starts them.
        auto statistics = Hollin::ApplicationContext::Create(std::unordered_set<std::string>{"Statistics", "ProjectConfig"});
        // Passing the controller in makes it part of this context, where the statistics services
        // can find it.
        statistics->InitContext({controller});
        auto* product = statistics->GetBean<Statistics::ProductAnalyticsService>();
        ASSERT_NE(product, nullptr) << c.ipRegion;
        EXPECT_EQ(product->IsInitialized, c.started) << c.ipRegion;
        // The context goes before the controller it was given, so its services do not outlive the
        // object they read from.
        statistics.reset();
        engine::GameObject::Destroy(controller->GetGameObject());
        Frames(1);
    }
}

TEST_F(AnalyticsTest, TheUSGroupIsUSAndRussiaByGeoIp) {
    // The comparison is by exact code: "us" in small letters is not in the group, while "RU" is.
    for (auto [region, us] : std::vector<std::pair<std::string, bool>>{{"US", true}, {"RU", true}, {"GB", false}, {"us", false}}) {
        // The manager gets a function that returns the detection, not the detection itself. Each
        // row builds a new manager because a region once taken is kept.
        Analytics::RegionManager manager([this] { return &m_Detection; });
        m_Detection.ipRegion = region;
        ASSERT_TRUE(manager.TryTakeIPBasedRegion());
        EXPECT_EQ(manager.IsUSRegion(), us) << region;
        // A later restore does not replace what the detection found.
        manager.RestoreIPBasedRegion("FR");
        // For the "GB" row this is still "GB" after the restore of "FR".
        EXPECT_EQ(manager.GetRegion(), region);
    }
}

// After 9.5 seconds the start is still held, and one second later the limit has passed and the
// service runs without an answer. The project is then "second" although the fake holds "US",
// because a region that never settled is not used.
TEST_F(AnalyticsTest, AnUnsettledRegionHoldsTheStartForTenSecondsAtMost) {
    m_Detection.settled = false;
    m_Detection.ipRegion = "US";
    StartUp();
    Seconds(9.5);
    EXPECT_FALSE(m_Controller->IsProductAnalyticsStarted());
    Seconds(1);
    EXPECT_TRUE(m_Controller->IsProductAnalyticsStarted());
    EXPECT_EQ(Sdks().product.Project(), "second");
}

TEST_F(AnalyticsTest, StartUpStartsEachServiceOnce) {
    m_Detection.ipRegion = "US";
    StartUp();
    // A repeated Initing must not start the product service again, hence the count of 1 below.
    m_Controller->Initing();
    Frames(2);
    EXPECT_EQ(Sdks().product.StartCount(), 1);
    // Without a live-ops value the others stay off.
    EXPECT_EQ(Sdks().attribution.StartCount(), 0);
    EXPECT_EQ(Sdks().social.StartCount(), 0);

    // The first live-ops value starts the remaining services, with sandbox off. The second one
    // replaces the stored config but finds attribution already running, so the environment stays
    // "production" and the start counts stay at 1.
    m_Controller->UpdateParameters(Config(false));
    m_Controller->UpdateParameters(Config(true));
    EXPECT_TRUE(m_Controller->Config().m_IsSandbox);
    EXPECT_EQ(Sdks().attribution.StartCount(), 1);
    EXPECT_EQ(Sdks().attribution.Environment(), "production");
    EXPECT_EQ(Sdks().social.StartCount(), 1);
    EXPECT_EQ(Sdks().second.CheckCount(), 1);
    EXPECT_TRUE(m_Controller->IsSecondAnalyticsReady());
    EXPECT_EQ(Sdks().second.LogLevel(), "warning");

    const auto product = ReadLines(Sdks().product.File().Path());
    ASSERT_FALSE(product.empty());
    // The start record has to be the first line of the file, ahead of any event.
    EXPECT_EQ(product[0]["kind"], "start");
}

// Either source alone is enough for the sandbox: a preference of 1 with live-ops false gives
// "sandbox", and so does 0 with true. Only when both are off is it "production".
TEST_F(AnalyticsTest, TheAttributionEnvironmentFollowsTheDeveloperSwitchThenTheLiveOpsValue) {
    struct Case {
        int preference;
        bool liveOpsSandbox;
        const char* environment;
    };
    for (const Case& c : {Case{0, false, "production"}, Case{0, true, "sandbox"}, Case{1, false, "sandbox"}}) {
        // Attribution starts once and then keeps its environment, so each row needs a fresh set of
        // services.
        services::AnalyticsSdks::Reset();
        // Set before the controller exists, so the value is in place whenever the controller reads
        // it.
        engine::PlayerPrefs::SetInt(AnalyticController::SandboxPreference, c.preference);
        auto* object = engine::GameObject::Create("Analytics");
        auto* controller = object->AddComponent<AnalyticController>();
        controller->UpdateParameters(Config(c.liveOpsSandbox));
        EXPECT_EQ(Sdks().attribution.Environment(), c.environment) << c.preference << c.liveOpsSandbox;
        engine::GameObject::Destroy(object);
        Frames(1);
    }
}

TEST_F(AnalyticsTest, TheLiveOpsValueIsReadStrictly) {
    std::string error;
    EXPECT_TRUE(m_Controller->ReadParameters({{"AttributionSandbox", true}}, error));
    // An empty object is valid and leaves the sandbox off. A missing key therefore differs from a
    // key of the wrong type, which is refused.
    auto empty = m_Controller->ReadParameters(nlohmann::json::object(), error);
    ASSERT_TRUE(empty);
    EXPECT_FALSE(static_cast<AnalyticConfig&>(*empty).m_IsSandbox);
    // Text is not converted to a boolean, and an array is refused as a whole. A refusal gives a
    // null result and a message in error.
    EXPECT_FALSE(m_Controller->ReadParameters({{"AttributionSandbox", "yes"}}, error));
    EXPECT_FALSE(m_Controller->ReadParameters(nlohmann::json::array(), error));
    EXPECT_FALSE(error.empty());
}

// The second token is dropped even though it differs from the first, so the count stays at 1.
TEST_F(AnalyticsTest, OnlyTheFirstPushTokenReachesAttribution) {
    m_Controller->OnTokenReceived("first");
    m_Controller->OnTokenReceived("second");
    EXPECT_EQ(Sdks().attribution.PushTokenCount(), 1);
}

TEST_F(AnalyticsTest, WindowsAndRevenueGoToTheSecondServiceOnceItIsReady) {
    m_Events->Initing();
    // The second service is not ready yet, because no live-ops value has come in. This event is
    // dropped for it, not queued.
    m_Events->SendOpenWindow("ShopWindow");
    EXPECT_FALSE(std::filesystem::exists(Sdks().second.File().Path()));

    m_Controller->UpdateParameters(Config(false));
    m_Events->SendOpenWindow("ShopWindow");
    m_Events->SendReportRevenue("REWARDED", "daily reward", "unit-1", "US", "NetA", 0.25, "USD");
    const auto second = Events(Sdks().second.File().Path());
    // One window event and two revenue events. A fourth entry would mean that the window opened
    // before the service was ready had been replayed.
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[0]["event"], "OpenWindow");
    EXPECT_EQ(second[0]["parameters"]["Window"], "ShopWindow");
    // One revenue report becomes two events here, "ad_impression" and then "reportRevenue", in
    // that order.
    EXPECT_EQ(second[1]["event"], "ad_impression");
    EXPECT_EQ(second[1]["parameters"]["ad_unit_name"], "unit-1");
    EXPECT_EQ(second[1]["parameters"]["value"], 0.25);
    EXPECT_EQ(second[2]["event"], "reportRevenue");
    // Read without the event filter, since the record's kind is "ad_revenue". Only the last line
    // is checked, as other records may come before it.
    const auto attribution = ReadLines(Sdks().attribution.File().Path());
    EXPECT_EQ(attribution.back()["kind"], "ad_revenue");
    EXPECT_EQ(attribution.back()["network"], "NetA");
    // Neither reaches the product service.
    EXPECT_TRUE(Events(Sdks().product.File().Path()).empty());
}

TEST_F(AnalyticsTest, TheManagerSendersCarryTheirFieldsToBothServices) {
    m_Events->Initing();
    // Makes the second service ready; without it the senders would reach the product service
    // alone.
    m_Controller->UpdateParameters(Config(false));
    m_Profile.properties = {{"cash", "7"}};
    struct Case {
        std::function<void()> send;
        const char* name;
        nlohmann::json parameters;
    };
    const Case cases[] = {
        {[&] { m_Events->SendUseManager("Mine", "RssPerSec"); }, "UseManager", {{"Place", "Mine"}, {"Type", "RssPerSec"}}},
        {[&] { m_Events->SendUseManager("Lift", "MoveTime"); }, "UseManager", {{"Place", "Lift"}, {"Type", "MoveTime"}}},
        {[&] { m_Events->SendUseSupermanager("Trade", "Epic", 4); }, "UseSupermanager", {{"Place", "Trade"}, {"Rarity", "Epic"}, {"lvl", 4}}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        cases[i].send();
        const auto product = Events(Sdks().product.File().Path());
        const auto second = Events(Sdks().second.File().Path());
        // The files are not cleared between rows, so row i must leave i + 1 events in each, and
        // back() is the one just sent. A sender that wrote twice would break the count.
        ASSERT_EQ(product.size(), i + 1);
        ASSERT_EQ(second.size(), i + 1);
        EXPECT_EQ(product.back()["event"], cases[i].name);
        EXPECT_EQ(product.back()["parameters"], cases[i].parameters);
        EXPECT_EQ(product.back()["user_properties"], (nlohmann::json{{"cash", "7"}}));
        EXPECT_EQ(second.back()["event"], cases[i].name);
        EXPECT_EQ(second.back()["parameters"], cases[i].parameters);
    }
    // The level goes as a number, not as text.
    EXPECT_TRUE(Events(Sdks().second.File().Path()).back()["parameters"]["lvl"].is_number_integer());
}

}  // namespace
