// The gem ladder: the table, the progress slider that buys its rows with gems, and the
// super-manager shop that sells managers at its prices and rerolls them for hard currency.
#include <gtest/gtest.h>

#include "ContinentTestSupport.h"
#include "Rewards/RewardsTestSupport.h"
#include "continents/ContinentRewardsConfigParser.h"
#include "continents/ContinentSliderController.h"
#include "continents/SuperManagerShopController.h"

namespace continent_gem_economy_tests_file {

using namespace continents_tests;

// Puts a fixed two-line head before the rows. Each row must bring six comma-separated fields in
// the head's order, empty ones included, so the shop's "YellowGems,100,,,," is a price row without
// a reward.
std::string Table(const std::vector<std::string>& rows) {
    std::string out = "##Header{Columns:2|Start:3}!##,,,,,\nprice_gems_type,price,reward_type,reward_island,reward_subType,reward_amount\n";
    for (const auto& row : rows) out += row + "\n";
    return out;
}

// Returns null when the table does not parse. Tests use that both to check for a rejected table
// and to see whether a valid one came through.
std::shared_ptr<ContinentRewardsConfigs> Ladder(const std::vector<std::string>& rows) {
    auto result = ContinentRewardsConfigParser().Parse(Table(rows));
    return result.Success ? result.Value : nullptr;
}

TEST(ContinentRewardsTable, RowsKeepTheirColourPriceAndRewardABrokenPriceFailsTheTable) {
    // The second row leaves the colour empty and is expected to come out as BlueGems.
    auto ladder = Ladder({"YellowGems,500,currency,None,hard,150", ",250,chest,,3,2"});
    ASSERT_TRUE(ladder);
    ASSERT_EQ(ladder->ContinentRewardsConfigsList.size(), 2u);
    EXPECT_EQ(ladder->ContinentRewardsConfigsList[0].GemType, ContinentCurrencyType::YellowGems);
    EXPECT_EQ(ladder->ContinentRewardsConfigsList[0].Price.ToString(), "500");
    EXPECT_EQ(ladder->ContinentRewardsConfigsList[0].Reward.RewardSubType(), "hard");
    EXPECT_EQ(ladder->ContinentRewardsConfigsList[1].GemType, ContinentCurrencyType::BlueGems);
    EXPECT_EQ(ladder->ContinentRewardsConfigsList[1].Reward.RewardType(), "chest");
    // Everything but the price is well formed in these two rows, so a negative number and a word
    // are each enough to reject the table.
    EXPECT_FALSE(Ladder({"BlueGems,-5,currency,None,hard,1"}));
    EXPECT_FALSE(Ladder({"BlueGems,many,currency,None,hard,1"}));
}

// Copies what the slider pushes, so a test can read it after the call and press the button through
// last.OnGetReward. A null push counts as a draw but leaves the last settings in place.
class RecordingSlider final : public ISuperManagerSlider {
public:
    void SetSettings(const SliderSettings* settings) override {
        ++draws;
        if (settings) last = *settings;
    }
    SliderSettings last;
    int draws = 0;
};

// Joins the slider to the wallet, collectors and reward views of RewardsTest, so a purchase really
// moves balances that Gems() and Hard() then report. The data controller holds the number of rows
// bought.
class ContinentSliderTest : public rewards_test::RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        m_Data = engine::GameObject::Create("SliderData")->AddComponent<ContinentSliderDataController>();
        m_Data->Load(nullptr);
    }
    // Kept apart from SetUp because each test brings its own ladder, one of them a null one.
    void Start(std::shared_ptr<const ContinentRewardsConfigs> ladder) {
        ContinentSliderController::Services services;
        services.ladder = std::move(ladder);
        services.gems = gems;
        services.data = m_Data;
        services.collectors = collectors;
        services.configureReward = [this](const RewardConfig& config) { return configurators->ConfigureReward(config); };
        services.configureView = [this](const IReward& reward) { return views->Configure(reward); };
        services.showRewardWindow = [this](const RewardView& view) { shown.push_back(view); };
        m_Slider.Init(services);
    }
    // Sets the balance to an exact amount by clearing it first, so repeated calls in a loop do not
    // add up. Zero stops after the clearing.
    void Hold(ContinentCurrencyType type, int amount) {
        gems->RestGems(type);
        if (amount > 0) gems->AddValue(BigIntegerWrapper(amount), type);
    }

    ContinentSliderDataController* m_Data = nullptr;
    ContinentSliderController m_Slider;
    RecordingSlider m_Widget;
    std::vector<RewardView> shown;
};

TEST_F(ContinentSliderTest, TheBarFillsWithTheGemsOfTheRowsColour) {
    Start(Ladder({"YellowGems,500,currency,None,hard,150"}));
    struct Case {
        int held;
        float fill;
    };
    // The fill is the held amount over the price, capped at 1: 200 / 500 = 0.4, while 900 / 500 =
    // 1.8 becomes 1. The displayed amount is not capped and still reads 900.
    for (const Case c : {Case{200, 0.4f}, Case{500, 1.f}, Case{900, 1.f}, Case{0, 0.f}}) {
        SCOPED_TRACE(c.held);
        Hold(ContinentCurrencyType::YellowGems, c.held);
        Hold(ContinentCurrencyType::BlueGems, 1000);  // another colour never counts
        m_Slider.Show(&m_Widget);
        EXPECT_FLOAT_EQ(m_Widget.last.SliderValue, c.fill);
        EXPECT_EQ(m_Widget.last.CurrentAmountValue.ToString(), std::to_string(c.held));
        EXPECT_EQ(m_Widget.last.TargetAmountValue.ToString(), "500");
        EXPECT_TRUE(m_Widget.last.IsActive);
        EXPECT_TRUE(m_Widget.last.RewardView);
        EXPECT_EQ(m_Widget.last.CurrencyIcon, gems->GetIcon(ContinentCurrencyType::YellowGems));
    }
}

TEST_F(ContinentSliderTest, ARowPricedZeroHidesTheSliderWithoutDividing) {
    Start(Ladder({"BlueGems,0,currency,None,hard,150"}));
    // With 40 gems held, dividing by the zero price would give infinity; the expected result is an
    // inactive slider with a fill of 0.
    Hold(ContinentCurrencyType::BlueGems, 40);
    m_Slider.Show(&m_Widget);
    EXPECT_FALSE(m_Widget.last.IsActive);
    EXPECT_FLOAT_EQ(m_Widget.last.SliderValue, 0.f);
}

TEST_F(ContinentSliderTest, TheButtonBuysTheRowOnceAndTheLadderMovesOn) {
    Start(Ladder({"PurpleGems,300,currency,None,hard,150", "BlueGems,100,currency,None,hard,70"}));
    const std::string hardBefore = Hard();
    Hold(ContinentCurrencyType::PurpleGems, 350);
    m_Slider.Show(&m_Widget);
    ASSERT_TRUE(m_Widget.last.OnGetReward);
    // One press goes through the whole chain: 300 of 350 gems are taken, the reward is paid out,
    // the count moves to 1 and the reward window opens.
    m_Widget.last.OnGetReward();
    EXPECT_EQ(Gems(ContinentCurrencyType::PurpleGems), "50");
    // Compared as a difference, so the test does not depend on the hard currency the fixture
    // starts with.
    EXPECT_EQ(BigIntegerWrapper::Parse(Hard()) - BigIntegerWrapper::Parse(hardBefore), BigIntegerWrapper(150));
    // The count doubles as the position on the ladder: after one purchase, the row at index 1 is
    // the current one.
    EXPECT_EQ(m_Data->Data().CountGetReward(), 1);
    ASSERT_EQ(shown.size(), 1u);
    // The widget now shows the next row.
    EXPECT_EQ(m_Widget.last.TargetAmountValue.ToString(), "100");
    // Too few gems for it: nothing is paid and the count stays.
    Hold(ContinentCurrencyType::BlueGems, 99);
    // One gem short of the price of 100, the nearest amount that must still be refused.
    m_Widget.last.OnGetReward();
    EXPECT_EQ(Gems(ContinentCurrencyType::BlueGems), "99");
    EXPECT_EQ(m_Data->Data().CountGetReward(), 1);
    EXPECT_EQ(shown.size(), 1u);
}

// Past the last row there is no price to compare with, so 130 - 100 = 30 is shown on both sides
// and the bar is full.
TEST_F(ContinentSliderTest, AfterTheLastRowTheBlueBalanceFillsBothSides) {
    Start(Ladder({"BlueGems,100,currency,None,hard,70"}));
    Hold(ContinentCurrencyType::BlueGems, 130);
    m_Slider.Show(&m_Widget);
    m_Widget.last.OnGetReward();
    EXPECT_EQ(m_Data->Data().CountGetReward(), 1);
    m_Slider.Show(&m_Widget);
    EXPECT_EQ(m_Widget.last.CurrentAmountValue.ToString(), "30");
    EXPECT_EQ(m_Widget.last.TargetAmountValue.ToString(), "30");
    EXPECT_FLOAT_EQ(m_Widget.last.SliderValue, 1.f);
    EXPECT_FALSE(m_Widget.last.RewardView);
    EXPECT_FALSE(m_Widget.last.OnGetReward);
    // The button is gone from the widget, so the method is called directly to show that it, too,
    // stops at the end of the ladder.
    m_Slider.GetReward();
    EXPECT_EQ(m_Data->Data().CountGetReward(), 1);
}

// A null ladder behaves like one that has been used up: the bar is full and GetReward takes no
// gems.
TEST_F(ContinentSliderTest, AMissingLadderIsLoggedAndTheSliderStaysAtItsEnd) {
    Start(nullptr);
    EXPECT_TRUE(m_Log.Contains("result.Success == false"));
    Hold(ContinentCurrencyType::BlueGems, 500);
    m_Slider.Show(&m_Widget);
    EXPECT_FLOAT_EQ(m_Widget.last.SliderValue, 1.f);
    m_Slider.GetReward();
    EXPECT_EQ(Gems(ContinentCurrencyType::BlueGems), "500");
}

// ---- the shop ----

class ScriptedRandom final : public Scripts::Weights::IWeightedRandomSelection {
public:
    // Makes draws predictable. It asks for the weight of each candidate, keeps the weights for
    // inspection, then takes the first positive one from next on. With weights 10, 10, 10, 0 and
    // next = 3 it skips the zero, wraps and returns index 0.
    Result<std::size_t> TryGetRandomIndex(std::size_t count, const std::function<float(std::size_t)>& weightAt) override {
        ++draws;
        std::vector<float> weights;
        for (std::size_t i = 0; i < count; ++i) weights.push_back(weightAt(i));
        lastWeights = weights;
        // Must come before the loop's fallback, since next % 0 is undefined.
        if (count == 0) return {};
        // The first index with a positive weight from `next` on, wrapping.
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t i = (next + k) % count;
            if (weights[i] > 0) return {true, i};
        }
        // Reached when no weight is positive; it still reports an index, so a list of zero weights
        // does not look like an empty one.
        return {true, next % count};
    }
    std::size_t next = 0;
    int draws = 0;
    std::vector<float> lastWeights;
};

SuperManagerConfig Manager(int id, ManagerRarity rarity, int weight, bool inOffer = false) {
    SuperManagerConfig config;
    config.m_Id = id;
    config.m_Rarity = rarity;
    config.m_Weight = weight;
    config.m_inOffer = inOffer;
    return config;
}

// Runs the shop over one group of owned managers and two integer balances. Purchases and rerolls
// go through the fake services, which change the same m_Data the shop reads, so ownership seen by
// the shop and by Owns stays in step.
class SuperManagerShopTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The five differ where the tests need it: 3 is marked as being in an offer, 9 has weight
        // zero, and 8 is the one the tutorial sells.
        m_Config = std::make_unique<SuperManagersConfig>(std::vector<SuperManagerConfig>{
            Manager(1, ManagerRarity::Common, 10), Manager(2, ManagerRarity::Legendary, 10), Manager(3, ManagerRarity::Zedo, 10, true),
            Manager(8, ManagerRarity::Common, 10), Manager(9, ManagerRarity::Common, 0)});
        // Own, Owns and replaceManager all use group 0, so it has to exist before any of them
        // runs.
        m_Data.GroupsData().push_back(std::make_shared<SuperManagersData::Group>(ProductionGroup::Mine));
        m_Shop = engine::GameObject::Create("Shop")->AddComponent<SuperManagerShopController>();
    }
    // The row is picked by the number of owned managers that are not from offers: none gives 100,
    // one gives 250, two give 600.
    void Start(std::vector<std::string> rows = {"YellowGems,100,,,,", "BlueGems,250,,,,", "BlueGems,600,,,,"}) {
        SuperManagerShopController::Services services;
        services.prices = Ladder(rows);
        services.managersData = &m_Data;
        services.managersConfig = m_Config.get();
        services.random = &m_Random;
        // The attempt is recorded before the balance is checked, so an empty gemPayments proves
        // that the shop did not even ask. A negative price is refused, since subtracting it would
        // add gems.
        services.tryBuyGems = [this](const BigIntegerWrapper& price, ContinentCurrencyType type) {
            gemPayments.push_back({price.ToString(), type});
            if (price < 0 || BigIntegerWrapper(gems) < price) return false;
            gems -= std::stoi(price.ToString());
            return true;
        };
        services.tryBuyHard = [this](const BigIntegerWrapper& price) {
            hardPayments.push_back(price.ToString());
            if (BigIntegerWrapper(hard) < price) return false;
            hard -= std::stoi(price.ToString());
            return true;
        };
        services.addManager = [this](int id) {
            Own(id);
            return true;
        };
        // When a reroll draws the manager already held, nothing is done, so its data stays.
        // Otherwise the old one goes and the new one starts without stars.
        services.replaceManager = [this](int oldId, int newId) {
            if (oldId == newId) return;
            auto& list = m_Data.GroupsData()[0]->Data();
            std::erase_if(list, [&](const auto& d) { return d->Id() == oldId; });
            Own(newId);
        };
        // Gives each id its own count, so a card showing another manager's fragments would stand
        // out.
        services.fragmentsCount = [](int id) { return id * 2; };
        services.viewBuy = [this] { ++bought; };
        services.viewChange = [this] { ++changed; };
        m_Shop->Initialization(services);
    }
    // Adds the manager as Common whatever the config table says about its rarity; what ties the
    // two together is the id.
    void Own(int id, int stars = 0) {
        auto data = std::make_shared<SuperManagerData>(std::nullopt, id, ManagerRarity::Common, Sex::Female, LineKey{ProductionGroup::Mine, -1});
        data->SetStartLevel();
        for (int i = 0; i < stars; ++i) data->AddStar();
        m_Data.GroupsData()[0]->Data().push_back(data);
    }
    bool Owns(int id) const {
        for (const auto& d : m_Data.GroupsData()[0]->Data())
            if (d->Id() == id) return true;
        return false;
    }

    std::unique_ptr<SuperManagersConfig> m_Config;
    SuperManagersData m_Data;
    ScriptedRandom m_Random;
    SuperManagerShopController* m_Shop = nullptr;
    int gems = 0, hard = 0, bought = 0, changed = 0;
    std::vector<std::pair<std::string, ContinentCurrencyType>> gemPayments;
    std::vector<std::string> hardPayments;
};

// Ownership is set up before Start, so the first settings the shop builds already include it.
TEST_F(SuperManagerShopTest, ThePriceClimbsWithManagersBoughtNotWithThoseFromOffers) {
    Own(1);
    Own(3);  // from an offer
    Own(2);
    Start();
    // Three owned, one of them from an offer: row 2.
    EXPECT_EQ(m_Shop->GetCurrentSuperManagerPrice().ToString(), "600");
    EXPECT_EQ(m_Shop->Settings().Price.ToString(), "600");
    EXPECT_EQ(m_Shop->Settings().ShopSuperManagerCount, 1);
}

TEST_F(SuperManagerShopTest, APurchaseDrawsAManagerNotOwnedAndChargesBlueGemsWhateverTheRowSays) {
    Own(1);
    // One manager is owned, so the second row applies. It names yellow gems, yet 250 is charged in
    // blue.
    Start({"YellowGems,100,,,,", "YellowGems,250,,,,"});
    gems = 300;
    // Index 0 counts within the managers not owned, here 2, 3, 8 and 9, so it stands for manager 2
    // and not for manager 1.
    m_Random.next = 0;
    ASSERT_TRUE(m_Shop->Settings().Buy);
    m_Shop->Settings().Buy();
    ASSERT_EQ(gemPayments.size(), 1u);
    EXPECT_EQ(gemPayments[0], std::make_pair(std::string("250"), ContinentCurrencyType::BlueGems));
    EXPECT_EQ(gems, 50);
    ASSERT_TRUE(m_Shop->GetRandomElement());
    EXPECT_NE(m_Shop->GetRandomElement()->m_Id, 1);
    EXPECT_TRUE(Owns(m_Shop->GetRandomElement()->m_Id));
    EXPECT_EQ(bought, 1);
    // The draw list held the managers not owned, with their weights; the zero weight stays out of reach.
    EXPECT_EQ(m_Random.lastWeights, (std::vector<float>{10, 10, 10, 0}));
}

TEST_F(SuperManagerShopTest, AZeroWeightIsNeverDrawn) {
    Start();
    // Nobody is owned, so next runs over all five candidates. At 4 the script starts on manager 9,
    // whose weight is zero, and has to wrap to the first.
    for (std::size_t next = 0; next < 5; ++next) {
        m_Random.next = next;
        ASSERT_TRUE(m_Shop->RandomElementGenerator());
        EXPECT_NE(m_Shop->RandomElementGenerator()->m_Id, 9);
    }
}

TEST_F(SuperManagerShopTest, TooFewGemsOrNoRowLeftChangesNothing) {
    Start({"BlueGems,100,,,,"});
    gems = 99;
    EXPECT_FALSE(m_Shop->Buy(m_Shop->Settings().Price, ContinentCurrencyType::BlueGems));
    EXPECT_EQ(gems, 99);
    EXPECT_EQ(bought, 0);
    gems = 100;
    EXPECT_TRUE(m_Shop->Buy(m_Shop->Settings().Price, ContinentCurrencyType::BlueGems));
    // One manager is now owned and the table has a single row, so the refreshed price becomes -1,
    // the mark for nothing left to sell.
    m_Shop->UpdateShopWindowSettings();
    EXPECT_EQ(m_Shop->Settings().Price.ToString(), "-1");
    gems = 1000;
    // Emptied so that the check below speaks of the last attempt alone: a price of -1 must be
    // refused before the payment service is asked.
    gemPayments.clear();
    EXPECT_FALSE(m_Shop->Buy(m_Shop->Settings().Price, ContinentCurrencyType::BlueGems));
    EXPECT_TRUE(gemPayments.empty());
    EXPECT_EQ(gems, 1000);
    EXPECT_EQ(bought, 1);
}

TEST_F(SuperManagerShopTest, WithEveryManagerOwnedThePurchaseIsRefusedBeforeAnyGemIsSpent) {
    for (int id : {1, 2, 8, 9}) Own(id);
    // Six rows leave a valid price even with all managers owned. Four of them count, giving the
    // row at index 4 and a price of 5, so the lack of anyone to draw is what stops the purchase.
    Start({"BlueGems,1,,,,", "BlueGems,1,,,,", "BlueGems,1,,,,", "BlueGems,1,,,,", "BlueGems,5,,,,", "BlueGems,5,,,,"});
    Own(3);
    m_Shop->UpdateShopWindowSettings();
    gems = 100;
    EXPECT_FALSE(m_Shop->Buy(m_Shop->Settings().Price, ContinentCurrencyType::BlueGems));
    EXPECT_TRUE(gemPayments.empty());
    EXPECT_EQ(gems, 100);
}

TEST_F(SuperManagerShopTest, RerollsCost200Then400AndAPurchaseStartsThemAgain) {
    Start();
    // Enough for both purchases of this test, 100 for the first and at most 250 for the second.
    gems = 1000;
    hard = 1000;
    m_Shop->Settings().Buy();
    const int first = m_Shop->GetRandomElement()->m_Id;
    m_Random.next = 1;
    // Tests the function before calling it, so a missing reroll button fails the check instead of
    // throwing.
    EXPECT_TRUE(m_Shop->Settings().Change ? (m_Shop->Settings().Change(), true) : false);
    const int second = m_Shop->GetRandomElement()->m_Id;
    // The first manager must be gone, unless the reroll happened to draw the same one again.
    EXPECT_FALSE(Owns(first) && first != second);
    EXPECT_TRUE(Owns(second));
    m_Random.next = 2;
    m_Shop->Change();
    EXPECT_EQ(hardPayments, (std::vector<std::string>{"200", "400"}));
    // 1000 - 200 - 400 = 400, which does not cover the third reroll attempted below.
    EXPECT_EQ(hard, 400);
    EXPECT_EQ(changed, 2);
    // Too little hard currency: the drawn manager stays.
    const int kept = m_Shop->GetRandomElement()->m_Id;
    EXPECT_FALSE(m_Shop->Change());
    EXPECT_EQ(m_Shop->GetRandomElement()->m_Id, kept);
    EXPECT_TRUE(Owns(kept));
    // Closing the window and buying again begins a new series, so the next reroll is back at 200,
    // which the remaining 400 can pay.
    m_Shop->Settings().CloseGetWindow();
    m_Shop->Settings().Buy();
    hardPayments.clear();
    m_Shop->Change();
    EXPECT_EQ(hardPayments, std::vector<std::string>{"200"});
}

TEST_F(SuperManagerShopTest, TutorialModeSellsManagerEightForNothing) {
    Start();
    m_Shop->SetTutorMode(true);
    // The settings were built in Start with the normal price, so they are refreshed after the mode
    // is switched.
    m_Shop->UpdateShopWindowSettings();
    EXPECT_EQ(m_Shop->Settings().Price.ToString(), "0");
    // With nobody owned, index 0 would give manager 1; getting 8 shows that the tutorial does not
    // follow the draw.
    m_Random.next = 0;
    m_Shop->Settings().Buy();
    EXPECT_EQ(m_Shop->GetRandomElement()->m_Id, 8);
    // The price of zero still goes through the payment service, which accepts it with an empty
    // balance.
    EXPECT_EQ(gemPayments.back().first, "0");
}

TEST_F(SuperManagerShopTest, CardsNeedThirtyFragmentsToUnlockAndTheStarTableOnceOwned) {
    // Two stars put manager 2 on the star table, where 50 fragments are needed; the other four
    // still need 30 to unlock.
    Own(2, 2);
    Start();
    const auto& cards = m_Shop->Settings().SuperManagerCardSettings;
    ASSERT_EQ(cards.size(), 5u);
    for (const auto& card : cards) {
        SCOPED_TRACE(card.m_Id);
        EXPECT_EQ(card.m_IsBuy, card.m_Id == 2);
        EXPECT_EQ(card.m_PiecesForUP, card.m_Id == 2 ? 50 : 30);
        EXPECT_EQ(card.m_PiecesNow, card.m_Id * 2);
        EXPECT_EQ(card.m_NameManager, "supermanager_name_" + std::to_string(card.m_Id));
    }
}

TEST_F(SuperManagerShopTest, MissingDataOrTablesLeaveTheShopWithoutSettings) {
    SuperManagerShopController::Services services;
    // Initialization stops at the first thing it lacks. With no data it logs that; once data and
    // config are there, the null price table is next, with a message of its own.
    m_Shop->Initialization(services);
    EXPECT_TRUE(m_Log.Contains("SuperManagerShopController >>> managersData == null"));
    services.managersData = &m_Data;
    services.managersConfig = m_Config.get();
    m_Shop->Initialization(services);
    EXPECT_TRUE(m_Log.Contains("SuperManagerShopController >>> result.Success == false"));
    EXPECT_FALSE(m_Shop->IsReady());
    // A price of zero rules out a lack of gems as the reason. The payment function is empty here,
    // so the refusal has to come before it would be called.
    EXPECT_FALSE(m_Shop->Buy(BigIntegerWrapper(0), ContinentCurrencyType::BlueGems));
}

}  // namespace
