/*
 * Runs the real booster controller through the game's start-up order and checks what using
 * boosters does to stock, income multiplier, HUD icons, analytics, notifications and the saved
 * record. The fixture supplies a small booster table and recording fakes; tests add boosters,
 * activate them and let game time pass in steps, then compare the recorded calls and events.
 * Restarts go through a written and reread record while the fake clock moves on. Some tests wire
 * in the production master, reward containers or a wallet to follow the effect beyond the
 * controller, and the last one checks how broken booster tables are refused.
 */
#include <gtest/gtest.h>

#include "core/Hollin/Beans.h"
#include "core/Notifications/INotificationSwitch.h"

#include <algorithm>
#include <set>

#include "../ProgressionTestSupport.h"
#include "FakeBeans.h"
#include "IncomeNeighbours.h"
#include "ShaftTestSupport.h"
#include "core/RandomSource.h"
#include "core/TextLocalizer.h"
#include "data/Localization/LocalizeMain.h"
#include "platform/engine/Object.h"
#include "production/ILocationsState.h"
#include "production/IProductionController.h"
#include "production/IProductionControllersContainer.h"
#include "production/ProductionMaster.h"
#include "production/Views/ViewAssets.h"
#include "progression/Boosters/BoosterController.h"
#include "progression/Boosters/BoosterRewardCollector.h"
#include "progression/Boosters/BoosterRewardViewConfigurator.h"
#include "core/TextLib.h"
#include "world/Rewards/Views/RewardViewConfiguratorsContainer.h"
#include "progression/Boosters/IBoosterScreens.h"
#include "world/Rewards/RewardCollectorsContainer.h"

namespace booster_controller_tests_file {

using namespace progression_tests;

class NotificationSwitch final : public INotificationSwitch {
public:
    // Read on each call, so a test can flip it while the controller is running.
    bool on = true;
    bool NeedSendNotification() const override { return on; }
};


// The icon follows from the value, so x4 gives "booster_x4", which the reward view test relies on.
// The default price of 10 turns up in the expected analytics texts and activation events.
BoosterConfigPtr Booster(int id, BoosterValue value, float time, float price = 10, BoosterAwesomeness rank = BoosterAwesomeness::Poor) {
    auto config = std::make_shared<BoosterConfig>();
    config->id = id;
    config->value = value;
    config->time = time;
    config->icon = "booster_" + ToString(value);
    config->price = price;
    config->awesome = rank;
    return config;
}

// Every line group of a location produces the same, so a location's slowest line is its value.
class FlatLines final : public IProductionController, public IProductionControllersContainer {
public:
    // Output per location; a location that is not listed produces 0.
    std::map<LocationKey, long> productivity;
    engine::Event<int, int> upgraded;
    // The object is container and controller in one, so whichever group is asked for answers with
    // the same productivity.
    IProductionController* GetProductionController(ProductionGroup) override { return this; }
    engine::Event<int, int>& OnUpgraded() override { return upgraded; }
    ProductionGroup Group() const override { return ProductionGroup::Mine; }
    Worker* GetWorker(int) override { return nullptr; }
    Utility::Datas::BigIntegerWrapper GetProductivity(const LocationKey& location) override {
        auto it = productivity.find(location);
        return Utility::Datas::BigIntegerWrapper(it == productivity.end() ? 0L : it->second);
    }
    LineUpgradeButton* GetUpgradeButton(int) override { return nullptr; }
    Utility::UIElements::CustomEventTrigger* GetProductionTrigger(int) override { return nullptr; }
    int GetLevelAtLine(int) override { return 0; }
    int GetMaxLevel(int) override { return 0; }
    Utility::Datas::BigIntegerWrapper GetValueAtLine(int) override { return {}; }
    std::vector<EffectAtLine> GetAllEffects() override { return {}; }
};

class FakeLocations final : public ILocationsState {
public:
    // Both fields are set straight from the test and read on each call, so the current location
    // can change between activations without a new start.
    LocationKey current;
    std::vector<LocationKey> opened;
    LocationKey CurrentKey() const override { return current; }
    std::optional<std::vector<LocationKey>> OpenedLocationKeys() const override { return opened; }
};

// Records the HUD row's calls in order as text, with the booster id, so a test can compare a whole
// sequence such as "Return 1", "Spawn 4".
class FakeRoot final : public IBoostRoot {
public:
    void Init() override { calls.push_back("Init"); }
    void SpawnBoost(const BoosterConfigPtr& config) override { calls.push_back("Spawn " + std::to_string(config->id)); }
    void ReturnInPoolBoost(const BoosterData& data) override { calls.push_back("Return " + std::to_string(data.id)); }
    engine::Event<>& OnClick() override { return click; }
    std::vector<std::string> calls;
    engine::Event<> click;
};

class BoosterControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Localization::LocalizeMain::Install();
        m_Provided.push_back(Hollin::Beans::Provide<services::IAnalyticEvents>(&m_Analytics));
        m_Fakes.Add<IBoostRoot>(m_Root);
        m_Fakes.Add<INotificationSwitch>(m_Switch);
        m_Config = std::make_shared<BigBoosterConfig>();
        // Ids 1 to 4 multiply income, 5 pays cash at once, and 6 is of a kind the controller
        // refuses to activate. The durations differ so that timers end one after another.
        m_Config->configs = {Booster(1, BoosterValue::x2, 1800),          Booster(2, BoosterValue::x4, 3600),
                             Booster(3, BoosterValue::x10, 600),          Booster(4, BoosterValue::x2, 7200),
                             Booster(5, BoosterValue::InstantCash, 600),  Booster(6, BoosterValue::AdsBonus, 60)};
        auto super = std::make_shared<SuperBoosterConfig>();
        super->id = 1;
        // The weights are 3, 0 and 1. The group without weight holds booster 4 and stands between
        // the other two, so a draw that slips over a group's border would show up as a 4.
        SuperBoosterConfig::ChanceGroup common, rare, never;
        common.weight = 3;
        common.boosters = {m_Config->configs[0], m_Config->configs[1]};
        rare.weight = 1;
        rare.boosters = {m_Config->configs[2]};
        never.weight = 0;
        never.boosters = {m_Config->configs[3]};
        super->groups = {common, never, rare};
        m_Config->super_booster_configs = {super};
    }
    void TearDown() override {
        // Ends the provided analytics before the base class takes the engine down.
        m_Provided.clear();
        // The localizer is static and would carry a test's function into the next test.
        TextLocalizer::Set({});
        EngineTest::TearDown();
    }

    // The start-up as the game scene runs it, from a stored record or from none.
    BoosterController* Start(std::unique_ptr<Data> stored = nullptr) {
        // m_Object holds just the latest controller's object, so a test that starts again destroys
        // the former one first, through Quit or by hand.
        m_Object = engine::GameObject::Create("BoosterController");
        auto* controller = m_Object->AddComponent<BoosterController>();
        controller->big_config = m_Config;
        // Its fields filled as the game scene's boot fills them.
        m_Context = Wire({controller});
        // The order matters: the config and the wired fields are there before the first step, and
        // the record is loaded before Initing and PostInit work with it. A null record stands for
        // a new game.
        controller->PreInit();
        controller->Load(std::move(stored));
        controller->Initing();
        controller->PostInit();
        return controller;
    }
    // The game closes: the record is written, the scene goes.
    std::unique_ptr<Data> Quit(BoosterController* controller) {
        // The record is written and read back while the controller still exists, so what the next
        // Start gets has been through the stored form and is not the live object.
        auto stored = RoundTrip(m_DataDir, *controller->GetSave());
        engine::Object::Destroy(m_Object);
        // Lets frames run so that the destroyed object is gone before a new controller starts.
        Frames();
        return stored;
    }
    // The id must be in the table, as the description is used without a check.
    int Count(BoosterController* c, int id) { return c->GetDescription(id)->Count(); }
    std::vector<std::string> Events() {
        std::vector<std::string> names;
        // Joins the event's name with its first parameter only, which must exist and be a string.
        for (const auto& sent : m_Analytics.sent) names.push_back(sent.name + " " + sent.parameters.begin().value().get<std::string>());
        return names;
    }

    // The fakes are declared before m_Fakes and m_Provided, which are handed references to them.
    // Members are destroyed in reverse order, so the fakes outlive both.
    FakeAnalytics m_Analytics;
    FakeRoot m_Root;
    NotificationSwitch m_Switch;
    testing_support::FakeBeans m_Fakes;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
    std::vector<engine::Subscription> m_Provided;
    std::shared_ptr<BigBoosterConfig> m_Config;
    engine::GameObject* m_Object = nullptr;
};

TEST_F(BoosterControllerTest, ADoublerDoublesIncomeForItsTimeThenIncomeFallsBack) {
    shaft_tests::FakeWallet wallet;
    production_tests::IncomeNeighbours neighbours;
    testing_support::FakeBeans fakes;
    fakes.Add<ISoftCurrencyController>(wallet);
    neighbours.GiveAllBut<IBoosterController>(fakes);
    BoosterController* boosters = Start();
    auto* production = Make<ProductionMaster>("ProductionMaster");
    auto context = Wire({boosters, neighbours.HardPrices(), production});
    production->PreInit();
    production->Init();
    int incomeChanges = 0;
    // Subscribed after Init, so only the changes made by the booster are counted: one at its
    // start, one at its end.
    auto counted = production->OnIncomePerSecChanged.Subscribe([&] { ++incomeChanges; });
    std::vector<std::pair<float, float>> strip;
    auto shown = boosters->OnEffectChangeWithTime().Subscribe([&](float effect, float left) { strip.emplace_back(effect, left); });

    // This purchase is the first event in the list checked at the end, ahead of the activation.
    boosters->AddBoost(1, 1, true);
    ASSERT_TRUE(boosters->ActivateBooster(1));
    EXPECT_EQ(Count(boosters, 1), 0);
    EXPECT_FLOAT_EQ(boosters->Effect(), 2);
    EXPECT_DOUBLE_EQ(production->GetLocationTempBonuses(LocationKey{Island::Island1, Location::Location1}), 2.0);
    EXPECT_EQ(incomeChanges, 1);
    // The start is announced once, with the multiplier and the whole 1800 s still to run.
    EXPECT_EQ(strip, (std::vector<std::pair<float, float>>{{2.f, 1800.f}}));
    EXPECT_EQ(m_Root.calls, (std::vector<std::string>{"Init", "Spawn 1"}));

    // Runs in one-second steps to a second before the end. The next two seconds cross it, so both
    // sides of the border are checked.
    Seconds(1799, 1.0);
    EXPECT_FLOAT_EQ(boosters->Effect(), 2);
    EXPECT_NEAR(boosters->GetDescription(1)->data->TimeLeft(), 1, 0.01);
    Seconds(2, 1.0);
    EXPECT_FLOAT_EQ(boosters->Effect(), 1);
    EXPECT_DOUBLE_EQ(production->GetLocationTempBonuses(LocationKey{Island::Island1, Location::Location1}), 1.0);
    EXPECT_EQ(incomeChanges, 2);
    // The end is announced as well, with the neutral multiplier 1 and no time left.
    EXPECT_EQ(strip.back(), (std::pair<float, float>{1.f, 0.f}));
    EXPECT_EQ(m_Root.calls.back(), "Return 1");
    // The texts are built from the config: 1800 s is written as 30m, and the price is the default
    // 10.
    EXPECT_EQ(Events(), (std::vector<std::string>{"BoostersPurchaseBooster x2_Duration:30m_Price:10", "BoostersActivateBooster x2_Duration:30m_Price:10"}));
}

TEST_F(BoosterControllerTest, RunningBoostersCombineByAddingTheirValues) {
    BoosterController* boosters = Start();
    for (int id : {1, 2, 3, 4}) boosters->AddBoost(id, 1, false);
    std::vector<float> effects;
    auto recorded = boosters->OnEffectChange().Subscribe([&](float effect) { effects.push_back(effect); });
    boosters->ActivateBooster(1);  // x2, 1800 s
    boosters->ActivateBooster(2);  // x4, 3600 s
    // The values are added, not multiplied: 2 + 4 = 6, then 16 with the x10.
    EXPECT_FLOAT_EQ(boosters->Effect(), 6);
    boosters->ActivateBooster(3);  // x10, 600 s
    EXPECT_FLOAT_EQ(boosters->Effect(), 16);
    // The x10 has run out after 600 s, which leaves 16 - 10 = 6.
    Seconds(601, 1.0);
    EXPECT_FLOAT_EQ(boosters->Effect(), 6);
    // 1801 s have passed, so the x2 is over too and only the x4 is left.
    Seconds(1200, 1.0);
    EXPECT_FLOAT_EQ(boosters->Effect(), 4);
    // Two boosters of the same value: each end takes its own share away.
    boosters->ActivateBooster(4);  // x2, 7200 s
    EXPECT_FLOAT_EQ(boosters->Effect(), 6);
    // At 3601 s the x4 has ended and booster 4 alone gives 2.
    Seconds(1800, 1.0);
    EXPECT_FLOAT_EQ(boosters->Effect(), 2);
    // Booster 4 started at 1801 s; 1800 + 5400 uses up its 7200 s exactly. With none running the
    // multiplier is 1, not 0.
    Seconds(5400, 1.0);
    EXPECT_FLOAT_EQ(boosters->Effect(), 1);
    // One entry for each of the four starts and four ends, so a change announced twice or left out
    // fails here.
    EXPECT_EQ(effects, (std::vector<float>{2, 6, 16, 6, 4, 6, 2, 1}));
}

TEST_F(BoosterControllerTest, TheHudRowKeepsAValuesIconWhileAnotherBoosterOfThatValueRuns) {
    BoosterController* boosters = Start();
    for (int id : {1, 2, 4}) boosters->AddBoost(id, 1, false);
    boosters->ActivateBooster(1);  // x2, 1800 s
    boosters->ActivateBooster(4);  // x2, 7200 s
    boosters->ActivateBooster(2);  // x4, 3600 s
    // Drops the calls of the three activations so that the next check sees only what the expiry
    // causes.
    m_Root.calls.clear();
    Seconds(1801, 1.0);
    // The first doubler's icon goes back to the pool and the second one's takes its place; the
    // x4 of another value is left as it is.
    EXPECT_EQ(m_Root.calls, (std::vector<std::string>{"Return 1", "Spawn 4"}));
    m_Root.calls.clear();
    Seconds(1800, 1.0);
    // No other x4 is running, so its icon goes back and nothing replaces it.
    EXPECT_EQ(m_Root.calls, (std::vector<std::string>{"Return 2"}));
    EXPECT_FLOAT_EQ(boosters->Effect(), 2);
}

TEST_F(BoosterControllerTest, UsingARunningBoosterAgainExtendsItByItsWholeDuration) {
    BoosterController* boosters = Start();
    boosters->AddBoost(2, 2, false);
    std::vector<float> effects;
    auto recorded = boosters->OnEffectChange().Subscribe([&](float effect) { effects.push_back(effect); });
    boosters->ActivateBooster(2);
    Seconds(600, 1.0);
    boosters->ActivateBooster(2);
    EXPECT_EQ(Count(boosters, 2), 0);
    // 3600 - 600 = 3000 s were left, and the second use adds the full 3600 s: 6600.
    EXPECT_NEAR(boosters->GetDescription(2)->data->TimeLeft(), 6600, 0.01);
    EXPECT_FLOAT_EQ(boosters->Effect(), 4);
    // The second use is announced too, yet the multiplier stays at 4: the same booster gets longer
    // and does not add its value again.
    EXPECT_EQ(effects, (std::vector<float>{4, 4}));
    Seconds(6599, 1.0);
    EXPECT_FLOAT_EQ(boosters->Effect(), 4);
    Seconds(2, 1.0);
    EXPECT_FLOAT_EQ(boosters->Effect(), 1);
}

TEST_F(BoosterControllerTest, InstantCashPaysTheIncomeOfItsTimeIntoTheCurrentIslandOnly) {
    using Utility::Datas::BigIntegerWrapper;
    // Two locations on the first island, one on the second and two on the event island, so that
    // paying one location, an island or everything gives different sums.
    const LocationKey here{Island::Island1, Location::Location1}, next{Island::Island1, Location::Location2},
        away{Island::Island2, Location::Location1}, event{Island::EventLocation, Location::Location1},
        eventNext{Island::EventLocation, Location::Location2};
    FlatLines lines;
    // Income per second is a tenth of the slowest line.
    lines.productivity = {{here, 100}, {next, 50}, {away, 1000}, {event, 70}, {eventNext, 30}};
    FakeLocations locations;
    locations.opened = {here, next, away, event, eventNext};
    shaft_tests::FakeWallet wallet;
    production_tests::IncomeNeighbours neighbours;
    testing_support::FakeBeans fakes;
    fakes.Add<IProductionControllersContainer>(lines);
    fakes.Add<ILocationsState>(locations);
    fakes.Add<ISoftCurrencyController>(wallet);
    neighbours.GiveAllBut<IProductionControllersContainer, IBoosterController>(fakes);
    BoosterController* boosters = Start();
    auto* production = Make<ProductionMaster>("ProductionMaster");
    auto context = Wire({boosters, neighbours.HardPrices(), production});
    production->PreInit();
    production->Init();
    std::vector<float> prices;
    auto used = boosters->OnBoosterActivate.Subscribe([&](float price) { prices.push_back(price); });

    struct Case {
        LocationKey current;
        long paid;  // 600 s of booster 5
    };
    // On an island every opened location of it pays; on the event island only the mine there.
    const Case cases[] = {{here, (100 + 50) * 60}, {next, (100 + 50) * 60}, {away, 1000 * 60}, {event, 70 * 60}};
    // For example, both locations of the first island pay (100 + 50) * 60 = 9000 whichever of them
    // is current, while the event location pays 70 * 60 = 4200 without its neighbour's 30.
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.current.island) + "/" + ToString(c.current.location));
        locations.current = c.current;
        // Emptied for each case, so exactly one credit must come from this activation.
        wallet.credited.clear();
        boosters->AddBoost(5, 1, false);
        ASSERT_TRUE(boosters->ActivateBooster(5));
        ASSERT_EQ(wallet.credited.size(), 1u);
        EXPECT_EQ(wallet.credited[0].first, BigIntegerWrapper(c.paid));
        // The credit names the island it is meant for, which must be the current one.
        EXPECT_EQ(wallet.credited[0].second, c.current.island);
        EXPECT_EQ(Count(boosters, 5), 0);
        // Paid at once: no timer runs and the multiplier stays as it was.
        EXPECT_FLOAT_EQ(boosters->Effect(), 1);
        EXPECT_FALSE(boosters->GetDescription(5)->data->IsActive());
    }
    // Instant cash raises the activation event like a timed booster, once per use and with the
    // config's price.
    EXPECT_EQ(prices, (std::vector<float>(4, 10)));
    // No icon is spawned for instant cash, since it has no running time to show.
    EXPECT_EQ(m_Root.calls, (std::vector<std::string>{"Init"}));
    EXPECT_EQ(Events().back(), "BoostersActivateInstantCoins InstantCash_Duration:10m_Price:10");

    // A running doubler doubles what instant cash pays.
    locations.current = here;
    wallet.credited.clear();
    boosters->AddBoost(1, 1, false);
    boosters->AddBoost(5, 1, false);
    ASSERT_TRUE(boosters->ActivateBooster(1));
    ASSERT_TRUE(boosters->ActivateBooster(5));
    ASSERT_EQ(wallet.credited.size(), 1u);
    // The income paid out already contains the multiplier: 2 * 150 * 60 = 18000.
    EXPECT_EQ(wallet.credited[0].first, BigIntegerWrapper(2 * (100 + 50) * 60));
    EXPECT_FLOAT_EQ(boosters->Effect(), 2);
}

TEST_F(BoosterControllerTest, ABoosterThatCannotStartStaysInTheStock) {
    BoosterController* boosters = Start();
    // None owned: nothing runs and the stock does not go below zero.
    EXPECT_FALSE(boosters->ActivateBooster(1));
    EXPECT_EQ(Count(boosters, 1), 0);
    EXPECT_FLOAT_EQ(boosters->Effect(), 1);
    // A kind the game cannot use is refused and given back.
    int used = 0;
    // Watches the refused uses below; a refused booster must not be announced as used.
    auto counted = boosters->OnBoosterActivate.Subscribe([&](float) { ++used; });
    boosters->AddBoost(6, 1, false);
    EXPECT_FALSE(boosters->ActivateBooster(6));
    // The count is back at 1 after the refusal, so a failed use costs the player nothing.
    EXPECT_EQ(Count(boosters, 6), 1);
    EXPECT_TRUE(m_Log.Contains("BoosterDescription IsBoost = False, IsInstantCash = False"));
    // Instant cash with no wallet to pay into waits in the stock too.
    boosters->AddBoost(5, 1, false);
    // This test wires no wallet, so the payment cannot be made and the booster is kept.
    EXPECT_FALSE(boosters->ActivateBooster(5));
    EXPECT_EQ(Count(boosters, 5), 1);
    EXPECT_EQ(used, 0);
    // No super booster owned: nothing is opened or drawn.
    EXPECT_EQ(boosters->ActivateSuperBooster(1), nullptr);
    EXPECT_EQ(boosters->GetSuperBoosterCount(1), 0);
}

TEST_F(BoosterControllerTest, RewardsOfSeveralBoostersGrantThemAll) {
    BoosterController* boosters = Start();
    // The random source is shared by the whole process; the seed makes the draws repeat from run
    // to run.
    RandomSource::Shared().Seed(7);
    std::vector<std::string> icons;
    auto shown = boosters->BoostActivated.Subscribe([&](const std::string& icon) { icons.push_back(icon); });
    // The reward's id names the super booster and 3 is the amount. The super boosters are opened
    // at once, so their own count is 0 afterwards.
    boosters->AddReward(RewardRef(RewardType::SuperBoost, 1), 3, true);
    // Three super boosters: three opened, three drawn boosters in the stock, none running.
    EXPECT_EQ(boosters->GetSuperBoosterCount(1), 0);
    // Which boosters come out depends on the draw, so only their sum is checked.
    EXPECT_EQ(Count(boosters, 1) + Count(boosters, 2) + Count(boosters, 3), 3);
    EXPECT_EQ(Count(boosters, 4), 0);  // its group weighs nothing
    // One announcement for each opened super booster, not one for the whole reward.
    EXPECT_EQ(icons.size(), 3u);
    EXPECT_FLOAT_EQ(boosters->Effect(), 1);

    boosters->AddReward(RewardRef(RewardType::Boost, 2), 2, false);
    // A soft money reward carries a booster id here too: 5 is the instant cash booster, which
    // lands in the stock, as checked further down, instead of being paid out.
    boosters->AddReward(RewardRef(RewardType::MoneySoft, 5), 1, false);
    auto* rewards = Make<RewardCollectorsContainer>("Rewards");
    // The collector sits on the container's own object, and both are wired together before a
    // reward is collected.
    auto* collector = rewards->GetGameObject()->AddComponent<BoosterRewardCollector>();
    auto context = Wire({rewards, collector});
    const int before = Count(boosters, 4);
    EXPECT_TRUE(rewards->CollectReward(BoosterReward(4, 3)));
    EXPECT_EQ(Count(boosters, 4), before + 3);
    // The table has no booster 99, so the reward is reported as not collected.
    EXPECT_FALSE(rewards->CollectReward(BoosterReward(99, 1)));
    EXPECT_EQ(Count(boosters, 5), 1);
    // A chest is a kind of reward the controller does not handle; it throws and does not ignore it
    // silently.
    EXPECT_THROW(boosters->AddReward(RewardRef(RewardType::Chest, 1), 1, false), std::invalid_argument);
}

TEST_F(BoosterControllerTest, BoosterRewardsShowTheBoostersPictureWhatItGivesAndForHowLong) {
    Start();
    // The templates take their values by position: {0} is the multiplier or the time of instant
    // cash, {1} the booster's duration. Other keys come back unchanged.
    TextLocalizer::Set([](const std::string& key) { return key == "reward/booster" ? "{0} for {1}" : key == "reward/instant_coin" ? "coins of {0}" : key; });
    auto* views = Make<RewardViewConfiguratorsContainer>("Views");
    auto* configurator = views->GetGameObject()->AddComponent<BoosterRewardViewConfigurator>();
    auto context = Wire({views, configurator});
    views->Initing();
    struct Case {
        int id, amount;
        std::string icon, description, time;
    };
    // Instant cash words its time in the hours format inside the description, but its separate
    // time field uses the days format like the other boosters.
    const Case cases[] = {
        {2, 3, "booster_x4", "x4 for " + TextLib::ToDaysTime(3600), TextLib::ToDaysTime(3600)},
        {5, 1, "booster_InstantCash", "coins of " + TextLib::ToHoursTime(600), TextLib::ToDaysTime(600)},
        // A booster the table lacks: its number and kind, no picture or text.
        {99, 2, "", "", ""},
    };
    for (const Case& c : cases) {
        auto view = views->Configure(BoosterReward(c.id, c.amount));
        // A view is returned even for the unknown booster, so the amount and the id can still be
        // shown.
        ASSERT_TRUE(view) << c.id;
        EXPECT_EQ(view->RewardIcon(), c.icon) << c.id;
        EXPECT_EQ(view->Amount(), c.amount) << c.id;
        EXPECT_EQ(view->Description(), c.description) << c.id;
        // The time is optional; a missing one counts as empty text here.
        EXPECT_EQ(view->Time().value_or(""), c.time) << c.id;
        EXPECT_EQ(view->RewardType(), "booster");
        EXPECT_EQ(view->RewardSubType(), std::to_string(c.id));
    }
    // This is the whole error log, so the two known boosters must not log anything.
    EXPECT_EQ(m_Log.Errors(), (std::vector<std::string>{"Rewards >> does not found booster config 99"}));
}

TEST_F(BoosterControllerTest, ASeededSourceOpensSuperBoostersTheSameWay) {
    const auto draws = [this](std::uint32_t seed) {
        BoosterController* boosters = Start();
        // Seeded after the start-up, so random numbers used while starting cannot shift the
        // sequence.
        RandomSource::Shared().Seed(seed);
        // As many as the loop opens: without stock ActivateSuperBooster returns null, and the loop
        // uses the result unchecked.
        boosters->AddSuperBooster(1, 12);
        std::vector<int> ids;
        for (int i = 0; i < 12; ++i) ids.push_back(boosters->ActivateSuperBooster(1)->ID());
        engine::Object::Destroy(m_Object);
        Frames();
        return ids;
    };
    const std::vector<int> recorded = draws(2026);
    EXPECT_EQ(recorded, draws(2026));
    // Pins the sequence itself. A change to the random source, to the way a draw is made or to the
    // order and weights of the groups gives other ids.
    EXPECT_EQ(recorded, (std::vector<int>{1, 1, 3, 1, 2, 3, 1, 3, 2, 3, 1, 2}));
    EXPECT_EQ(std::count(recorded.begin(), recorded.end(), 4), 0);
}

TEST_F(BoosterControllerTest, TheDailyPoolTakesTwoPricedBoostersOfEachRankThenOneInstant) {
    using R = BoosterAwesomeness;
    // Rank Poor has three priced multipliers to choose from, Normal and Awesome have two each, and
    // each rank has one instant cash booster. Boosters 8 and 105 cost 0 and must stay out of a
    // drawn pool.
    m_Config->configs = {Booster(1, BoosterValue::x2, 60, 5, R::Poor),        Booster(2, BoosterValue::x2, 60, 5, R::Poor),
                         Booster(3, BoosterValue::x4, 60, 5, R::Poor),        Booster(4, BoosterValue::x5, 60, 5, R::Normal),
                         Booster(5, BoosterValue::x10, 60, 5, R::Normal),     Booster(6, BoosterValue::x20, 60, 5, R::Awesome),
                         Booster(7, BoosterValue::x50, 60, 5, R::Awesome),    Booster(8, BoosterValue::x100, 60, 0, R::Awesome),
                         Booster(9, BoosterValue::InstantCash, 60, 5, R::Poor), Booster(10, BoosterValue::InstantCash, 60, 5, R::Normal),
                         Booster(11, BoosterValue::InstantCash, 60, 5, R::Awesome), Booster(105, BoosterValue::x2, 60, 0, R::Poor)};
    // The super booster from SetUp still refers to boosters of the replaced table.
    m_Config->super_booster_configs.clear();
    BoosterController* boosters = Start();
    std::vector<int> pool;
    for (const auto& config : boosters->DailyPool()) pool.push_back(config->id);
    // Two multipliers for each of three ranks and three instant ones: 3 * 2 + 3 = 9.
    ASSERT_EQ(pool.size(), 9u);
    // Two of the boosters 1 to 3, in either order, but not the same one twice; 105 would break the
    // limit of 3.
    EXPECT_NE(pool[0], pool[1]);
    EXPECT_LE(std::max(pool[0], pool[1]), 3);
    // With just two candidates in the rank both are taken, and only their order is open.
    EXPECT_EQ(std::set<int>(pool.begin() + 2, pool.begin() + 4), (std::set<int>{4, 5}));
    EXPECT_EQ(std::set<int>(pool.begin() + 4, pool.begin() + 6), (std::set<int>{6, 7}));  // 8 has no price
    EXPECT_EQ(std::vector<int>(pool.begin() + 6, pool.end()), (std::vector<int>{9, 10, 11}));
    EXPECT_TRUE(boosters->GetDescription(pool[0])->CanBuy());
    EXPECT_FALSE(boosters->GetDescription(8)->CanBuy());

    // Later the same day the pool comes back as it was; a saved id the game lost is found a
    // hundred further on.
    auto stored = Quit(boosters);
    // Two entries instead of nine, so a pool drawn anew could not be mistaken for the saved one.
    static_cast<GeneralBoosterData&>(*stored).SetDailyPool(std::vector<int>{pool[0], 5});
    m_Clock->Advance(60);
    boosters = Start(std::move(stored));
    std::vector<int> again;
    for (const auto& config : boosters->DailyPool()) again.push_back(config->id);
    EXPECT_EQ(again, (std::vector<int>{pool[0], 5}));
    auto moved = Quit(boosters);
    auto& record = static_cast<GeneralBoosterData&>(*moved);
    record.SetDailyPool(std::vector<int>{12});
    // Index 4 holds booster 5. The table is changed between Quit and Start, so the next start
    // meets a saved id it no longer has.
    m_Config->configs.erase(m_Config->configs.begin() + 4);  // no booster 5 any more
    record.SetDailyPool(std::vector<int>{5});
    boosters = Start(std::move(moved));
    ASSERT_EQ(boosters->DailyPool().size(), 1u);
    // 5 + 100 = 105. It comes back although its price is 0, so the price counts when a pool is
    // drawn and not when a saved one is restored.
    EXPECT_EQ(boosters->DailyPool()[0]->id, 105);

    // The next day draws a new one; a rank short of boosters gives what it has.
    auto yesterday = Quit(boosters);
    m_Clock->Advance(24 * 3600);
    boosters = Start(std::move(yesterday));
    // Without booster 5 rank Normal has a single multiplier left, so the pool has 9 - 1 = 8
    // entries.
    EXPECT_EQ(boosters->DailyPool().size(), 8u);
}

TEST_F(BoosterControllerTest, StockAndTimersSurviveARestartAfterAnHourAway) {
    BoosterController* boosters = Start();
    boosters->AddBoost(1, 2, false);  // x2, 30 min
    boosters->AddBoost(2, 1, false);  // x4, 60 min
    boosters->AddSuperBooster(1, 2);
    boosters->ActivateBooster(1);
    boosters->ActivateBooster(2);
    Seconds(600, 1.0);
    auto stored = Quit(boosters);

    // 600 s were played and 2940 s pass while away, 3540 s in all: the x4 has 60 s left and the x2
    // ended 1740 s ago.
    m_Clock->Advance(3600 - 600 - 60);  // back with the x4 a minute from its end
    // The first session's calls are dropped, so the list below belongs to the restart.
    m_Root.calls.clear();
    boosters = Start(std::move(stored));
    EXPECT_EQ(Count(boosters, 1), 1);
    EXPECT_EQ(Count(boosters, 2), 0);
    EXPECT_EQ(boosters->GetSuperBoosterCount(1), 2);
    // The doubler ran out while away and is over; the x4 goes on for its last minute.
    EXPECT_FLOAT_EQ(boosters->Effect(), 4);
    // Only the booster still running gets its icon back; the one that ended while away is not
    // spawned and returned.
    EXPECT_EQ(m_Root.calls, (std::vector<std::string>{"Init", "Spawn 2"}));
    auto pushes = boosters->GetPushes();
    ASSERT_TRUE(pushes);
    // One notification, dated at the end of the x4. The doubler that is already over adds none.
    ASSERT_EQ(pushes->size(), 1u);
    EXPECT_NEAR(SpanToSeconds(pushes->front().date - DeviceClock::Now()), 60, 0.5);
    // Notifications switched off in the settings: the running booster announces nothing.
    m_Switch.on = false;
    EXPECT_FALSE(boosters->GetPushes());
    m_Switch.on = true;
    EXPECT_TRUE(boosters->GetPushes());
    // Over the last 3000 s the x4 ran throughout and the doubler for its last 1260 s.
    const double mean = boosters->GetBonusForTimeRegion(DeviceClock::Now() - SecondsToSpan(3000), 3000);
    // The span begins 540 s after the boosters started and the doubler ended at 1800 s, so it
    // covers 1260 s of the span. Each booster adds its value less one, weighted by its share of
    // the time: 1 + 3 + 0.42 = 4.42.
    EXPECT_NEAR(mean, 1 + 3 + 1260.0 / 3000, 0.01);
    Seconds(61, 1.0);
    EXPECT_FLOAT_EQ(boosters->Effect(), 1);
    EXPECT_FALSE(boosters->GetPushes());
    // The timers stay in the record after they ran out.
    EXPECT_TRUE(boosters->GetDescription(1)->data->timer);
}

TEST_F(BoosterControllerTest, TheMeanMultiplierOverASpanCountsOnlyTheOverlap) {
    BoosterController* boosters = Start();
    boosters->AddBoost(3, 1, false);  // x10 for 600 s
    boosters->ActivateBooster(3);
    const DateTime now = DeviceClock::Now();
    // The span reaches from 600 s before the start to the booster's end, so half of it is covered:
    // 1 + 0.5 * 9 = 5.5.
    EXPECT_NEAR(boosters->GetBonusForTimeRegion(now - SecondsToSpan(600), 1200), 1 + 0.5 * 9, 1e-6);
    // A span of no length gives 1, here at the booster's end and below in the middle of its run;
    // dividing by the length would have no result.
    EXPECT_NEAR(boosters->GetBonusForTimeRegion(now + SecondsToSpan(600), 0), 1, 1e-6);
    // Begins 100 s after the booster's end, so nothing overlaps.
    EXPECT_NEAR(boosters->GetBonusForTimeRegion(now + SecondsToSpan(700), 100), 1, 1e-6);
    EXPECT_NEAR(boosters->GetBonusForTimeRegion(now + SecondsToSpan(300), 0), 1, 1e-6);
}

TEST_F(BoosterControllerTest, TheShippedBoostersReadAndFeedTheDailyPool) {
    auto shipped = ViewAssets::Load<BigBoosterConfig>(BigBoosterConfig::DefaultPath);
    ASSERT_TRUE(shipped);
    // The cast only fits the type of the fixture's field; the loaded table must not be edited
    // through it.
    m_Config = std::const_pointer_cast<BigBoosterConfig>(shipped);
    BoosterController* boosters = Start();
    // A full pool, so the shipped table has enough priced boosters in each rank.
    EXPECT_EQ(boosters->DailyPool().size(), 9u);
    EXPECT_TRUE(boosters->CheckBoosterOfType(BoosterValue::x50));
    EXPECT_FALSE(boosters->CheckBoosterOfType(BoosterValue::x2500));
    // An unknown id gives null from this lookup, so callers have to check it.
    EXPECT_EQ(boosters->GetConfigByID(404), nullptr);
    // A super booster without boosters would have nothing to draw.
    for (const auto& super : shipped->SuperConfigs()) EXPECT_FALSE(super->AllConfigs().empty());
}

TEST(BigBoosterConfigTest, ABrokenAssetIsRefusedNamingTheEntry) {
    struct Case {
        const char* json;
        // A part of the error text that must appear, so the wording around it may change.
        const char* message;
    };
    // Each entry breaks one rule: an unknown value, a repeated id, a negative time, a group naming
    // a booster that is not in the table, and weights whose sum is 0, which leaves nothing to draw
    // by. Faults in a field are expected with their path, such as configs[0].time.
    const Case cases[] = {
        {R"({"configs": [{"id": 1, "value": "x3", "time": 1, "icon": "a"}]})", "configs[0].value"},
        {R"({"configs": [{"id": 1, "value": "x2", "time": 1, "icon": "a"}, {"id": 1, "value": "x4", "time": 1, "icon": "b"}]})", "listed twice"},
        {R"({"configs": [{"id": 1, "value": "x2", "time": -5, "icon": "a"}]})", "configs[0].time"},
        {R"({"configs": [{"id": 1, "value": "x2", "time": 1, "icon": "a"}], "super_booster_configs": [{"id": 1, "icon": "s", "groups": [{"weight": 1, "boosters": [2]}]}]})",
         "no booster with id 2"},
        {R"({"configs": [{"id": 1, "value": "x2", "time": 1, "icon": "a"}], "super_booster_configs": [{"id": 1, "icon": "s", "groups": [{"weight": 0, "boosters": [1]}]}]})",
         "add up to nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            BigBoosterConfig::FromJson(nlohmann::json::parse(c.json), "BigBoosterConfig");
            // Reached only if the broken table was read without an exception.
            ADD_FAILURE() << "accepted";
        } catch (const AssetError& error) {
            // Only AssetError is caught, so an exception of another type fails the test as well.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
