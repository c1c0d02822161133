// The gem offers: the pack that follows the continent mines, the gem cards that trade hard
// currency for gems, the daily delivery's collections and its end, and the offers' record.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ContinentTestSupport.h"
#include "EngineFixture.h"
#include "continents/ContinentCurrencyOfferController.h"

namespace continent_currency_offers_tests_file {

using namespace continents_tests;

// Takes the place of the offer windows. It keeps the latest settings the controller pushed, so a
// test reads what would be drawn and presses a button by calling the stored m_Buy or m_Collect.
// Each push overwrites the one before, so after a purchase the fields hold the redrawn state.
class RecordingViews final : public IContinentCurrencyOfferViews {
public:
    void SetGemSettings(const ContinentCurrencyGemsOfferSettings& settings) override { gems = settings; }
    void SetOfferSettings(const ContinentCurrencyOfferSettings& settings, bool) override { pack = settings; }
    void SetDeliverySettings(const ContinentCurrencyOfferSettings& settings, const DeliveryState& state, int) override {
        delivery = settings;
        deliveryState = state;
    }
    // Appended instead of overwritten, so a reward shown twice would be visible in the list.
    void ShowReward(int offerIndex) override { rewards.push_back(offerIndex); }
    ContinentCurrencyGemsOfferSettings gems;
    ContinentCurrencyOfferSettings pack, delivery;
    DeliveryState deliveryState;
    std::vector<int> rewards;
};

// Runs the controller against lambdas over plain fields. A test plays the outside world by
// changing mine, sums, online or hard, then calls UpdateSettings or presses a button and reads the
// recorded effects.
class GemOffersTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Offers = engine::GameObject::Create("GemOffers")->AddComponent<ContinentCurrencyOfferController>();
        m_Offers->PreInit();
        // A null record stands for a player without a save; the services follow afterwards in
        // Init.
        m_Offers->Load(nullptr);
        ContinentCurrencyOfferController::Services s;
        s.frontierMine = [this] { return std::optional<int>(mine); };
        s.rewardSums = [this] { return sums; };
        s.isOnline = [this] { return online; };
        s.showNoInternet = [this] { ++noInternet; };
        // The balance is compared before it is reduced, so a refused payment leaves hard as it
        // was: 1499 against 1500 returns false, while an exact 1500 would pass.
        s.tryBuyHard = [this](const BigIntegerWrapper& price, const std::string&, const std::string&) {
            if (hard < std::stod(price.ToString())) return false;
            hard -= std::stod(price.ToString());
            return true;
        };
        s.addHard = [this](const BigIntegerWrapper& value) { hard += std::stod(value.ToString()); };
        // The colour's enum value is the index into gems, which the tests read as 0 for blue and 1
        // for purple.
        s.addGems = [this](const BigIntegerWrapper& value, ContinentCurrencyType type) { gems[static_cast<int>(type)] += std::stod(value.ToString()); };
        s.localize = [](const std::string& key) { return key == ContinentCurrencyOfferController::m_CauseKey ? std::string("From mine {0}") : key; };
        // The purchase finishes inside the call: the delivery registered for the product runs
        // first, then done(true). Tests can therefore check rewards and callbacks right after
        // pressing the button.
        s.buy = [this](IAppType product, std::function<void(bool)> done) {
            bought.push_back(product);
            // Asking count first keeps operator[] from inserting an empty function, whose call
            // would throw.
            if (deliveries.count(product)) deliveries[product]();
            done(true);
        };
        s.priceText = [](IAppType product) { return "$" + ToString(product); };
        s.registerDelivery = [this](IAppType product, std::function<void()> delivery) { deliveries[product] = std::move(delivery); };
        // Flattens a reward to type:island:amount and leaves the subtype out. A superManager
        // reward also puts its id into owned, so ownsManager reports it from then on.
        s.collectReward = [this](const RewardConfig& reward) {
            collected.push_back(reward.RewardType() + ":" + reward.RewardIsland() + ":" + reward.RewardAmount());
            if (reward.RewardType() == "superManager") owned.insert(std::atoi(reward.RewardSubType().c_str()));
        };
        s.ownsManager = [this](int id) { return owned.count(id) > 0; };
        s.removeManager = [this](int id) {
            owned.erase(id);
            removed.push_back(id);
        };
        s.refreshSuperManagerShop = [this] { ++shopRefreshes; };
        s.analytics = &analytics;
        s.views = &views;
        // The lambdas capture this, and the analytics and views pointers refer to fixture members,
        // so the services are valid just as long as the fixture.
        m_Offers->Init(std::move(s));
    }

    ContinentCurrencyOfferController* m_Offers = nullptr;
    int mine = 1;
    // Two levels of absence: an empty outer optional means there are no sums at all, an empty
    // element means the mine does not pay that one colour.
    std::optional<std::vector<std::optional<BigIntegerWrapper>>> sums;
    bool online = true;
    int noInternet = 0;
    double hard = 0;
    double gems[3] = {0, 0, 0};
    std::vector<IAppType> bought;
    std::map<IAppType, std::function<void()>> deliveries;
    std::vector<std::string> collected;
    std::set<int> owned;
    std::vector<int> removed;
    int shopRefreshes = 0;
    FakeAnalytics analytics;
    RecordingViews views;
};

TEST(GemPackTier, FollowsTheFrontierMineNumber) {
    // The pairs sit on both sides of each boundary, 5 and 6, 11 and 12, 15 and 16, so a shift by
    // one fails here. Below mine 6 the tier is -1, meaning no pack.
    const std::pair<int, int> cases[] = {{1, -1}, {5, -1}, {6, 0}, {11, 0}, {12, 1}, {15, 1}, {16, 2}, {30, 2}};
    for (auto [level, tier] : cases) EXPECT_EQ(ContinentCurrencyOfferController::GetOfferIndexByLevel(level), tier) << level;
}

TEST_F(GemOffersTest, EachPackIsSoldOnceAndAHigherTierOffersTheNextPack) {
    mine = 5;
    m_Offers->UpdateSettings();
    EXPECT_EQ(views.pack.m_LastAvailableIndex, -1);
    mine = 6;
    m_Offers->UpdateSettings();
    ASSERT_EQ(views.pack.m_LastAvailableIndex, 0);
    // The target is the mine before the tier's first one: a tier starting at 6 shows 5, the one
    // starting at 12 shows 11.
    EXPECT_EQ(views.pack.m_TargetMine, 5);
    EXPECT_EQ(views.pack.m_PriceText, "$OfferGems1");
    bool done = false;
    views.pack.m_Buy([&] { done = true; });
    EXPECT_TRUE(done);
    ASSERT_EQ(bought, std::vector<IAppType>{IAppType::OfferGems1});
    EXPECT_EQ(m_Offers->Record().m_ContinentOfferData[0].BuyCount(), 1);
    // Comparing whole vectors fixes the order of the three rewards as well as their content.
    EXPECT_EQ(collected, (std::vector<std::string>{"currency:Continent1:50000", "currency:Continent2:7500",
                                                   "continentTasksBooster:{Island:Continent2|Location:Location5}:1"}));
    EXPECT_EQ(views.rewards, std::vector<int>{0});
    // Bought: nothing is offered while the tier stays, the next pack from mine 12.
    EXPECT_EQ(views.pack.m_LastAvailableIndex, -1);
    mine = 12;
    m_Offers->UpdateSettings();
    EXPECT_EQ(views.pack.m_LastAvailableIndex, 1);
    EXPECT_EQ(views.pack.m_TargetMine, 11);
}

TEST_F(GemOffersTest, GemCardsSellWhatTheMinePaysAndAColourItDoesNotPayIsDisabled) {
    // Positions follow the colour index: 600 for blue, 40 for purple, nothing for yellow.
    sums = std::vector<std::optional<BigIntegerWrapper>>{BigIntegerWrapper(600.0), BigIntegerWrapper(40.0), std::nullopt};
    m_Offers->UpdateSettings();
    ASSERT_EQ(views.gems.m_Settings.size(), 3u);
    const auto& yellow = views.gems.m_Settings.at(ContinentCurrencyType::YellowGems);
    // A disabled card is recognised by its empty buy function.
    EXPECT_FALSE(yellow.m_Buy);
    EXPECT_EQ(yellow.m_RewardCount.ToString(), "0");
    // The fake localize returns a pattern for the cause key, so the 26 was filled in by the
    // controller. Other keys come back unchanged, which is why the name below is a raw key.
    EXPECT_EQ(yellow.m_CauseOffOffer, "From mine 26");
    EXPECT_EQ(yellow.m_NameOffer, "mainland/gems_3");
    EXPECT_EQ(yellow.m_Price, 1500);
    const auto& blue = views.gems.m_Settings.at(ContinentCurrencyType::BlueGems);
    ASSERT_TRUE(blue.m_Buy);
    EXPECT_EQ(blue.m_RewardCount.ToString(), "600");

    // Short of hard currency: nothing changes hands.
    hard = 1499;
    int done = 0;
    blue.m_Buy([&] { ++done; });
    EXPECT_EQ(hard, 1499);
    EXPECT_EQ(gems[0], 0);
    // Offline: the popup, and nothing is spent.
    hard = 2000;
    // 2000 would cover the price of 1500, so being offline is the sole reason for the refusal.
    online = false;
    blue.m_Buy([&] { ++done; });
    EXPECT_EQ(noInternet, 1);
    EXPECT_EQ(hard, 2000);
    online = true;
    views.gems.m_Settings.at(ContinentCurrencyType::PurpleGems).m_Buy([&] { ++done; });
    EXPECT_EQ(hard, 500);
    EXPECT_EQ(gems[1], 40);
    EXPECT_EQ(done, 1);
    // Three presses, one event: the refused and the offline press are not reported. The type is
    // sent as a number, the amounts as text.
    auto sent = analytics.Named("gems_purchase");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].parameters["type"], 1);
    EXPECT_EQ(sent[0].parameters["spent"], "1500");
    EXPECT_EQ(sent[0].parameters["reward_amount"], "40");
}

TEST_F(GemOffersTest, TheDeliveryPaysOnceADayForThirtyDaysThenHidesForGood) {
    m_Offers->UpdateSettings();
    EXPECT_EQ(views.deliveryState.m_Look, DeliveryState::Look::Buy);
    EXPECT_FALSE(m_Offers->Collect(200, 3)) << "nothing to collect before the purchase";
    // The callback is empty, so buying has to work with nothing to call back.
    views.delivery.m_Buy({});
    EXPECT_EQ(owned.count(12), 1u);
    EXPECT_EQ(views.deliveryState.m_Look, DeliveryState::Look::CollectReady);
    ASSERT_TRUE(views.delivery.m_Collect);
    views.delivery.m_Collect(200, 3);
    EXPECT_EQ(hard, 200);
    EXPECT_FALSE(m_Offers->Collect(200, 3)) << "a second tap the same day";
    EXPECT_EQ(hard, 200);
    EXPECT_EQ(m_Offers->Record().m_ContinentOfferData[3].CountCollected(), 1);

    m_Clock->Advance(24 * 3600);
    // The wait must be longer than 86400 seconds: exactly that many still shows CollectWaiting,
    // one more second shows CollectReady.
    m_Offers->UpdateSettings();
    EXPECT_EQ(views.deliveryState.m_Look, DeliveryState::Look::CollectWaiting) << "a day exactly is not later than a day";
    m_Clock->Advance(1);
    m_Offers->UpdateSettings();
    EXPECT_EQ(views.deliveryState.m_Look, DeliveryState::Look::CollectReady);
    EXPECT_TRUE(m_Offers->Collect(200, 3));

    // A day and one second have passed since the purchase, so this step lands on exactly 30 days:
    // 86401 + 29 * 86400 - 1 = 2592000. The end, too, needs one second more.
    m_Clock->Advance(29 * 24 * 3600 - 1);
    m_Offers->UpdateSettings();
    EXPECT_NE(views.deliveryState.m_Look, DeliveryState::Look::Hidden) << "at thirty days exactly";
    EXPECT_TRUE(removed.empty());
    m_Clock->Advance(1);
    // UpdateSettings is not called here, so the controller has to notice the end while frames run.
    Frames(1, 1.5);
    EXPECT_EQ(removed, std::vector<int>{12});
    EXPECT_EQ(views.deliveryState.m_Look, DeliveryState::Look::Hidden);
    EXPECT_FALSE(m_Offers->Collect(200, 3));
    m_Offers->UpdateSettings();
    EXPECT_EQ(removed.size(), 1u) << "taken back once";
}

TEST_F(GemOffersTest, TheDeliveryEndKeepsASuperManagerThePlayerHadBefore) {
    // Manager 12 is owned before the purchase that grants it, so the end of the delivery must not
    // take it away.
    owned.insert(12);
    m_Offers->UpdateSettings();
    views.delivery.m_Buy({});
    m_Clock->Advance(31 * 24 * 3600);
    m_Offers->UpdateSettings();
    EXPECT_TRUE(removed.empty());
    EXPECT_EQ(owned.count(12), 1u);
    EXPECT_EQ(views.deliveryState.m_Look, DeliveryState::Look::Hidden);
}

TEST_F(GemOffersTest, TheRecordKeepsItsOffersAcrossASaveAndAShortRecordIsFilledUp) {
    m_Offers->UpdateSettings();
    views.delivery.m_Buy({});
    views.delivery.m_Collect(200, 3);
    auto save = m_Offers->GetSave();
    auto* again = engine::GameObject::Create("Again")->AddComponent<ContinentCurrencyOfferController>();
    // This second controller gets no services, so loading a record must work without them.
    again->Load(std::move(save));
    const auto& record = again->Record().m_ContinentOfferData;
    ASSERT_EQ(record.size(), 4u);
    EXPECT_EQ(record[3].BuyCount(), 1);
    EXPECT_EQ(record[3].CountCollected(), 1);
    // The granted managers are part of the save; without them a reloaded game would not know whom
    // to take back at the end.
    EXPECT_EQ(record[3].m_GrantedManagers, std::vector<int>{12});
    auto shortRecord = std::make_unique<ContinentOfferDatas>();
    // One entry is too short, because the delivery's data is read at index 3.
    shortRecord->m_ContinentOfferData.resize(1);
    again->Load(std::move(shortRecord));
    EXPECT_EQ(again->Record().m_ContinentOfferData.size(), 4u);
}

}  // namespace continent_currency_offers_tests_file
