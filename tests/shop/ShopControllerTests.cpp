/*
 * Drives the shop controller against fake mines, wallet, offers, clock and HUD carousel, and
 * checks which packs are on offer, what a grant pays and what the saved record keeps. The first
 * mine's shafts or its prestige open the offers; a purchase arrives through ListenInappBought and
 * a delivery's collection through ListenRewardPeek. Restart carries the saved record into a new
 * start, while StartRun begins from a fresh record or the one it is given, so a fake has to be
 * registered before it. The deliveries change turns at a start, after the clock has been moved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopTestSupport.h"
#include "core/Timer/DateTime.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/ConstantsBalance/ConstantsConfig.h"
#include "data/ConstantsBalance/ConstantsParser.h"
#include "tutorial/Tutorial/TutorialBlock.h"
#include "tutorial/Tutorial/TutorialBlockData.h"
#include "tutorial/Tutorial/TutorialState.h"
#include "ui/Hud/IButtonSlider.h"

namespace shop_controller_tests_file {

using shop_tests::ShopTest;

// In seconds, the unit the test clock is advanced by.
constexpr double kDay = 86400;

// Hands out the constants table it was given.
class FakeConfigs final : public Common::ConfigsProviding::IConfigsProvider {
public:
    Utility::Datas::Result<std::shared_ptr<Common::ConfigsProviding::IConfig>> TryGetConfig(const std::type_info& type) override {
        // A default result means failure, so a test that leaves the constants unset behaves like a
        // game without the table.
        if (type != typeid(ConstantsBalance::ConstantsConfig) || !constants) return {};
        return {true, constants};
    }
    std::shared_ptr<Common::ConfigsProviding::IConfig> constants;
};

// Lists the enabled packs in the order of the record, which lets a test compare the whole offer at
// once, order included.
std::vector<ShopPackType> Offered(const ShopController& shop) {
    std::vector<ShopPackType> on;
    for (const PackData& pack : shop.Data().packs)
        if (pack.enable) on.push_back(pack.type);
    return on;
}

TEST_F(ShopTest, ANewPlayerHasTheNinePacksAndOnlyTheDoublersAndNoAdsOnOffer) {
    ASSERT_EQ(shop->Data().packs.size(), 9u);
    EXPECT_EQ(Offered(*shop), (std::vector<ShopPackType>{ShopPackType::x2Active, ShopPackType::x2Passive, ShopPackType::x2All, ShopPackType::NoAds}));
    EXPECT_EQ(Pack(ShopPackType::Delivery1).peeks_left, 30);
    EXPECT_EQ(Pack(ShopPackType::Delivery2).peeks_left, 30);
    EXPECT_FALSE(shop->x2ActiveFlag() || shop->x2PassiveFlag() || shop->x2AllFlag());
}

TEST_F(ShopTest, TheDeliveryStartsWithTheSixthShaftOfTheFirstMineOrItsPrestige) {
    for (int i = 0; i < 5; ++i) mines.AddShaft();
    Restart();
    // Five shafts are one short of the default: the timer has not even been created, so the three
    // days do not run before the offer is visible.
    EXPECT_FALSE(Pack(ShopPackType::Delivery1).enabled_time);
    EXPECT_FALSE(Pack(ShopPackType::Delivery1).enable);
    mines.AddShaft();
    // The sixth shaft starts the sale at once, without another restart.
    ASSERT_TRUE(Pack(ShopPackType::Delivery1).enabled_time);
    EXPECT_TRUE(Pack(ShopPackType::Delivery1).enable);
    EXPECT_EQ(Pack(ShopPackType::Delivery1).enabled_time->BaseTime(), ShopController::ThreeDays);

    // A prestige on the first mine is enough, whatever its shafts.
    mines.shafts = 1;
    StartRun();
    EXPECT_FALSE(shop->ValidateMine());
    prestige.level = 1;
    EXPECT_TRUE(shop->ValidateMine());
}

TEST_F(ShopTest, AGrantGivesThePackContentsOnceAndItsEffect) {
    struct Case {
        ShopPackType type;
        std::string reward;
        std::vector<ShopPackType> offeredAfter;
        std::vector<std::string> events;
        bool active, passive;
    };
    using P = ShopPackType;
    // Each pack's contents pay a different amount, so the granted line shows whose contents were
    // given. Buying one doubler also withdraws the all-income pack, and buying that one withdraws
    // both single doublers and sets both flags.
    const std::vector<Case> cases{
        {P::x2Active, "MoneyHard:0 x1", {P::x2Passive, P::NoAds}, {"active"}, true, false},
        {P::x2Passive, "MoneyHard:0 x2", {P::x2Active, P::NoAds}, {"passive"}, false, true},
        {P::x2All, "MoneyHard:0 x3", {P::NoAds}, {"passive", "active"}, true, true},
        {P::Delivery1, "MoneyHard:0 x4", {P::x2Active, P::x2Passive, P::x2All, P::NoAds}, {}, false, false},
        {P::SuperOffer1, "MoneyHard:0 x6", {P::x2Active, P::x2Passive, P::x2All, P::NoAds}, {}, false, false},
        {P::NoAds, "MoneyHard:0 x9", {P::x2Active, P::x2Passive, P::x2All, P::NoAds}, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.type));
        // A fresh record for each case, so that the flags and counts of the pack before do not
        // leak into this one.
        StartRun();
        std::vector<std::string> events;
        int saves = 0;
        auto a = shop->OnX2ActiveBoostBuy().Subscribe([&] { events.push_back("active"); });
        auto p = shop->OnX2PassiveBoostBuy().Subscribe([&] { events.push_back("passive"); });
        auto s = shop->OnForceSave().Subscribe([&] { ++saves; });
        shop->ListenInappBought(c.type);
        EXPECT_EQ(wallet->granted, (std::vector<std::string>{c.reward}));
        EXPECT_EQ(Offered(*shop), c.offeredAfter);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(shop->x2ActiveFlag(), c.active);
        EXPECT_EQ(shop->x2PassiveFlag(), c.passive);
        EXPECT_EQ(Pack(c.type).buy_count, 1);
        EXPECT_TRUE(Pack(c.type).last_buy_date);
        // One purchase asks for one forced save, even where it raises two events, as the
        // all-income pack does.
        EXPECT_EQ(saves, 1);
    }
}

TEST_F(ShopTest, APackWithoutRecordIsIgnoredAndOneWithoutContentsIsAbandoned) {
    // This type has no entry in the shop's record, so the call returns without paying or throwing.
    shop->ListenInappBought(ShopPackType::ContinentOffer);
    EXPECT_TRUE(wallet->granted.empty());
    offers->configs.erase(offers->configs.begin());  // x2Active
    // The missing contents are found before anything is paid, which is why the wallet is still
    // empty after the exception.
    EXPECT_THROW(shop->ListenInappBought(ShopPackType::x2Active), OfferBigConfig::MissingConfig);
    EXPECT_TRUE(wallet->granted.empty());
}

TEST_F(ShopTest, ADeliveryBoughtAgainAddsItsCollectionsToWhatIsLeft) {
    shop->ListenInappBought(ShopPackType::Delivery2);
    EXPECT_TRUE(Pack(ShopPackType::Delivery2).peek_state);
    EXPECT_EQ(Pack(ShopPackType::Delivery2).peeks_left, 30);
    const DateTime firstStart = Pack(ShopPackType::Delivery2).enabled_time->StartTime();
    // The purchase itself pays once and gives 30 collections. Eighteen of them leave 12, and the
    // wallet holds 1 + 18 = 19 grants. The clock stands still meanwhile, and each call counts.
    for (int i = 0; i < 18; ++i) shop->ListenRewardPeek(ShopPackType::Delivery2);
    EXPECT_EQ(Pack(ShopPackType::Delivery2).peeks_left, 12);
    EXPECT_EQ(wallet->granted.size(), 19u);

    m_Clock->Advance(kDay);
    shop->ListenInappBought(ShopPackType::Delivery2);
    EXPECT_EQ(Pack(ShopPackType::Delivery2).buy_count, 2);
    // The new thirty collections are added to the twelve left, 12 + 30 = 42, so buying early loses
    // none. The timer, in contrast, starts again from now with the full thirty days.
    EXPECT_EQ(Pack(ShopPackType::Delivery2).peeks_left, 42);
    EXPECT_GT(Pack(ShopPackType::Delivery2).enabled_time->StartTime(), firstStart);
    EXPECT_EQ(Pack(ShopPackType::Delivery2).enabled_time->BaseTime(), ShopController::ThirtyDays);

    // Used up, then bought again: a full run, never a purchase that gives nothing.
    for (int i = 0; i < 42; ++i) shop->ListenRewardPeek(ShopPackType::Delivery2);
    wallet->granted.clear();
    // With nothing left a collection pays nothing, and the count stops at 0 instead of going
    // negative.
    shop->ListenRewardPeek(ShopPackType::Delivery2);
    EXPECT_TRUE(wallet->granted.empty());
    EXPECT_EQ(Pack(ShopPackType::Delivery2).peeks_left, 0);
    shop->ListenInappBought(ShopPackType::Delivery2);
    EXPECT_EQ(Pack(ShopPackType::Delivery2).peeks_left, 30);

    // Only the deliveries are collected.
    wallet->granted.clear();
    // A super offer has no collections, and a delivery has none until it is bought, so neither
    // call reaches the wallet.
    shop->ListenRewardPeek(ShopPackType::SuperOffer1);
    shop->ListenRewardPeek(ShopPackType::Delivery1);  // not bought
    EXPECT_TRUE(wallet->granted.empty());
}

TEST_F(ShopTest, TheShaftsNeededAreANamedConstant) {
    FakeConfigs configs;
    ConstantsBalance::ConstantsParser parser;
    // The table sets the threshold to 3 in place of the six shafts the other tests need.
    configs.constants = parser.TryParse("##Header{Title:2|Columns:3|Start:4}!##,\nConstants{BalanceVersion:1},\nName,Value\nShopOffersMinShaftForEnable,3\n").Value;
    ASSERT_TRUE(configs.constants);
    m_Fakes.Add<Common::ConfigsProviding::IConfigsProvider>(configs);
    StartRun();
    for (int i = 0; i < 2; ++i) mines.AddShaft();
    // Two shafts are below the threshold and the third meets it: the comparison includes the
    // limit.
    EXPECT_FALSE(Pack(ShopPackType::Delivery1).enable);
    mines.AddShaft();
    EXPECT_TRUE(Pack(ShopPackType::Delivery1).enable);
}

// Walks through one full cycle: three days of the first delivery, three of the second, a pause of
// three days, then the first again. Each step lands shortly before or after a boundary, and a
// restart follows because the turns are taken there.
TEST_F(ShopTest, TheDeliveriesTakeTurnsOnTheirTimersAtEachStart) {
    for (int i = 0; i < 6; ++i) mines.AddShaft();
    ASSERT_TRUE(Pack(ShopPackType::Delivery1).enable);
    using P = ShopPackType;
    const auto onOffer = [&] {
        std::vector<P> on;
        for (P type : {P::Delivery1, P::Delivery2})
            if (Pack(type).enable) on.push_back(type);
        return on;
    };
    m_Clock->Advance(3 * kDay - 60);
    Restart();
    EXPECT_EQ(onOffer(), std::vector<P>{P::Delivery1});
    // 60 + 120 seconds: the clock is now one minute past the end of the first sale. The second
    // delivery takes over and the first one's timer is cleared.
    m_Clock->Advance(120);
    Restart();
    EXPECT_EQ(onOffer(), std::vector<P>{P::Delivery2});
    EXPECT_FALSE(Pack(P::Delivery1).enabled_time);
    // The second sale began at the restart above, so this goes a minute past its end. Neither
    // delivery is on offer then.
    m_Clock->Advance(3 * kDay + 60);
    Restart();
    EXPECT_TRUE(onOffer().empty());
    // Counted from the restart that ended the second sale, the pause has run three days less 120
    // seconds here, and the step after it completes the three days.
    m_Clock->Advance(3 * kDay - 120);
    Restart();
    EXPECT_TRUE(onOffer().empty());
    m_Clock->Advance(120);
    Restart();
    EXPECT_EQ(onOffer(), std::vector<P>{P::Delivery1});
}

TEST_F(ShopTest, ABoughtDeliveryKeepsItsCollectionsPastItsThirtyDays) {
    for (int i = 0; i < 6; ++i) mines.AddShaft();
    shop->ListenInappBought(ShopPackType::Delivery1);
    for (int i = 0; i < 18; ++i) shop->ListenRewardPeek(ShopPackType::Delivery1);
    // One day past the thirty days of the purchase. The 30 - 18 = 12 collections still owed keep
    // the pack enabled, and the second delivery does not take its turn meanwhile.
    m_Clock->Advance(31 * kDay);
    Restart();
    EXPECT_TRUE(Pack(ShopPackType::Delivery1).enable);
    EXPECT_EQ(Pack(ShopPackType::Delivery1).peeks_left, 12);
    EXPECT_FALSE(Pack(ShopPackType::Delivery2).enable);
}

TEST_F(ShopTest, TheBestOfferIsTheFirstOfTheHighestRankAndNeverRankZero) {
    // An equal rank is settled by order: both have 3, and x2Active comes before Delivery1.
    offers->configs[0].priority = 3;  // x2Active
    offers->configs[3].priority = 3;  // Delivery1
    shop->CheckBestOffer();
    EXPECT_EQ(shop->BestOffer(), nullptr) << "no offer before the first mine has its shafts";
    for (int i = 0; i < 6; ++i) mines.AddShaft();
    shop->CheckBestOffer();
    ASSERT_NE(shop->BestOffer(), nullptr);
    EXPECT_EQ(shop->BestOffer()->type, ShopPackType::x2Active);
    // Changing a rank has no effect by itself; CheckBestOffer has to run again to choose anew.
    offers->configs[3].priority = 4;
    shop->CheckBestOffer();
    EXPECT_EQ(shop->BestOffer()->type, ShopPackType::Delivery1);
    // Rank 0 keeps a pack out of the choice, so with every rank at 0 there is no best offer,
    // although packs are still enabled.
    for (auto& config : offers->configs) config.priority = 0;
    shop->CheckBestOffer();
    EXPECT_EQ(shop->BestOffer(), nullptr);
}

TEST_F(ShopTest, TheRecordKeepsChestsAndGivenPurchasesAndAnOlderOneLoads) {
    // Both ways of storing a chest add to one count, 3 + 1 = 4.
    shop->AddReward(RewardRef(RewardType::Chest, 2), 3, true);
    shop->AddCheast(2, 1);
    EXPECT_EQ(shop->GetStoredRewardsCount(RewardRef(RewardType::Chest, 2)), 4);
    // A boost cannot be stored in the shop; asking for it throws, so the reward is not lost
    // silently.
    EXPECT_THROW(shop->AddReward(RewardRef(RewardType::Boost, 2), 1, true), std::invalid_argument);
    shop->ListenInappBought(ShopPackType::x2Passive);
    // Written straight into the record, to show that the ids of given purchases survive a restart.
    // WasGiven reads them.
    shop->MutableData().given_purchases.push_back("t-1");
    Restart();
    EXPECT_EQ(shop->GetStoredRewardsCount(RewardRef(RewardType::Chest, 2)), 4);
    EXPECT_TRUE(shop->x2PassiveFlag());
    EXPECT_TRUE(shop->Data().WasGiven("t-1"));

    // A record written before the given purchases were kept.
    ShopData old;
    // The record lacks the list of given purchases and has to load with an empty one. Its active
    // flag is false although pack 0 was bought once.
    old.ReadFields(nlohmann::json::parse(R"({"x2_active_flag": false, "x2_passive_flag": false, "cheasts": [{"id": 0, "amount": 2}],
        "packs": [{"type": 0, "buy_count": 1, "enable": false, "enabled_time": null, "last_pick_date": null, "last_buy_date": null,
                   "peeks_left": 0, "peek_state": false}]})"));
    EXPECT_TRUE(old.given_purchases.empty());
    ASSERT_EQ(old.packs.size(), 1u);
    EXPECT_EQ(old.packs[0].buy_count, 1);
    StartRun(old.Clone());
    // The flag is restored from the purchase count at the start, so the buyer keeps the doubler
    // even though the stored flag said false.
    EXPECT_TRUE(shop->x2ActiveFlag());
    EXPECT_EQ(shop->GetStoredRewardsCount(RewardRef(RewardType::Chest, 0)), 2);
}

TEST_F(ShopTest, PackContentsThatAreMissingAreLoggedAndTheShopStillStarts) {
    for (int i = 0; i < 6; ++i) mines.AddShaft();
    // The shafts are in place and packs are enabled, so the start does look for a best offer and
    // meets the missing contents. It logs that and goes on, while a grant still throws and leaves
    // the count at 0.
    offers = std::make_shared<OfferBigConfig>();
    m_Log.Clear();
    ASSERT_NO_THROW(StartRun());
    EXPECT_TRUE(m_Log.Contains("ShopController >>> no best offer"));
    EXPECT_EQ(shop->BestOffer(), nullptr);
    EXPECT_THROW(shop->ListenInappBought(ShopPackType::x2All), OfferBigConfig::MissingConfig);
    EXPECT_TRUE(wallet->granted.empty());
    EXPECT_EQ(Pack(ShopPackType::x2All).buy_count, 0);
}

// The HUD carousel as the shop fills it.
class FakeSlider final : public IButtonSlider {
public:
    // A key already shown is not added again, so repeated checks of the best offer leave one
    // banner.
    void Add(const BilletInfo& billet) override {
        for (const BilletInfo& b : shown)
            if (b.Key == billet.Key) return;
        shown.push_back(billet);
    }
    void Remove(const std::string& key) override { std::erase_if(shown, [&](const BilletInfo& b) { return b.Key == key; }); }
    std::vector<BilletInfo> shown;
};

TEST_F(ShopTest, TheBestOfferIsTheHudBannerAndATimedOneLeavesWhenItsSaleRunsOut) {
    FakeSlider slider;
    m_Fakes.Add<IButtonSlider>(slider);
    offers->configs[0].priority = 3;  // x2Active
    offers->configs[3].priority = 5;  // Delivery1
    // The ranks and the carousel are set before this start. The sixth shaft alone then brings the
    // banner up, without a call to CheckBestOffer.
    StartRun();
    EXPECT_TRUE(slider.shown.empty()) << "no offer before the first mine has its shafts";
    for (int i = 0; i < 6; ++i) mines.AddShaft();
    ASSERT_EQ(slider.shown.size(), 1u);
    EXPECT_EQ(slider.shown[0].Key, "Delivery1");
    ASSERT_TRUE(slider.shown[0].RefTimer);
    EXPECT_EQ(slider.shown[0].RefTimer->BaseTime(), ShopController::ThreeDays);
    // Its three days are over: the carousel's countdown took it away, and the shop does not
    // bring it back; the doubler, without a time, takes its place.
    m_Clock->Advance(ShopController::ThreeDays + 1);
    // Done by hand, since this fake has no countdown of its own. Delivery1 still has the higher
    // rank, 5 against 3, so without the check of its timer it would be chosen again.
    slider.Remove("Delivery1");
    shop->CheckBestOffer();
    ASSERT_EQ(slider.shown.size(), 1u);
    EXPECT_EQ(slider.shown[0].Key, "x2Active");
    // No timer on the banner means that the offer has no end.
    EXPECT_FALSE(slider.shown[0].RefTimer);
    // Bought: it leaves the carousel.
    shop->ListenInappBought(ShopPackType::x2Active);
    EXPECT_TRUE(slider.shown.empty());
}

// The chest lesson's block as the tutorial runs it: started on the game's start, or completed
// already, and told to initialise when the tutorial does (after the shop has started).
class ChestLesson {
public:
    // Builds the block with one child state and a record already marked as started. It has to
    // exist before StartRun: a shop that finds no block at its start follows the constant alone.
    explicit ChestLesson(bool completed) {
        block = engine::GameObject::Create("Chests")->AddComponent<Tutorial::TutorialBlock>();
        engine::GameObject::Create("Wait", block->GetGameObject())->AddComponent<Tutorial::TutorialState>();
        auto record = std::make_shared<Tutorial::TutorialBlockData>("Chests");
        record->m_IsStarted = true;
        record->m_IsCompleted = completed;
        block->AdoptBlockData(record);
    }
    // Removes the block together with its child, so the next case's shop meets its own lesson and
    // not this one.
    ~ChestLesson() { engine::Object::DestroyImmediate(block->GetGameObject()); }
    Tutorial::TutorialBlock* block;
};

TEST_F(ShopTest, TheChestsAreOnSaleOnceTheChestLessonIsOverAndTheGameSellsChests) {
    struct Case {
        std::string what;
        bool lessonDone, casesEnabled;
        bool onSale, onSaleAfterTheLesson;
    };
    // Both conditions have to hold. The last two rows show that the end of the lesson does not
    // sell chests when the constant is off.
    const std::vector<Case> cases{
        {"a new player", false, true, false, true},
        {"the lesson over in an earlier run", true, true, true, true},
        {"chests not sold, the lesson over", true, false, false, false},
        {"chests not sold, the lesson ends", false, false, false, false},
    };
    FakeConfigs configs;
    m_Fakes.Add<Common::ConfigsProviding::IConfigsProvider>(configs);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConstantsBalance::ConstantsParser parser;
        configs.constants = parser
                                .TryParse(std::string("##Header{Title:2|Columns:3|Start:4}!##,\nConstants{BalanceVersion:1},\nName,Value\nIsCasesEnabled,") +
                                          (c.casesEnabled ? "TRUE" : "FALSE") + "\n")
                                .Value;
        ASSERT_TRUE(configs.constants);
        ChestLesson lesson(c.lessonDone);
        StartRun();
        int changes = 0;
        // Subscribed before Init, because for a lesson already over the change comes from Init and
        // not from CompleteBlock.
        auto changed = shop->OnChestsEnabledChanged().Subscribe([&] { ++changes; });
        EXPECT_FALSE(shop->ChestsEnabled()) << "nothing is on sale before the tutorial has started";
        lesson.block->Init();
        EXPECT_EQ(shop->ChestsEnabled(), c.onSale);
        if (!c.lessonDone) lesson.block->CompleteBlock();
        EXPECT_EQ(shop->ChestsEnabled(), c.onSaleAfterTheLesson);
        // A single notice per change: a new player gets it when the lesson ends, a returning one
        // at Init, and a game that sells no chests gets none.
        EXPECT_EQ(changes, c.onSaleAfterTheLesson ? 1 : 0);
    }
}

TEST_F(ShopTest, WithoutTheChestLessonTheChestsFollowTheConstantAndTheFaultIsLogged) {
    FakeConfigs configs;
    ConstantsBalance::ConstantsParser parser;
    configs.constants = parser.TryParse("##Header{Title:2|Columns:3|Start:4}!##,\nConstants{BalanceVersion:1},\nName,Value\nIsCasesEnabled,TRUE\n").Value;
    ASSERT_TRUE(configs.constants);
    m_Fakes.Add<Common::ConfigsProviding::IConfigsProvider>(configs);
    m_Log.Clear();
    StartRun();
    // No block to wait for, so the constant decides at the start itself; otherwise a missing
    // lesson would keep the chests off sale for good.
    EXPECT_TRUE(shop->ChestsEnabled());
    EXPECT_TRUE(m_Log.Contains("no tutorial block Chests"));
}

// The developer panel's skip completes every lesson by initialising the blocks again.
TEST_F(ShopTest, TheChestsGoOnSaleWhenTheTutorialIsSkipped) {
    FakeConfigs configs;
    ConstantsBalance::ConstantsParser parser;
    configs.constants = parser.TryParse("##Header{Title:2|Columns:3|Start:4}!##,\nConstants{BalanceVersion:1},\nName,Value\nIsCasesEnabled,TRUE\n").Value;
    m_Fakes.Add<Common::ConfigsProviding::IConfigsProvider>(configs);
    ChestLesson lesson(false);
    StartRun();
    lesson.block->Init();
    // The unfinished lesson holds the sale back first, so the last check can only pass through the
    // second Init.
    ASSERT_FALSE(shop->ChestsEnabled());
    auto record = std::make_shared<Tutorial::TutorialBlockData>("Chests");
    record->m_IsCompleted = true;
    // The same block takes a completed record and is initialised again. CompleteBlock is not
    // called here, so the shop has to notice completion at every Init.
    lesson.block->AdoptBlockData(record);
    lesson.block->Init();
    EXPECT_TRUE(shop->ChestsEnabled());
}

}  // namespace
