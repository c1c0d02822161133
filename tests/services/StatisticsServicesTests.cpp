// The outside services' manager, the statistics services and their diagnostics, the reporter
// building blocks, the key store and the roulette table.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/engine/Files.h"
#include "platform/engine/Resources.h"
#include "platform/services/AnalyticsSdks.h"
#include "services/KeyStore/KeyMasterHolder.h"
#include "services/KeyStore/TokenData.h"
#include "services/Roulette/RouletteData.h"
#include "services/Statistics/ProductAnalyticsDiagnostics.h"
#include "services/Statistics/Reporters.h"
#include "services/Statistics/SecondAnalyticsDiagnostics.h"
#include "services/Statistics/ServiceManager.h"
#include "services/Testing/DevelopmentStatistics.h"

namespace statistics_services_tests_file {

using testing_support::EngineTest;

// A service that notes when it started and reports back when told (or at once).
class FakeService final : public ProjectConfig::IService {
public:
    // The list is held by reference and shared by the fakes of one test, so its order is the start
    // order across services; it has to outlive them.
    FakeService(std::string name, int order, std::vector<std::string>& started, bool synchronous = false)
        : m_Name(std::move(name)), m_Order(order), m_Started(started), m_Synchronous(synchronous) {}
    int Order() const override { return m_Order; }
    void Init(std::function<void()> done) override {
        // The name goes in before any completion: a synchronous service may start the next group
        // from inside Complete(), and those names must come after this one.
        m_Started.push_back(m_Name);
        m_Done = std::move(done);
        if (m_Synchronous) Complete();
    }
    void Complete() {
        // The callback is moved out before it runs, so a second Complete(), or one made from
        // inside the callback, finds m_Done empty and calls nothing.
        if (auto done = std::exchange(m_Done, nullptr)) done();
    }

private:
    std::string m_Name;
    int m_Order;
    std::vector<std::string>& m_Started;
    bool m_Synchronous;
    std::function<void()> m_Done;
};

// The analytics SDKs are reached through one shared Get(), so they are reset on both sides of a
// test; otherwise a log level or a started SDK would carry over into the next one.
class StatisticsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        services::AnalyticsSdks::Reset();
    }
    void TearDown() override {
        services::AnalyticsSdks::Reset();
        EngineTest::TearDown();
    }
};

TEST_F(StatisticsTest, ServicesStartGroupByGroupAndTheManagerIsReadyAfterTheLast) {
    std::vector<std::string> started;
    // The list given to the manager is not in start order: b is alone in group 0, while a and c
    // share group 1 and start together once b reports.
    FakeService a("a1", 1, started), b("b0", 0, started), c("c1", 1, started);
    ProjectConfig::ServiceManager manager;
    int finished = 0;
    manager.SetCompletionHandler([&] { ++finished; });
    manager.SetServices({&a, &b, &c});
    manager.Init();
    EXPECT_EQ(started, (std::vector<std::string>{"b0"}));
    b.Complete();
    EXPECT_EQ(started, (std::vector<std::string>{"b0", "a1", "c1"}));
    a.Complete();
    // One of the two services of group 1 has reported, which is not enough: the manager stays in
    // its initializing state until c reports too.
    EXPECT_FALSE(manager.IsInitialized());
    EXPECT_TRUE(manager.IsInitializing());
    c.Complete();
    EXPECT_TRUE(manager.IsInitialized());
    EXPECT_EQ(finished, 1);
    // A service that reports twice starts nothing more.
    c.Complete();
    EXPECT_EQ(finished, 1);
}

TEST_F(StatisticsTest, AServiceThatCompletesInsideItsInitStartsTheNextGroupOnce) {
    std::vector<std::string> started;
    // The first service reports from inside its own Init, before the second has started. A manager
    // that counted only the services started so far would see the group finished at that point and
    // start "later" too early, or start it twice.
    FakeService first("first", 0, started, true), second("second", 0, started), later("later", 1, started, true);
    ProjectConfig::ServiceManager manager;
    manager.SetServices({&later, &first, &second});
    manager.Init();
    EXPECT_EQ(started, (std::vector<std::string>{"first", "second"}));
    second.Complete();
    EXPECT_EQ(started, (std::vector<std::string>{"first", "second", "later"}));
    // The last service is synchronous as well, so the manager is ready by the time
    // second.Complete() returns.
    EXPECT_TRUE(manager.IsInitialized());

    // A group that never reports stops the manager there.
    std::vector<std::string> none;
    // The second service would complete at once if it were started, so its missing name shows that
    // the manager did not go past the silent group.
    FakeService silent("silent", 0, none), after("after", 1, none, true);
    ProjectConfig::ServiceManager stuck;
    stuck.SetServices({&silent, &after});
    stuck.Init();
    EXPECT_EQ(none, (std::vector<std::string>{"silent"}));
    EXPECT_FALSE(stuck.IsInitialized());
}

TEST_F(StatisticsTest, TheProductAnalyticsKeyFollowsTheGeoIPRegionAndOnlyAUSGroupRegionStartsIt) {
    struct Case {
        std::optional<std::string> region;
        std::string key;
        bool initialized;
    };
    const std::string us(32, 'a'), second(32, 'b');
    // Two decisions are checked apart. The key: US takes the first one, any other region here, and
    // an unknown one, takes the second. The start: US and RU start the SDK, while DE and no region
    // leave it stopped although a key was chosen.
    const Case cases[] = {{"US", us, true}, {"RU", second, true}, {"DE", second, false}, {std::nullopt, second, false}};
    for (const Case& c : cases) {
        // A fresh manager for each case: without the restore below, its region stays unknown,
        // which is the last case.
        Analytics::RegionManager regions([] { return nullptr; });
        if (c.region) regions.RestoreIPBasedRegion(*c.region);
        Statistics::ProductAnalyticsService service;
        service.SetRegionManager([&regions] { return &regions; });
        service.SetKeys({us, second, {}});
        bool done = false;
        service.Init([&] { done = true; });
        const std::string label = c.region.value_or("none");
        // Completion is reported even when the region keeps the SDK stopped. Without that the
        // service manager would wait for this group and start none of the later ones.
        EXPECT_TRUE(done) << label;
        EXPECT_EQ(service.ApiKey, c.key) << label;
        EXPECT_EQ(service.IsInitialized, c.initialized) << label;

        // The diagnostics read through the service, so they show the chosen key also for an SDK
        // that was not started.
        Statistics::ProductAnalyticsDiagnostics diagnostics;
        diagnostics.SetService(&service);
        EXPECT_EQ(diagnostics.SdkKey(), c.key) << label;
        EXPECT_EQ(diagnostics.IsInitialized(), c.initialized) << label;
        EXPECT_EQ(diagnostics.GetIPBasedRegion(), c.region) << label;
    }
}

TEST_F(StatisticsTest, VerboseLoggingReachesTheSdkOnlyOnceTheServiceStarted) {
    Analytics::RegionManager regions([] { return nullptr; });
    Statistics::ProductAnalyticsService service;
    // No region is restored, so Init() below picks a key but does not start the SDK. The verbose
    // choice is therefore made while the service is stopped.
    service.SetRegionManager([&regions] { return &regions; });
    service.SetKeys({std::string(32, 'a'), std::string(32, 'b'), {}});
    service.Init(nullptr);
    service.SetVerboseLogging(true);
    services::AnalyticsSdks::Get().product.LogEvent("quiet", nlohmann::json::object());
    EXPECT_FALSE(m_Log.Contains("ProductAnalytics >> quiet"));
    // Once started, the stored choice applies.
    service.DoInit();
    services::AnalyticsSdks::Get().product.LogEvent("loud", nlohmann::json::object());
    EXPECT_TRUE(m_Log.Contains("ProductAnalytics >> loud"));
}

TEST_F(StatisticsTest, TheSecondAnalyticsServiceKnowsItsAppAfterTheCheckAndItsKeyFromTheSetting) {
    Statistics::SecondAnalyticsService service;
    Statistics::SecondAnalyticsDiagnostics diagnostics;
    diagnostics.SetService(&service);
    EXPECT_FALSE(diagnostics.IsInitialized());
    // Before the check has run there is no app to take a key from, so the answer is "no value"
    // rather than an empty text.
    EXPECT_EQ(diagnostics.SdkKey(), std::nullopt);
    // A failed check leaves it without its app.
    int done = 0;
    service.Init([&] { ++done; });
    // The check finishes within Init(), so the count can be read without running frames.
    ASSERT_EQ(done, 1);
    ::setenv(Statistics::SecondAnalyticsService::ApiKeySetting, "second-key-0001", 1);
    Statistics::SecondAnalyticsService failed;
    // The result of the check is handed in directly; a text that does not mean success leaves the
    // service uninitialized.
    failed.OnFinished("missing");
    EXPECT_FALSE(failed.IsInitialized());
    // The setting is removed again right after Init(), before the checks, so GetApiKey() has to
    // return what the service took while it was set.
    Statistics::SecondAnalyticsService keyed;
    keyed.Init(nullptr);
    ::unsetenv(Statistics::SecondAnalyticsService::ApiKeySetting);
    EXPECT_TRUE(keyed.IsInitialized());
    EXPECT_EQ(keyed.GetApiKey(), "second-key-0001");
    // The key is in use by now, and still its text must not appear in the log.
    EXPECT_FALSE(m_Log.Contains("second-key-0001"));
    diagnostics.SetVerboseLogging(true);
    // The switch has two levels: on is "verbose", off is "assert", not a return to whatever level
    // was set before.
    EXPECT_EQ(services::AnalyticsSdks::Get().second.LogLevel(), "verbose");
    diagnostics.SetVerboseLogging(false);
    EXPECT_EQ(services::AnalyticsSdks::Get().second.LogLevel(), "assert");
}

TEST_F(StatisticsTest, ReportersPassEveryCallOnAndTheStubWritesWhatItWasGiven) {
    // The flag makes a stub silent. Both stubs receive each call, so one line per event in the log
    // below shows that the silent one wrote nothing.
    auto loud = std::make_shared<Statistics::ReporterStub>(false);
    auto silent = std::make_shared<Statistics::ReporterStub>(true);
    Statistics::AggregateReporter all;
    // A null reporter is logged and left out, which is why the count below is two after three
    // calls.
    all.AddReporter(nullptr);
    EXPECT_TRUE(m_Log.Contains("reporter is null"));
    all.AddReporter(loud);
    all.AddReporter(silent);
    EXPECT_EQ(all.Count(), 2u);
    m_Log.Clear();
    const Statistics::ReportParameters none;
    // Empty and missing parameters give the same line, without the "parameters:" part. User
    // properties differ: an empty set writes no line at all, so two calls leave one line.
    all.LogEvent("Empty", &none);
    all.LogEvent("Bare", nullptr);
    const Statistics::ReportParameters some{{"level", 3}, {"place", "shop"}};
    all.LogEvent("Full", &some);
    all.SetUserProps(&none);
    all.SetUserProps(&some);
    EXPECT_EQ(m_Log.Texts(), (std::vector<std::string>{"LogEvent: Empty", "LogEvent: Bare", "LogEvent: Full parameters: (level, 3) (place, shop)",
                                                        "SetUserProps: (level, 3) (place, shop)"}));
}

TEST_F(StatisticsTest, TheMediaSourceChangesOnlyToANewNonEmptyValue) {
    Statistics::MediaSourceInfo info;
    EXPECT_FALSE(info.HasMediaSource());
    // The result tells whether the value changed. An empty text is refused, and so is the value
    // already held.
    EXPECT_FALSE(info.UpdateMediaSource(""));
    EXPECT_TRUE(info.UpdateMediaSource("x"));
    EXPECT_FALSE(info.UpdateMediaSource("x"));
    EXPECT_TRUE(info.HasMediaSource());
    // Unlike an update, Reset() accepts the empty text, so it is the way back to having no source.
    info.Reset("");
    EXPECT_FALSE(info.HasMediaSource());
}

TEST_F(StatisticsTest, TheRouletteWeighsItemsByTheirChanceAndTheirColoursChance) {
    using namespace Slot::Roulette;
    RouletteData table;
    // Takes the place of the random draw: it gets the total weight and returns a fixed share of
    // it, so a share of 0.25 with a total of 4 draws 1.
    const auto fixed = [](double share) { return [share](double total) { return total * share; }; };
    // An empty table has no index to give and answers -1, which callers must check before using
    // it.
    EXPECT_EQ(table.GenerationIndexOf(fixed(0.5)), -1);
    table.rouletteItems = {{{}, 0, "", 1, ColorRoulette::Gray}, {{}, 0, "", 2, ColorRoulette::Blue}};
    // Nothing weighs anything: the first item.
    EXPECT_EQ(table.GenerationIndexOf(fixed(1)), 0);
    // Blue is listed twice and the first entry counts, so its chance is 3 and not 9 or 12. A
    // colour that is not listed has chance 0.
    table.rouletteColorsStruct = {{1, ColorRoulette::Gray}, {3, ColorRoulette::Blue}, {9, ColorRoulette::Blue}};
    EXPECT_FLOAT_EQ(table.GetChangeByColor(ColorRoulette::Blue), 3);
    EXPECT_FLOAT_EQ(table.GetChangeByColor(ColorRoulette::Yellow), 0);
    table.rouletteItems[0].Chance = 1;  // weight 1
    table.rouletteItems[1].Chance = 1;  // weight 3
    // The weights are 1 and 3, the total 4. A draw of 1.0 still belongs to the first item, as its
    // upper bound is included; 1.04 is past it and gives the second. A draw of the full 4 stays on
    // the last item instead of running off the end.
    EXPECT_EQ(table.GenerationIndexOf(fixed(0.25)), 0);
    EXPECT_EQ(table.GenerationIndexOf(fixed(0.26)), 1);
    EXPECT_EQ(table.GenerationIndexOf(fixed(1)), 1);
    // Without an argument the table draws by itself, so just the range can be checked.
    const int drawn = table.GenerationIndexOf();
    EXPECT_TRUE(drawn == 0 || drawn == 1);
}

TEST_F(StatisticsTest, TheKeyStoreReadsItsResourceAndGivesEmptyTextsForWhatItLacks) {
    using namespace Zulvan::Additionals;
    const auto root = m_DataDir / "assets";
    std::filesystem::create_directories(root);
    // The resource root is shared by the process, so the old one is kept and put back at the end.
    const auto oldRoot = engine::Resources::Root();
    engine::Resources::SetRoot(root);
    {
        TokenData missing(CustomResourceID::CustomIDAssetName);
        EXPECT_FALSE(missing.IsLoaded());
        EXPECT_EQ(missing.GetToken(Tokens::TokenType::SocialNetworkAppId), "");
        // Saving also makes the new content readable through the same object, with no Load() in
        // between. A number is given as text: 7 becomes "7".
        ASSERT_TRUE(missing.Save(R"({"SocialNetworkAppId": "123", "MediationSdkId": 7})"));
        EXPECT_EQ(missing.GetToken(Tokens::TokenType::SocialNetworkAppId), "123");
        EXPECT_EQ(missing.GetToken(Tokens::TokenType::MediationSdkId), "7");
        EXPECT_EQ(missing.GetToken(Tokens::TokenType::AdNetworkAppId), "");

        ASSERT_TRUE(engine::WriteFileAtomically(root / "crid.json", "[1, 2]"));
        TokenData notAnObject("crid");
        // Valid JSON that is not an object counts as loaded, but it holds no names, so a token
        // comes back empty instead of failing.
        EXPECT_TRUE(notAnObject.Load());
        EXPECT_EQ(notAnObject.GetToken(Tokens::TokenType::SocialNetworkAppId), "");
        ASSERT_TRUE(engine::WriteFileAtomically(root / "crid.json", ""));
        TokenData empty("crid");
        EXPECT_EQ(empty.GetToken(Tokens::TokenType::SocialNetworkAppId), "");
        EXPECT_EQ(CustomResourceID::Get(Tokens::TokenType::SocialNetworkAppId), "");
        // Two calls give two different objects; do not rely on one shared instance.
        EXPECT_NE(CustomResourceID::Instance(), CustomResourceID::Instance());
    }
    engine::Resources::SetRoot(oldRoot);
}

TEST_F(StatisticsTest, TheBuildsIdentifiersComeFromTheirSettings) {
    EXPECT_EQ(Common::KeyMaster::KeyMasterHolder::SettingName("MediationSdkKey"), "MINE_KEY_MEDIATION_SDK_KEY");
    // A run of capitals stays one word up to the capital that begins the next: "USApi" splits into
    // US and API, not into U, S and API.
    EXPECT_EQ(Common::KeyMaster::KeyMasterHolder::SettingName("ProductAnalyticsUSApiKey"), "MINE_KEY_PRODUCT_ANALYTICS_US_API_KEY");
    ::setenv("MINE_KEY_MEDIATION_BANNER_ID", "0123456789abcdef", 1);
    const auto keys = Common::KeyMaster::KeyMasterHolder::FromSettings();
    ::unsetenv("MINE_KEY_MEDIATION_BANNER_ID");
    EXPECT_EQ(keys.MediationBannerId, "0123456789abcdef");
    // An unset setting gives an empty text. This check holds as long as the environment of the
    // test run does not set that name itself.
    EXPECT_EQ(keys.MediationSdkKey, "");
}

TEST_F(StatisticsTest, TheDeveloperPageMasksKeysAndMarksRegionsThatAreNotTheUS) {
    using Item = DevelopmentStatisticsItem;
    struct KeyCase {
        std::string key, shown;
    };
    // Up to four characters are shown as they are. Longer keys become five stars and the last four
    // characters; the number of stars is fixed, so it does not tell the length: both 16 and 5
    // characters give five.
    for (const KeyCase& c : {KeyCase{"0123456789abcdef", "*****cdef"}, KeyCase{"abcd", "abcd"}, KeyCase{"abcde", "*****bcde"}, KeyCase{"", ""}})
        EXPECT_EQ(Item::PrintSdkKey(c.key), c.shown) << c.key;
    EXPECT_EQ(Item::PrintRegion(std::string("US")), "US");
    EXPECT_EQ(Item::PrintRegion(std::string("RU")), "<color=\"red\">RU</color>");
    // The question marks are escaped because two of them followed by "<" form a trigraph, which a
    // compiler that honours trigraphs would turn into a brace.
    EXPECT_EQ(Item::PrintRegion(std::nullopt), "<color=\"red\">\?\?\?</color>");
    // The label gets a reduced markup: the align tags go and the quotes around the colour name are
    // dropped, while bold tags and line breaks stay.
    EXPECT_EQ(Item::ForLabel("<align=\"center\"><b>A</b></align>\n<color=\"red\">RU</color>"), "<b>A</b>\n<color=red>RU</color>");
}

TEST_F(StatisticsTest, TheDeveloperPageShowsAnSdkThatDidNotStartWithoutAKey) {
    Statistics::SecondAnalyticsService service;
    Statistics::SecondAnalyticsDiagnostics second;
    second.SetService(&service);
    auto* object = engine::GameObject::Create("Item");
    auto* item = object->AddComponent<DevelopmentStatisticsItem>();
    item->m_Label = engine::GameObject::Create("Label", object)->AddComponent<ui::Text>();
    item->m_Button = engine::GameObject::Create("Button", object);
    item->Set(nullptr);
    EXPECT_TRUE(m_Log.Contains("diagnostics is null"));
    item->Set(&second);
    // The service was never initialized and has no key value, so the whole SdkKey line is left out
    // instead of being shown empty. GetText() keeps the full markup; the label below holds the
    // reduced form.
    EXPECT_EQ(item->GetText(), "<align=\"center\"><b>Second Analytics</b></align>\n<b>Initialized:</b> False\n");
    EXPECT_FALSE(item->m_Button->ActiveSelf());
    EXPECT_EQ(item->m_Label->GetText(), "<b>Second Analytics</b>\n<b>Initialized:</b> False\n");

    Analytics::RegionManager regions([] { return nullptr; });
    regions.RestoreIPBasedRegion("DE");
    Statistics::ProductAnalyticsService product;
    product.SetRegionManager([&regions] { return &regions; });
    // DE takes the second key and leaves the SDK stopped, so the page shows a masked key, ending
    // in "cdef", next to Initialized: False.
    product.SetKeys({std::string(32, 'a'), "0123456789abcdef0123456789abcdef", {}});
    product.Init(nullptr);
    Statistics::ProductAnalyticsDiagnostics diagnostics;
    diagnostics.SetService(&product);
    item->Set(&diagnostics);
    EXPECT_EQ(item->GetText(), "<align=\"center\"><b>Product Analytics</b></align>\n<b>SdkKey:</b> *****cdef\n<b>Initialized:</b> False\n"
                               "<b>IP Based Region:</b> <color=\"red\">DE</color>\n");
    // The shared log button shows for an SDK whose lines the log holds.
    item->UpdateButton();
    EXPECT_TRUE(item->m_Button->ActiveSelf());
}

}  // namespace
