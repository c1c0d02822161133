// The free chests on the game clock: views a day, the wait after a view, the refill at
// midnight, the placements, and the hard-currency buy that opens a chest.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "QuietNeighbours.h"
#include "EngineFixture.h"
#include "FakeBeans.h"
#include "core/Hollin/ApplicationContext.h"
#include "core/Hollin/Beans.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "core/Timer/TimeMaster.h"
#include "platform/engine/GameObject.h"
#include "platform/services/IRewardedAds.h"
#include "shop/ChestsShopModule.h"
#include "world/Currency/HardCurrencyController.h"

namespace chests_shop_module_tests_file {

using Utils::Timer::TimeMaster;

// A chest card that records the state it was put in and presses its button on request.
class FakeChestCard final : public engine::Component, public IChestCard {
public:
    CheastConfig config;
    std::function<void()> action;
    bool free = false;
    ChestAdsSettings settings;

    const CheastConfig& Config() const override { return config; }
    void SetBuyableState(std::function<void()> buy, const ChestAdsSettings& s) override {
        action = std::move(buy);
        free = false;
        settings = s;
    }
    void SetAdsState(std::function<void()> f, const ChestAdsSettings& s) override {
        action = std::move(f);
        free = true;
        settings = s;
    }
    std::string Look() const {
        if (free) return "free " + std::to_string(settings.CurrentCountView()) + "/" + std::to_string(settings.MaxCountView());
        if (settings.IsEnable() && settings.TimeToRestore() > 0) return "wait " + std::to_string(settings.TimeToRestore());
        return "buy";
    }
};

// Videos that end at once as the test says.
class FakeAds final : public services::IRewardedAds {
public:
    bool IsRewardedReady(const std::string&) const override { return true; }
    void ShowRewarded(const std::string& placement, Callback callback) override {
        placements.push_back(placement);
        callback(rewarded);
    }
    bool rewarded = true;
    std::vector<std::string> placements;
};

// No tables: the module runs on the table and the switch the test sets.
using testing_support::NoConfigs;

class ChestsShopModuleTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Fakes.Add<services::IRewardedAds>(ads);
        m_Fakes.Add<Common::ConfigsProviding::IConfigsProvider>(configs);
        auto table = std::make_shared<ChestsAdsConfig>();
        table->m_ChestAdsConfigs = {{0, 3, 600}, {1, 1, 60}, {2, 0, 60}};
        module = engine::GameObject::Create("ChestsShopModule")->AddComponent<ChestsShopModule>();
        module->SetConfig(table);
        module->SetEnableAds(true);
        module->SetOpener([this](const CheastConfig& chest) {
            if (!openable) return std::optional<std::vector<CardProgressResult>>();
            opened.push_back(chest.id);
            return std::optional<std::vector<CardProgressResult>>(std::vector<CardProgressResult>{});
        });
        for (auto [id, rarity] : {std::pair{0, RarityObject::Common}, {1, RarityObject::Rare}, {2, RarityObject::Zedo}, {3, RarityObject::Legendary}}) {
            auto* card = engine::GameObject::Create("Card")->AddComponent<FakeChestCard>();
            card->config.id = id;
            card->config.rarity = rarity;
            cards.push_back(card);
            module->AddChest(card, card);
        }
        // Wired as the game scene's boot wires it, the fakes above its beans.
        Hollin::Register<ChestsShopModule>();
        m_Context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
        m_Context->InitContext({module});
    }
    void TearDown() override {
        m_Context.reset();
        EngineTest::TearDown();
    }
    // The game clock moved on by `seconds`, and a frame run.
    void Wait(double seconds) {
        m_Clock->Advance(seconds);
        Frames(1);
    }
    // The next time of day h:m of the game clock.
    void WaitUntil(int hours, int minutes) {
        const DateTime target = DateOnly(TimeMaster::Now()) + std::chrono::hours(hours) + std::chrono::minutes(minutes);
        double seconds = SpanToSeconds(target - TimeMaster::Now());
        if (seconds < 0) seconds += 86400;
        Wait(seconds);
    }
    // The card's action may rebind it: a copy runs.
    void Press(int id) {
        auto action = cards[static_cast<std::size_t>(id)]->action;
        action();
    }
    std::string Look(int id) const { return cards[static_cast<std::size_t>(id)]->Look(); }

    FakeAds ads;
    NoConfigs configs;
    testing_support::FakeBeans m_Fakes;
    std::vector<int> opened;
    bool openable = true;
    ChestsShopModule* module = nullptr;
    std::vector<FakeChestCard*> cards;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
};

TEST_F(ChestsShopModuleTest, AChestIsFreeThriceADayWithAWaitBetweenViewsAndWaitsForMidnightOnceUsedUp) {
    WaitUntil(9, 0);
    module->Init();
    EXPECT_EQ(Look(0), "free 3/3");
    // No entry, or no views a day: bought only.
    EXPECT_EQ(Look(2), "buy");
    EXPECT_EQ(Look(3), "buy");

    Press(0);
    EXPECT_EQ(Look(0), "wait 600");
    Wait(599);
    EXPECT_EQ(Look(0), "wait 600");
    Wait(1);
    EXPECT_EQ(Look(0), "free 2/3");

    Press(0);
    Wait(600);
    Press(0);
    // Used up: the wait runs to midnight of the game clock.
    const double toMidnight = SpanToSeconds(TimeMaster::StartOfDay() + std::chrono::days(1) - TimeMaster::Now());
    EXPECT_EQ(Look(0), "wait " + std::to_string(static_cast<long long>(toMidnight)));
    Wait(toMidnight - 1);
    EXPECT_TRUE(Look(0).starts_with("wait"));
    Wait(1);
    EXPECT_EQ(Look(0), "free 3/3");
    EXPECT_EQ(ads.placements, (std::vector<std::string>{"FreeChestCommon", "FreeChestCommon", "FreeChestCommon"}));
    EXPECT_EQ(opened, (std::vector<int>{0, 0, 0}));
}

TEST_F(ChestsShopModuleTest, AViewLateInTheDayIsRefilledAtMidnightAndTheNextDayStartsAfresh) {
    WaitUntil(23, 40);
    module->Init();
    Press(0);
    // 23:50, two views left, a ten-minute wait that ends at midnight.
    Wait(600);
    Press(0);
    EXPECT_EQ(Look(0), "wait 600");
    Wait(600);
    EXPECT_EQ(Look(0), "free 3/3");

    // A card seen only the next day is refilled by the first refresh.
    Press(1);
    EXPECT_EQ(Look(1), "wait " + std::to_string(static_cast<long long>(SpanToSeconds(TimeMaster::StartOfDay() + std::chrono::days(1) - TimeMaster::Now()))));
    m_Clock->Advance(86400);
    module->InitChests();
    EXPECT_EQ(Look(1), "free 1/1");
}

TEST_F(ChestsShopModuleTest, AFailedVideoCountsNothingAndRefreshesKeepOneCountdownPerChest) {
    WaitUntil(12, 0);
    module->Init();
    ads.rewarded = false;
    Press(1);
    EXPECT_EQ(Look(1), "free 1/1");
    ASSERT_EQ(ads.placements, std::vector<std::string>{"FreeChestRare"});
    EXPECT_TRUE(opened.empty());

    ads.rewarded = true;
    Press(0);
    EXPECT_EQ(module->CountdownLeft(0), 600);
    Wait(100);
    module->InitChests();
    module->InitChests();
    EXPECT_EQ(module->CountdownLeft(0), 500);
    EXPECT_EQ(Look(0), "wait 500");
    Wait(500);
    EXPECT_EQ(Look(0), "free 2/3");
    EXPECT_EQ(module->CountdownLeft(0), std::nullopt);
}

TEST_F(ChestsShopModuleTest, WithFreeChestsOffOrNoTableEveryCardIsBought) {
    module->SetEnableAds(false);
    module->Init();
    for (int id = 0; id < 4; ++id) EXPECT_EQ(Look(id), "buy") << id;
    module->SetEnableAds(true);
    module->SetConfig(nullptr);
    module->Init();
    EXPECT_FALSE(module->EnableAds());
    EXPECT_EQ(Look(0), "buy");
}

TEST_F(ChestsShopModuleTest, ABoughtChestIsPaidOnceAndAChestThatCannotBeOpenedCostsNothing) {
    auto* hard = engine::GameObject::Create("Hard")->AddComponent<HardCurrencyController>();
    hard->Load(nullptr);
    hard->PreInit();
    const auto balance = [hard] { return hard->CurrencyValue()->ToString(); };
    hard->AddValue(Utility::Datas::BigIntegerWrapper(1000 - std::stoll(balance())));
    cards[2]->config.price = 400;
    cards[3]->config.price = 700;
    std::vector<bool> freeOpenings;
    auto seen = module->OnChestOpened.Subscribe([&](const CheastConfig&, const std::vector<CardProgressResult>&, bool free) { freeOpenings.push_back(free); });
    module->Init();
    Press(2);
    EXPECT_EQ(balance(), "600");
    EXPECT_EQ(opened, std::vector<int>{2});
    EXPECT_EQ(freeOpenings, std::vector<bool>{false});
    // Short of the price: nothing is paid and nothing opened.
    Press(3);
    EXPECT_EQ(balance(), "600");
    EXPECT_EQ(opened, std::vector<int>{2});
    openable = false;
    Press(2);
    EXPECT_EQ(balance(), "600");
    EXPECT_EQ(freeOpenings.size(), 1u);
}

}  // namespace
