#include <gtest/gtest.h>

#include "LocationsTestSupport.h"
#include "production/Locations.h"
#include "world/Locations/PotentialBundlesChecker.h"
#include "platform/net/Http.h"

using namespace locations_tests;

namespace {

// A new game's record with the given locations of the second island opened.
std::unique_ptr<GlobalLocationData> WithSecondIsland(const std::vector<bool>& opened) {
    auto record = std::make_unique<GlobalLocationData>();
    record->AddLocation(LocationData(kFirst, true));
    for (std::size_t i = 0; i < opened.size(); ++i)
        record->AddLocation(LocationData({Island::Island2, static_cast<Location>(i)}, opened[i]));
    return record;
}

}  // namespace

TEST_F(LocationsTest, ANewGameStartsAtTheFirstLocationAndOffersTheNextOfEachIsland) {
    Start();
    const GlobalLocationData& data = *locations->Data();
    ASSERT_EQ(data.datas.size(), 62u);
    EXPECT_EQ(data.active_location, kFirst);
    EXPECT_EQ(data.last_opened_location, kFirst);
    EXPECT_EQ(locations->OpenedLocationKeys(), (std::vector<LocationKey>{kFirst}));
    EXPECT_TRUE(Record(kFirst).Active());
    EXPECT_EQ(Locations::Current(), kFirst);
    EXPECT_EQ(locations->PlayAbleIsland(), (std::vector<Island>{Island::Island1}));

    std::vector<LocationKey> offered{kSecond};
    for (Island island : {Island::Island2, Island::Island3, Island::Island4, Island::Island5, Island::Island6, Island::Continent1,
                          Island::Continent2, Island::Continent3, Island::WeekendIsland})
        offered.emplace_back(island, Location::Location1);
    EXPECT_EQ(locations->BuyableLocations(), offered);
    EXPECT_TRUE(locations->IsLocationBuyable(kSecond));
    // Islands with nothing opened say so and keep their flag down; islands without records complain.
    EXPECT_EQ(m_Log.Count("Все локации Куплены на Island2 острове"), 1);
    EXPECT_FALSE(locations->AllLocationsOpenOnIsland()[1].AllLocationOpen);
    // Every island of the table has its records.
    EXPECT_EQ(m_Log.Count("LocationsController.GetBгyableLocation >>> locationDatas.Length == 0"), 0);
    EXPECT_EQ(locations->GetCountBoughtMinesAtIsland(Island::Island1), 1);
}

TEST_F(LocationsTest, TheNextLocationIsTheFirstWhoseStateDiffersFromItsPredecessor) {
    struct Case {
        std::vector<bool> opened;
        std::optional<Location> offered;  // on the second island, besides its first location
        bool allOpen;
    };
    const Case cases[] = {
        {{true, true, false, false, false}, Location::Location3, false},
        {{true, false, true, false, false}, Location::Location2, false},
        // Not a leading run: the second location is offered although it is opened.
        {{false, true, true, false, false}, Location::Location2, false},
        {{true, true, true, true, true}, std::nullopt, true},
    };
    for (const Case& c : cases) {
        Start(WithSecondIsland(c.opened));
        const auto& buyable = locations->BuyableLocations();
        const LocationKey secondFirst(Island::Island2, Location::Location1);
        if (c.offered) EXPECT_EQ(buyable[1], LocationKey(Island::Island2, *c.offered));
        else EXPECT_EQ(buyable[1], secondFirst);  // the fixed list begins: nothing found on the island
        EXPECT_EQ(locations->AllLocationsOpenOnIsland()[1].AllLocationOpen, c.allOpen);
        // Every first location stays on offer, but an island with everything open sells nothing.
        EXPECT_NE(std::find(buyable.begin(), buyable.end(), secondFirst), buyable.end());
        EXPECT_EQ(locations->IsLocationBuyable(secondFirst), !c.allOpen);
    }
}

TEST_F(LocationsTest, BuyingPaysOnceOpensAndEntersAndAnOpenedLocationIsNotSoldAgain) {
    Start();
    std::vector<LocationKey> bought;
    std::vector<Island> shortages;
    m_Subs.push_back(locations->OnLocationBuy().Subscribe([&](LocationKey key) { bought.push_back(key); }));
    m_Subs.push_back(soft->OnShortage.Subscribe([&](Island island) { shortages.push_back(island); }));
    const BigIntegerWrapper price = *locations->GetLocationBuyPrice(kSecond);
    ASSERT_GT(price, BigIntegerWrapper(10));

    locations->BuyLocation(kSecond, Island::Island1);
    EXPECT_EQ(shortages, (std::vector<Island>{Island::Island1}));
    EXPECT_FALSE(Record(kSecond).opened);
    EXPECT_TRUE(bought.empty());

    soft->AddValueAtIsland(price, Island::Island1);
    HoldViews(kSecond);
    locations->BuyLocation(kSecond, Island::Island1);
    EXPECT_EQ(Balance(), "10");
    EXPECT_EQ(bought, (std::vector<LocationKey>{kSecond}));
    EXPECT_TRUE(Record(kSecond).opened);
    EXPECT_FALSE(Record(kSecond).m_NotVisited);  // entered at once
    EXPECT_EQ(locations->CurrentKey(), kSecond);
    EXPECT_EQ(locations->Data()->last_opened_location, kSecond);
    EXPECT_EQ(locations->BuyableLocations().front(), LocationKey(Island::Island1, Location::Location3));

    // Owned already: refused before any money moves, whichever way it is asked.
    soft->AddValueAtIsland(price, Island::Island1);
    locations->BuyLocation(kSecond, Island::Island1);
    EXPECT_FALSE(locations->TryBuyLocation(kSecond, Island::Island1));
    bool completed = false;
    locations->BuyLocation(price, kSecond, Island::Island1, [&] { completed = true; }, false);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Balance(), (price + BigIntegerWrapper(10)).ToString());
    EXPECT_EQ(bought.size(), 1u);
    EXPECT_EQ(m_Log.Count("LocationsController >>> location Island1 - Location2 is already opened, not bought again"), 3);
}

TEST_F(LocationsTest, FreeAndDirectOpeningsRaiseTheBuyEvent) {
    Start();
    std::vector<LocationKey> bought;
    m_Subs.push_back(locations->OnLocationBuy().Subscribe([&](LocationKey key) { bought.push_back(key); }));
    const LocationKey third(Island::Island1, Location::Location3);
    HoldViews(third);
    // A price of zero is refused unless it is free.
    locations->BuyLocation(BigIntegerWrapper(0), third, Island::Island1, nullptr, false);
    EXPECT_FALSE(Record(third).opened);
    bool completed = false;
    locations->BuyLocation(BigIntegerWrapper(0), third, Island::Island1, [&] { completed = true; }, true);
    EXPECT_TRUE(completed);
    EXPECT_EQ(locations->CurrentKey(), third);

    HoldViews(kOtherIsland);
    locations->OpenLocation(kOtherIsland);
    EXPECT_EQ(locations->CurrentKey(), kOtherIsland);
    EXPECT_EQ(locations->Data()->last_opened_location, third);
    locations->OpenEventLocation();
    locations->OpenEventLocation();
    EXPECT_EQ(bought, (std::vector<LocationKey>{third, kOtherIsland, {Island::EventLocation, Location::Location1},
                                                {Island::EventLocation, Location::Location1}}));
}

TEST_F(LocationsTest, ASwitchRunsItsStepsInOrderAndTellsEveryReceiverBeforeAnyAfter) {
    WithWindows();
    neighbours.managers.steps = neighbours.mines.steps = neighbours.trade.steps = &steps;
    Start();
    m_Subs.push_back(locations->OnLocationLeave().Subscribe([&](LocationKey key) { steps.push_back("leave " + key.ToString()); }));
    m_Subs.push_back(locations->OnLocationChange().Subscribe([&](LocationKey key) {
        steps.push_back("change " + key.ToString() + (locations->CurrentKey() == key ? " (active)" : ""));
    }));
    m_Subs.push_back(locations->OnChangeIsland().Subscribe([&](Island island) { steps.push_back("island " + ToString(island)); }));
    m_Subs.push_back(locations->OnAfterLocationChange().Subscribe([&](LocationKey key) { steps.push_back("after " + key.ToString()); }));
    HoldViews(kOtherIsland);
    locations->OpenLocation(kOtherIsland);
    steps.clear();

    // Back to the first location, passive for a minute: the window offers what it earned there.
    Wait(60);
    locations->SetLocation(kFirst);
    EXPECT_EQ(steps, (Steps{"managers off", "leave Island2 - Location1", "mines stop", "trade stop", "mines changed Island1 - Location1",
                            "lift changed Island1 - Location1", "mines after Island1 - Location1", "lift after Island1 - Location1",
                            "change Island1 - Location1 (active)", "map close", "collect window 180", "island Island1",
                            "after Island1 - Location1", "map off stack"}));
    EXPECT_TRUE(Record(kFirst).Active());
    EXPECT_FALSE(Record(kOtherIsland).Active());

    // On the same island there is no island event.
    steps.clear();
    HoldViewsAndEnter(kSecond);
    EXPECT_EQ(steps.back(), "map off stack");
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "island Island1"), 0);
}

TEST_F(LocationsTest, ALocationWithoutItsSceneryStartsTheDownloadAndIsNotEntered) {
    WithWindows();
    Start();
    locations->OpenLocation(kOtherIsland);
    EXPECT_EQ(download.shown, 1);
    EXPECT_EQ(locations->CurrentKey(), kFirst);
    EXPECT_TRUE(Record(kFirst).Active());
    EXPECT_TRUE(steps.empty());
    // The bundles arrive on the next frame; the player tries again.
    Frames(1, 0.0);
    locations->SetLocation(kOtherIsland);
    EXPECT_EQ(locations->CurrentKey(), kOtherIsland);
    EXPECT_EQ(download.shown, 1);
}

TEST_F(LocationsTest, ShortAbsencesAreCreditedOnceAndLongOnesOfferedCapped) {
    WithWindows();
    Start();
    int saves = 0;
    std::string balanceAtSave;
    bool stampAtSave = false;
    m_Subs.push_back(locations->OnForceSave().Subscribe([&] {
        ++saves;
        balanceAtSave = Balance();
        stampAtSave = locations->GetLocationPassiveTime(kFirst) == 0 && !Record(kFirst).Active();
    }));

    // Below a minute: straight into the wallet, and the stamp and the credit are saved together.
    Away(30);
    EXPECT_EQ(Balance(), "70");
    EXPECT_EQ(collectWindow.shown, 0);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(balanceAtSave, "70");
    EXPECT_TRUE(stampAtSave);
    // A second focus gain, or the retry, finds the period paid.
    locations->OnFocus(true);
    locations->CalculatedAfkEarn();
    EXPECT_EQ(Balance(), "70");

    // An hour: the window offers it and nothing is paid until it is collected, once.
    Away(3600);
    EXPECT_EQ(collectWindow.shown, 1);
    EXPECT_EQ(collectWindow.amount, "7200");
    EXPECT_FLOAT_EQ(collectWindow.seconds, 3600);
    EXPECT_EQ(Balance(), "70");
    auto firstOffer = collectWindow.collect;
    collectWindow.Collect();
    EXPECT_EQ(Balance(), "7270");
    EXPECT_EQ(saves, 2);
    firstOffer(BigIntegerWrapper(7200));
    EXPECT_EQ(Balance(), "7270");
    locations->OnFocus(true);
    EXPECT_EQ(Balance(), "7270");
    EXPECT_EQ(collectWindow.shown, 1);

    // Three days away: two hours are offered.
    Away(3 * 86400.0);
    EXPECT_FLOAT_EQ(collectWindow.seconds, 7200);
    EXPECT_EQ(collectWindow.amount, "14400");

    // Exactly the minute is no longer short: it is offered, not credited.
    collectWindow.Collect();
    const std::string collected = Balance();
    const int shown = collectWindow.shown;
    Away(60);
    EXPECT_EQ(collectWindow.shown, shown + 1);
    EXPECT_EQ(collectWindow.amount, "120");
    EXPECT_EQ(Balance(), collected);
}

TEST_F(LocationsTest, TheDeviceClockSetBackEarnsNothingAndSetForwardIsCapped) {
    WithWindows();
    Start();
    locations->OnFocus(false);
    m_Clock->SetNow(m_Clock->Now() - std::chrono::hours(24));
    locations->OnFocus(true);
    EXPECT_EQ(locations->GetLocationPassiveTime(kFirst), 0);
    EXPECT_EQ(Balance(), "10");
    EXPECT_EQ(collectWindow.shown, 0);
    // Settled: the stamp no longer lies in the future.
    Wait(30);
    EXPECT_NEAR(locations->GetLocationPassiveTime(kFirst), 30, 0.01);

    locations->OnFocus(false);
    m_Clock->SetNow(m_Clock->Now() + std::chrono::hours(24 * 400));
    locations->OnFocus(true);
    EXPECT_FLOAT_EQ(collectWindow.seconds, 7200);
    EXPECT_EQ(collectWindow.amount, "14400");
}

TEST_F(LocationsTest, WithoutTheWindowTheIncomeStaysOwedAndIsOfferedAgain) {
    Start();
    Away(3600);
    EXPECT_EQ(Balance(), "10");
    EXPECT_EQ(locations->LastOfflineIncome().outcome, LocationsController::OfflineIncome::Outcome::Owed);
    EXPECT_TRUE(m_Log.Contains("no collection window: offline income 7200 for 3600 s at Island1 - Location1 stays owed"));
    // The stamp did not move: the next return still finds the whole period.
    Wait(10);
    locations->OnFocus(true);
    EXPECT_EQ(locations->LastOfflineIncome().amount, BigIntegerWrapper(7220));
    EXPECT_EQ(Balance(), "10");

    // While the map is open nothing shows; the next switch offers even a short passive time.
    m_Subs.push_back(Hollin::Beans::Provide<ICollectMoneyWindow>(&collectWindow));
    HoldViews(kSecond);
    locations->OpenLocation(kSecond);
    locations->SetLocation(kFirst);
    map.open = true;
    Away(600);
    EXPECT_EQ(collectWindow.shown, 0);
    locations->ClearAllLocationsCollected();
    Wait(2);
    locations->SetLocation(kSecond);
    EXPECT_EQ(collectWindow.shown, 1);
    EXPECT_EQ(collectWindow.key, kSecond);
    EXPECT_EQ(collectWindow.amount, "6");  // two seconds at the active rate
}

TEST_F(LocationsTest, AFailedSettlementIsRetriedOnceHalfASecondLater) {
    Start();
    income.failures = 1;
    locations->OnFocus(false);
    Wait(30);
    Frames(1, 0.0);  // the frame that sees the time away, before focus returns
    locations->OnFocus(true);
    EXPECT_EQ(Balance(), "10");
    EXPECT_TRUE(m_Log.Contains("_Ошибка income table not ready"));
    Frames(29);
    EXPECT_EQ(Balance(), "10");
    Frames(2);
    EXPECT_EQ(Balance(), "71");  // thirty and a half seconds
    Frames(60);
    EXPECT_EQ(Balance(), "71");

    // A failing retry is not retried.
    income.failures = 2;
    Away(30);
    Frames(120);
    EXPECT_EQ(Balance(), "71");
    EXPECT_EQ(m_Log.Count("_Ошибка income table not ready"), 3);
}

TEST_F(LocationsTest, OtherLocationsEarnWhilePassiveAndPayOnEntryUncapped) {
    WithWindows();
    Start();
    HoldViews(kSecond);
    locations->OpenLocation(kSecond);
    Wait(1000);
    EXPECT_EQ(locations->GetLocationPassiveCollected(kFirst), BigIntegerWrapper(3000));
    EXPECT_EQ(locations->GetLocationPassiveCollected(kSecond), BigIntegerWrapper(0));

    // Collecting everything from the map restarts the others, not the active one.
    locations->ClearAllLocationsCollected();
    EXPECT_EQ(locations->GetLocationPassiveTime(kFirst), 0);
    EXPECT_TRUE(Record(kSecond).Active());

    // Five seconds or less: nothing offered, nothing credited.
    Wait(5);
    locations->SetLocation(kFirst);
    EXPECT_EQ(collectWindow.shown, 0);
    EXPECT_EQ(Balance(), "10");

    // Three days away from the second location: all of it, uncapped, at the active rate.
    Wait(3 * 86400.0);
    locations->SetLocation(kSecond);
    EXPECT_EQ(collectWindow.shown, 1);
    EXPECT_FLOAT_EQ(collectWindow.seconds, 3 * 86400.0f);
    EXPECT_EQ(collectWindow.amount, std::to_string(3LL * 3 * 86400));
    collectWindow.Collect();
    EXPECT_EQ(Balance(), std::to_string(10 + 3LL * 3 * 86400));
    EXPECT_TRUE(Record(kSecond).Active());
}

TEST_F(LocationsTest, CollectingFromTheMapPaysEachPassiveLocationOnceTimesTheMultiplier) {
    WithWindows();
    Start();
    HoldViews(kSecond);
    locations->OpenLocation(kSecond);
    Wait(1000);
    int saves = 0;
    auto saved = locations->OnForceSave().Subscribe([&] { ++saves; });
    // The first location earned 3000 while passive; the active one and a closed one pay nothing,
    // and a key listed twice is paid once.
    const BigIntegerWrapper paid = locations->CollectPassive({kFirst, kFirst, kSecond, kOtherIsland}, 2.0);
    EXPECT_EQ(paid, BigIntegerWrapper(6000));
    EXPECT_EQ(Balance(), std::to_string(10 + 6000));
    EXPECT_EQ(locations->GetLocationPassiveTime(kFirst), 0);
    EXPECT_TRUE(Record(kSecond).Active());
    EXPECT_EQ(saves, 1);
    // Collected: nothing is left to pay again.
    EXPECT_EQ(locations->CollectPassive({kFirst}, 2.0), BigIntegerWrapper(0));
    EXPECT_EQ(Balance(), std::to_string(10 + 6000));
}

TEST_F(LocationsTest, TheRecordSurvivesASaveAndBrokenRecordsFallBack) {
    EXPECT_EQ(locations->GetSave(), nullptr);  // nothing to write before the load
    Start();
    HoldViews(kSecond);
    soft->AddValueAtIsland(*locations->GetLocationBuyPrice(kSecond), Island::Island1);
    locations->BuyLocation(kSecond, Island::Island1);
    Wait(90);
    locations->BeforeExit();
    auto stored = world_tests::RoundTrip(m_DataDir, *locations->GetSave());
    ASSERT_NE(stored, nullptr);

    auto* again = world_tests::Make<LocationsController>("Again");
    m_Context->ConfigureObject(again);
    again->Load(std::move(stored));
    Wait(30);
    EXPECT_EQ(again->CurrentKey(), kSecond);
    EXPECT_EQ(again->Data()->last_opened_location, kSecond);
    EXPECT_EQ(again->OpenedLocationKeys(), (std::vector<LocationKey>{kFirst, kSecond}));
    EXPECT_NEAR(again->GetLocationPassiveTime(kSecond), 30, 0.01);
    EXPECT_NEAR(again->GetLocationPassiveTime(kFirst), 120, 0.01);

    // An older file without the last bought location, an active location without a record
    // and a stamp that does not read.
    nlohmann::json fields = {{"active_location", {{"island", 4}, {"location", 9}}},
                             {"datas",
                              {{{"key", {{"island", 0}, {"location", 0}}}, {"opened", true}, {"becomes_passive_time", {{"data", "yesterday"}}}}}}};
    auto older = world_tests::ReadRecord(m_DataDir, "GlobalLocationData", fields);
    ASSERT_NE(older, nullptr);
    again->Load(std::move(older));
    EXPECT_EQ(again->CurrentKey(), kFirst);
    EXPECT_EQ(again->Data()->last_opened_location, kFirst);
    EXPECT_EQ(again->Data()->datas.size(), 62u);
    EXPECT_TRUE(m_Log.Contains("LocationsController >>> no record of the active location Island5 - Location10, back to Island1 - Location1"));
    EXPECT_EQ(again->GetLocationPassiveTime(kFirst), 0);
    EXPECT_EQ(again->GetLocationPassiveCollected(kFirst), BigIntegerWrapper(0));
}

TEST_F(LocationsTest, AfterACrashOnlyTheTimeSinceTheLastSaveCountsAsAway) {
    Start();
    Away(30);
    Wait(1000);  // played, then saved by the periodic save
    auto saved = world_tests::RoundTrip(m_DataDir, *locations->GetSave());
    Wait(300);  // and then the game died
    auto* again = world_tests::Make<LocationsController>("Again");
    m_Context->ConfigureObject(again);
    again->Load(std::move(saved));
    EXPECT_NEAR(again->GetLocationPassiveTime(kFirst), 300, 0.01);

    // Income that is still owed keeps its stamp in the save.
    Away(3600);
    ASSERT_EQ(locations->LastOfflineIncome().outcome, LocationsController::OfflineIncome::Outcome::Owed);
    Wait(100);
    again->Load(world_tests::RoundTrip(m_DataDir, *locations->GetSave()));
    EXPECT_NEAR(again->GetLocationPassiveTime(kFirst), 3700, 0.01);
}

// After start-up the view bundles of every location on offer are fetched, without the locations'
// lines being generated for it; offline nothing is asked for.
TEST_F(LocationsTest, TheBundlesOfTheLocationsOnOfferAreFetchedAheadWithoutGeneratingThem) {
    Start();
    auto* checker = world_tests::Make<PotentialBundlesChecker>("PotentialBundlesChecker");
    // The game's own question "is the device online?", of the roots' container, over a pinned answer.
    auto checkerContext = world_tests::Wire({checker, views, configs});
    const auto offered = locations->GetBuyableLocationDesigns();
    // The first mines of islands 2 to 6 and the weekend island's, and the first island's second.
    ASSERT_EQ(offered.size(), 7u);
    // Asking the bridge would generate the location: the collector is asked instead.
    const auto held = [this, builder = LocationAssetPathBuilder()](const LocationConfig& config) {
        for (const auto& name : config.AssetNamesCollection().GetAllAssetNames())
            if (!views->HasLocationViewAsset(builder.Build(&name))) return false;
        return true;
    };

    net::Http::SetReachabilityOverride(net::NetworkReachability::NotReachable);
    checker->PostInit();
    Frames(1, 0.0);
    for (const auto& config : offered) EXPECT_FALSE(held(*config)) << config->Location().ToString();

    net::Http::SetReachabilityOverride(net::NetworkReachability::ReachableViaLocalAreaNetwork);
    checker->PostInit();
    Frames(1, 0.0);
    for (const auto& config : offered) {
        EXPECT_TRUE(held(*config)) << config->Location().ToString();
        EXPECT_FALSE(config->CheckDataExistence()) << config->Location().ToString();
    }
    // Entering one still gets its lines.
    EXPECT_TRUE(locations->GetLocationConfig(offered.front()->Location())->CheckDataExistence());

    // The continent mine the player is on and the next one are fetched the same way.
    const std::vector<LocationKey> continents = {{Island::Continent1, Location::Location1}, {Island::Continent1, Location::Location2}};
    checker->m_ContinentLocations = [&continents] { return continents; };
    m_Log.Clear();
    checker->PostInit();
    Frames(1, 0.0);
    for (const LocationKey& key : continents) {
        auto config = configs->GetLocationDesign(key);
        ASSERT_NE(config, nullptr) << key.ToString();
        EXPECT_TRUE(held(*config)) << key.ToString();
        EXPECT_FALSE(config->CheckDataExistence()) << key.ToString();
    }
    EXPECT_TRUE(m_Log.Errors().empty()) << m_Log.Errors().front();
    // A key the locations do not hold is told as a lookup of it tells it.
    checker->m_ContinentLocations = [] { return std::vector<LocationKey>{{Island::Continent3, Location::Location9}}; };
    checker->PostInit();
    EXPECT_TRUE(m_Log.Contains("LocationsConfigController >>> locationConfig == null"));
}
