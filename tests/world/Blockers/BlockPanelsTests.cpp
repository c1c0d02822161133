/*
 * Drives the barrier panel by itself, with no barrier controller, through its buy, wait and
 * complete states, and checks what it shows and which events it raises. The fixture provides two
 * fake wallets, builds the panel and puts a camera in front of it. Tests set a balance in a fake
 * and raise its change event by hand, since assigning the money notifies nobody. Taps go through
 * the UI driver, and the countdown moves when a test lets time pass.
 */
#include <gtest/gtest.h>

#include "../../production/Mines/MinesTestSupport.h"
#include "UiDriver.h"
#include "core/TextLocalizer.h"
#include "platform/ui/Camera.h"
#include "world/Blockers/BlockerPrefab.h"

namespace block_panels_tests_file {

using testing_support::UiDriver;
using Utility::Datas::BigIntegerWrapper;

class BlockPanelsTest : public production_tests::ProductionTest {
protected:
    void SetUp() override {
        ProductionTest::SetUp();
        // The patterns keep the number visible, so 3600 seconds reads "1h"; a key other than the
        // three named gets the seconds pattern.
        TextLocalizer::Set([](const std::string& key) -> std::string {
            if (key == "Time_d") return "{0}d";
            if (key == "Time_h") return "{0}h";
            if (key == "Time_m") return "{0}m";
            return "{0}s";
        });
        m_Provided.push_back(Hollin::Beans::Provide<ISoftCurrencyController>(&soft));
        m_Provided.push_back(Hollin::Beans::Provide<IHardCurrencyController>(&hard));
        panel = BlockerPrefab::BuildPanel(nullptr);
        auto* camera = engine::GameObject::Create("Camera")->AddComponent<ui::Camera>();
        camera->GetGameObject()->SetPosition({0, 0, -10});
        panel->SetVisible(true);
    }
    void TearDown() override {
        // The localizer is global, so it is reset here to keep these patterns out of later tests.
        TextLocalizer::Set(nullptr);
        ProductionTest::TearDown();
    }
    std::string Text(const engine::Component* component) const { return UiDriver::TextOf(component->GetGameObject()); }
    bool Shows(const engine::Component* component) const { return component->GetGameObject()->ActiveInHierarchy(); }

    shaft_tests::FakeWallet soft;
    mines_tests::FakeHardWallet hard;
    BlockMine* panel = nullptr;
    // Declared after the wallets, so these handles are destroyed before the fakes they registered.
    std::vector<engine::Subscription> m_Provided;
};

TEST_F(BlockPanelsTest, OnePanelAtATimeAndEachReportsItsTaps) {
    int buys = 0, skips = 0, hards = 0, completes = 0;
    // Declared after the counters, so the handlers that capture them by reference go first.
    std::vector<engine::Subscription> subs;
    subs.push_back(panel->BuyState()->OnBuy.Subscribe([&] { ++buys; }));
    subs.push_back(panel->WaitState()->OnAdsSkip.Subscribe([&] { ++skips; }));
    subs.push_back(panel->WaitState()->OnHardBuy.Subscribe([&] { ++hards; }));
    subs.push_back(panel->CompleteState()->OnComplete.Subscribe([&] { ++completes; }));
    // Both balances cover the prices used below, 250 soft and 10 hard, so the buttons accept taps.
    soft.money = BigIntegerWrapper(500);
    hard.money = BigIntegerWrapper(500);

    panel->SetBuyState(250, 3600);
    EXPECT_EQ(panel->ActiveState(), panel->BuyState());
    EXPECT_TRUE(Shows(panel->BuyState()));
    EXPECT_EQ(Text(panel->BuyState()->time_lbl.Get()), "1h");
    EXPECT_TRUE(UiDriver::Click(panel->BuyState()->button.Get()));
    panel->SetWaitState(2, 0, 600, [] { return 10.0; });
    EXPECT_FALSE(Shows(panel->BuyState()));
    EXPECT_TRUE(Shows(panel->WaitState()));
    EXPECT_TRUE(UiDriver::Click(panel->WaitState()->ads_button.Get()));
    EXPECT_TRUE(UiDriver::Click(panel->WaitState()->hc_button.Get()));
    // With false the state waits for a tap before it reports completion; with true, further down,
    // it reports without one.
    panel->SetCompletetate(false);
    EXPECT_FALSE(Shows(panel->WaitState()));
    EXPECT_TRUE(UiDriver::Click(panel->CompleteState()->button.Get()));
    EXPECT_EQ((std::vector<int>{buys, skips, hards, completes}), (std::vector<int>{1, 1, 1, 1}));
    // Confirmed at once.
    panel->SetCompletetate(true);
    EXPECT_EQ(completes, 2);
    panel->Hide();
    EXPECT_EQ(panel->ActiveState(), nullptr);
    EXPECT_FALSE(panel->Visible());
    EXPECT_FALSE(UiDriver::Click(panel->CompleteState()->button.Get()));
}

TEST_F(BlockPanelsTest, TheBuyPanelFollowsTheWalletWhileItIsActive) {
    soft.money = BigIntegerWrapper(100);
    panel->SetBuyState(250, 60);
    BlockBuyState* buy = panel->BuyState();
    EXPECT_FALSE(buy->Affordable());
    EXPECT_EQ(buy->btn_back->sprite, BlockerPrefab::kButtonBad);
    EXPECT_FALSE(buy->button->interactable);
    EXPECT_FALSE(buy->m_FlareItem->ActiveSelf());
    // A change on another island passes the current island's balance: that is what counts.
    soft.money = BigIntegerWrapper(300);
    // The balance of 300 covers the price of 250, and the event alone must unlock the button,
    // without another SetBuyState.
    soft.changed.Invoke(soft.money, Island::Island2);
    EXPECT_TRUE(buy->Affordable());
    EXPECT_EQ(buy->btn_back->sprite, BlockerPrefab::kButtonGood);
    EXPECT_TRUE(buy->m_FlareItem->ActiveSelf());
    EXPECT_FLOAT_EQ(buy->_buttonGroup->alpha, BlockBuyState::m_UnlockedAlpha);
    // Deactivated, it no longer listens.
    panel->SetCompletetate(false);
    // A balance of 0 would lock the button if the state still listened, so the unchanged answer
    // shows that it does not.
    soft.changed.Invoke(BigIntegerWrapper(0), Island::Island1);
    EXPECT_TRUE(buy->Affordable());
}

TEST_F(BlockPanelsTest, TheCountdownRefreshesOncePerSecondAndShowsANewPriceOnly) {
    int asked = 0;
    double price = 12;
    hard.money = BigIntegerWrapper(11);
    panel->SetWaitState(1, 100, 400, [&] {
        ++asked;
        return price;
    });
    BlockWaitState* wait = panel->WaitState();
    // 400 seconds in total less 100 passed leaves 300, which is 5 minutes; the bar shows 100 / 400
    // = 0.25.
    EXPECT_EQ(Text(wait->time_lbl.Get()), "5m");
    EXPECT_EQ(Text(wait->hc_lbl.Get()), "12");
    EXPECT_FLOAT_EQ(wait->filler->GetFillAmount(), 0.25f);
    EXPECT_FALSE(wait->Affordable());
    EXPECT_EQ(wait->hc_button_back->sprite, BlockerPrefab::kButtonBad);
    // SetWaitState may ask for the price itself, so later calls are counted from here.
    const int afterSet = asked;
    Seconds(3.5);
    EXPECT_EQ(asked - afterSet, 4);  // the first step, then once per second
    // The passed time moves at the refreshes, so after 3.5 seconds it reads about 103 and not
    // 103.5.
    EXPECT_NEAR(wait->PassedTime(), 103, 0.1);
    price = 11;
    Seconds(1.0);
    // The new price is picked up at the next refresh, and a balance equal to the price, 11, is
    // enough.
    EXPECT_EQ(Text(wait->hc_lbl.Get()), "11");
    EXPECT_TRUE(wait->Affordable());
    // A hard-currency change re-checks the button.
    hard.money = BigIntegerWrapper(0);
    hard.changed.Invoke(hard.money);
    EXPECT_FALSE(wait->Affordable());
    EXPECT_TRUE(wait->hc_shadow->ActiveSelf());
}

TEST_F(BlockPanelsTest, ASkipJumpsTheCountdownOrEndsTheWait) {
    std::vector<bool> completed;
    auto sub = panel->WaitState()->OnTimeCompleted.Subscribe([&](bool bySkip) { completed.push_back(bySkip); });
    panel->SetWaitState(2, 0, 3000, [] { return 50.0; });
    BlockWaitState* wait = panel->WaitState();
    // The arguments are the skips left and the seconds to jump: 3000 - 1800 leaves 1200 seconds,
    // or 20 minutes.
    wait->AdsSkip(1, 1800);
    EXPECT_TRUE(completed.empty());
    EXPECT_FLOAT_EQ(wait->PassedTime(), 1800);
    EXPECT_EQ(Text(wait->time_lbl.Get()), "20m");
    EXPECT_EQ(wait->AdsActivationsLeft(), 1);
    EXPECT_TRUE(Shows(wait->ads_button.Get()));
    // A second jump would reach 3600 of 3000 seconds, so the wait ends, and true marks an end by
    // skip.
    wait->AdsSkip(0, 1800);
    EXPECT_EQ(completed, std::vector<bool>{true});
    // The countdown that runs out ends it too.
    completed.clear();
    panel->SetWaitState(0, 0, 5, [] { return 1.0; });
    EXPECT_FALSE(Shows(wait->ads_button.Get()));
    Seconds(5.5);
    // Comparing the whole list also proves that the event came once; false marks a countdown that
    // ran out.
    EXPECT_EQ(completed, std::vector<bool>{false});
}

}  // namespace
