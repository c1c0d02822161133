// The weekend's composite offer: the three panels bought one by one each grant their own
// list, after which everything counts as bought and the notification goes; the buy-all
// product grants the three lists at once; a new event starts with nothing bought.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "WeekendTestSupport.h"
#include "events/Weekend/CompositeOfferPurchases.h"
#include "events/Weekend/WeekendMineOfferController.h"
#include "platform/engine/GameObject.h"

namespace composite_offer_tests_file {

using namespace weekend_test;

// Stands in for the offer's window: it keeps the panels and buy-all entry last handed over and
// remembers whether it is open. The timer and the click handler are dropped, so the tests buy by
// calling SuccessCallback on the controller, not by pressing a panel.
class Window final : public ICompositeOfferWindow {
public:
    void SetPanels(const std::vector<CompositeOfferPanelInfo>& p, const CompositeOfferPanelInfo& all) override {
        panels = p;
        buyAll = all;
    }
    void SetTimer(const RefTimer&) override {}
    void SetOnClick(std::function<void(IAppType)>) override {}
    void ShowOffer() override { open = true; }
    void CloseOffer() override { open = false; }
    bool IsOfferOpen() const override { return open; }

    std::vector<CompositeOfferPanelInfo> panels;
    CompositeOfferPanelInfo buyAll;
    bool open = false;
};

// Builds a running offer for each test. The controller gets plain pointers to the window, cards,
// collector and rewards held here, so these have to stay in place for as long as it uses them.
class CompositeOfferTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* object = engine::GameObject::Create("Weekend");
        data = object->AddComponent<CompositeOfferBuyDataController>();
        offer = object->AddComponent<WeekendMineOfferController>();
        WeekendMineOfferController::Services s;
        s.data = data;
        s.window = &window;
        s.collectors = &collector;
        s.buildReward = Build;
        s.buildView = View;
        // The notification is reduced to a flag: its callback and timer are ignored, and the tests
        // see just whether the last call was a show or a hide.
        s.showNotify = [this](std::function<void()>, const RefTimer*) { notified = true; };
        s.hideNotify = [this] { notified = false; };
        s.shopCards = &cards;
        offer->SetServices(std::move(s));
        // The outer order is the panel order: list 0 belongs to lostislandoffer_b, list 1 to
        // lostislandoffer_m and list 2 to lostislandoffer_s. The first list has two rewards so
        // that a grant of a whole list can be told from a grant of its first entry.
        rewards = {{RewardConfig("big", "", "", "1"), RewardConfig("big", "", "", "2")}, {RewardConfig("medium", "", "", "1")}, {RewardConfig("small", "", "", "1")}};
        // The services are set before Init because Init already uses them: the notification is up
        // and the shop card exists when a test body begins.
        offer->Init(&rewards, RefTimer(3600));
    }

    CompositeOfferBuyDataController* data = nullptr;
    WeekendMineOfferController* offer = nullptr;
    Window window;
    ShopCards cards;
    Collector collector;
    bool notified = false;
    std::vector<std::vector<RewardConfig>> rewards;
};

TEST_F(CompositeOfferTest, ThePanelsBoughtOneByOneGrantTheirOwnListsAndThenEverythingCountsAsBought) {
    EXPECT_TRUE(notified);
    offer->OpenWindow();
    ASSERT_TRUE(window.open);
    ASSERT_EQ(window.panels.size(), 3u);
    EXPECT_EQ(window.panels[0].product, IAppType::lostislandoffer_b);
    EXPECT_EQ(window.panels[0].rewards.size(), 2u);
    EXPECT_EQ(window.buyAll.product, IAppType::lostislandoffer_max);

    // The middle panel is bought first, so the reward has to be found by product. Paying by order
    // of purchase would grant "big:1" and "big:2" here.
    offer->SuccessCallback(IAppType::lostislandoffer_m);
    EXPECT_EQ(collector.granted, std::vector<std::string>{"medium:1"});
    EXPECT_TRUE(window.panels[1].isBuy);
    EXPECT_EQ(window.buyAll.product, IAppType::None) << "once a panel is bought the buy-all product is no longer offered";
    EXPECT_FALSE(offer->IsBuyAllPanel());

    // Two of the three panels are now bought, which is still short of everything, so the
    // notification has to stay up.
    offer->SuccessCallback(IAppType::lostislandoffer_b);
    EXPECT_FALSE(offer->IsBuyAllPanel());
    EXPECT_TRUE(notified);
    // The third purchase completes the set, and that one call hides the notification and closes
    // the window as well as paying.
    offer->SuccessCallback(IAppType::lostislandoffer_s);
    EXPECT_EQ(collector.granted, (std::vector<std::string>{"medium:1", "big:1", "big:2", "small:1"}));
    EXPECT_TRUE(offer->IsBuyAllPanel());
    EXPECT_FALSE(notified);
    EXPECT_FALSE(window.open);
    // The collector already holds one medium, two big and one small reward. A repeated callback
    // for a bought panel must leave it at those 4.
    offer->SuccessCallback(IAppType::lostislandoffer_s);
    EXPECT_EQ(collector.granted.size(), 4u) << "a product granted twice pays once";
}

TEST_F(CompositeOfferTest, TheBuyAllProductGrantsTheThreeListsAndNothingElse) {
    offer->SuccessCallback(IAppType::lostislandoffer_max);
    // The lists come out in panel order, big, medium, small, whereas the one-by-one purchases pay
    // in the order they are made.
    EXPECT_EQ(collector.granted, (std::vector<std::string>{"big:1", "big:2", "medium:1", "small:1"}));
    // The loop covers the whole record, including the entry at index 3 beyond the three panels, so
    // a buy-all purchase has to mark every entry.
    for (const OfferPanelConfig& entry : data->Data().m_OfferPanelConfigs) EXPECT_TRUE(entry.IsBuy);
    EXPECT_TRUE(offer->IsBuyAllPanel());
}

TEST_F(CompositeOfferTest, ANewEventStartsWithNothingBoughtAndItsPurchasesAreSaved) {
    offer->SuccessCallback(IAppType::lostislandoffer_s);
    // A panel is bought before the reset on purpose; without it AnyBought would be false whether
    // or not ResetData cleared anything.
    offer->ResetData();
    EXPECT_FALSE(CompositeOfferPurchases::AnyBought(data->Data()));
    offer->SuccessCallback(IAppType::lostislandoffer_b);
    auto saved = data->GetSave();
    // GetSave hands back a base record, so the cast also checks its type; a record of another type
    // gives null and the assertion ends the test before it is read.
    const auto* record = dynamic_cast<const CompositeOfferBuyData*>(saved.get());
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->m_OfferPanelConfigs[0].IsBuy) << "the purchase after the reset reaches the saved record";
}

TEST_F(CompositeOfferTest, TheShopCardShowsWhileTheEventRunsOpensTheWindowAndGoesOnceEverythingIsBought) {
    ASSERT_EQ(cards.composite.size(), 1u);
    // The reference is kept through the state changes below, so the test also relies on the
    // controller showing and hiding this same card instead of making another.
    MineShopCard& card = *cards.composite[0];
    EXPECT_TRUE(card.shown);
    ASSERT_TRUE(card.timer);
    EXPECT_NEAR(card.timer->TimeLeft(), 3600, 1) << "the card counts down to the event's end";
    ASSERT_TRUE(card.click);
    card.click();
    EXPECT_TRUE(window.open) << "the card opens the composite offer's window";

    offer->InitStateEvent(false);
    EXPECT_FALSE(card.shown) << "no card while the event waits";
    offer->InitStateEvent(true);
    EXPECT_TRUE(card.shown);
    offer->SuccessCallback(IAppType::lostislandoffer_max);
    EXPECT_FALSE(card.shown) << "nothing left to buy";
    // Reporting the running state again must not bring the card back, since what was bought
    // outlasts a change of state until ResetData.
    offer->InitStateEvent(true);
    EXPECT_FALSE(card.shown);
}

TEST_F(CompositeOfferTest, TheNextEventsCardCountsDownToItsOwnEnd) {
    offer->SuccessCallback(IAppType::lostislandoffer_max);
    offer->InitStateEvent(false);
    // The bought flags have to be cleared before the next start, because a fully bought offer
    // keeps its card hidden. Init then brings the new end time, 7200 s instead of the 3600 s given
    // in SetUp.
    offer->ResetData();
    offer->Init(&rewards, RefTimer(7200));
    offer->InitStateEvent(true);
    // The second Init must reuse the first card. A second entry here would mean two cards in the
    // shop for one offer.
    ASSERT_EQ(cards.composite.size(), 1u) << "one card for every event";
    EXPECT_TRUE(cards.composite[0]->shown);
    ASSERT_TRUE(cards.composite[0]->timer);
    EXPECT_NEAR(cards.composite[0]->timer->TimeLeft(), 7200, 1);
}

// Works on bare records without a controller, so it needs no engine fixture.
TEST(CompositeOfferPurchasesTest, AllCountsAsBoughtWithTheThreePanelsOrTheBuyAllProduct) {
    CompositeOfferBuyData data;
    EXPECT_FALSE(CompositeOfferPurchases::IsAllBought(data, IAppType::lostislandoffer_max));
    data.m_OfferPanelConfigs[0].IsBuy = true;
    EXPECT_FALSE(CompositeOfferPurchases::IsAllBought(data, IAppType::lostislandoffer_max));
    EXPECT_TRUE(CompositeOfferPurchases::AnyBought(data));
    // Entry 3 is still unset at this point, so the three panels alone are enough to count as
    // everything.
    data.m_OfferPanelConfigs[1].IsBuy = data.m_OfferPanelConfigs[2].IsBuy = true;
    EXPECT_TRUE(CompositeOfferPurchases::IsAllBought(data, IAppType::lostislandoffer_max));
    CompositeOfferBuyData onlyAll;
    onlyAll.m_OfferPanelConfigs[3].IsBuy = true;
    EXPECT_FALSE(CompositeOfferPurchases::IsAllBought(onlyAll, IAppType::lostislandoffer_max)) << "the walk stops at the first unbought panel";
}

}  // namespace composite_offer_tests_file
