/*
 * Drives the buy block alone: a test sets the balances of two fake wallets, gives the block a soft
 * and a hard price, and reads the result off its buttons. A soft tap starts the animation and
 * OnSoftBuy is raised when it ends, so simulated seconds pass between the tap and the checks.
 * Setting a wallet's money raises nothing by itself; a test invokes the wallet's changed event or
 * sets the price again to make the buttons follow.
 */
#include <gtest/gtest.h>

#include "MinesTestSupport.h"

namespace buy_mine_block_tests_file {

using namespace mines_tests;

class BuyMineBlockTest : public production_tests::ProductionTest {
protected:
    void SetUp() override {
        ProductionTest::SetUp();
        m_Provided.push_back(Hollin::Beans::Provide<ISoftCurrencyController>(&m_Soft));
        m_Provided.push_back(Hollin::Beans::Provide<IHardCurrencyController>(&m_Hard));
        m_Scene = BuildMines();
        m_Scene.block->Init();
    }

    // The wallets are declared first: members are destroyed in reverse order, so the scene and the
    // subscriptions that refer to the wallets go before them.
    shaft_tests::FakeWallet m_Soft;
    FakeHardWallet m_Hard;
    std::vector<engine::Subscription> m_Provided;
    MinesScene m_Scene;
};

TEST_F(BuyMineBlockTest, ButtonsFollowBothWalletsOnEveryChange) {
    m_Soft.money = BigIntegerWrapper(1500);
    m_Hard.money = BigIntegerWrapper(40);
    m_Scene.block->SetPrice(BigIntegerWrapper(2000), BigIntegerWrapper(30));
    EXPECT_EQ(m_Scene.soft->PriceText(), BigIntegerWrapper(2000).ToShortValue());
    EXPECT_FALSE(m_Scene.soft->EnoughMoney());
    EXPECT_TRUE(m_Scene.soft->not_enough_cover->ActiveSelf());
    EXPECT_EQ(m_Scene.soft->currency_icon->sprite, "coin_island1");
    EXPECT_TRUE(m_Scene.hard->EnoughMoney());

    // A change on another island is read against the current island's balance.
    m_Soft.money = BigIntegerWrapper(2500);
    // The event carries 7, far short of the price of 2000, while the wallet holds 2500. The button
    // must turn on, so the amount in the event cannot be what the block compares.
    m_Soft.changed.Invoke(BigIntegerWrapper(7), Island::Island3);
    EXPECT_TRUE(m_Scene.soft->EnoughMoney());
    EXPECT_FALSE(m_Scene.soft->not_enough_cover->ActiveSelf());
    m_Hard.money = BigIntegerWrapper(10);
    m_Hard.changed.Invoke(m_Hard.money);
    EXPECT_FALSE(m_Scene.hard->EnoughMoney());

    // A hard tap short of the price offers the missing amount.
    m_Scene.block->SetPrice(BigIntegerWrapper(2000), BigIntegerWrapper(100));
    // No change event follows, so the missing amount comes from the balance at the tap: 100 - 40 =
    // 60, not the 90 that the earlier 10 would give.
    m_Hard.money = BigIntegerWrapper(40);
    ASSERT_TRUE(Press(m_Scene.hard));
    EXPECT_EQ(m_Hard.missing, std::vector<BigIntegerWrapper>{BigIntegerWrapper(60)});
    EXPECT_FALSE(m_Scene.block->Animating());
}

TEST_F(BuyMineBlockTest, TheAnimationLocksTheBlockAndEndsInOnePurchase) {
    m_Soft.money = BigIntegerWrapper(100);
    m_Scene.block->SetPrice(BigIntegerWrapper(10), BigIntegerWrapper(10));
    m_Scene.block->ShowButtons();
    int bought = 0;
    auto listening = m_Scene.block->OnSoftBuy.Subscribe([&] { ++bought; });
    AnimationAddedMine* animation = m_Scene.block->animationAddedMine.Get();

    ASSERT_TRUE(Press(m_Scene.soft));
    EXPECT_FALSE(m_Scene.block->ButtonsShown());
    EXPECT_FALSE(m_Scene.soft->Interactable());
    EXPECT_FALSE(m_Scene.hard->Interactable());
    EXPECT_TRUE(animation->GetGameObject()->ActiveSelf());
    // The pick and the hammer strike while it runs.
    Seconds(0.3);
    EXPECT_NE(animation->pick->GetGameObject()->localRotation, -50);
    // The click is invoked directly, past Press, which turns a locked button away. It comes 0.3 s
    // into the animation and must neither start a second purchase nor delay the first, which is
    // done at 0.3 + 0.8 = 1.1 s.
    m_Scene.soft->button->onClick.Invoke();
    Seconds(0.8);
    EXPECT_EQ(bought, 1);
    EXPECT_TRUE(m_Scene.soft->Interactable());
    EXPECT_FALSE(animation->GetGameObject()->ActiveSelf());
    EXPECT_EQ(animation->pick->GetGameObject()->localRotation, -50);
    EXPECT_EQ(animation->hammer->GetGameObject()->localRotation, 55);
    EXPECT_EQ(animation->hammer->GetAnchoredPosition(), (engine::Vector2{-30, -30}));
    // The tools rest until the next purchase.
    Seconds(2);
    EXPECT_EQ(animation->pick->GetGameObject()->localRotation, -50);
    EXPECT_EQ(bought, 1);
}

TEST_F(BuyMineBlockTest, AFreeShaftBeatsItsButtonUntilItIsTakenOrCostsAgain) {
    m_Soft.money = BigIntegerWrapper(10);
    engine::GameObject* button = m_Scene.soft->GetGameObject();
    // The button keeps its own size in the world; the beat is relative to it.
    button->localScale = engine::Vector3(0.5f, 0.5f, 1.0f);
    auto scale = [&] { return button->localScale.x / 0.5f; };
    struct Case {
        long price;
        bool beats;
    };
    // The wallet's 10 covers the price of 10, so it is a price of zero, not being affordable, that
    // starts the beat. The third case shows that the beat starts again after a price has stopped
    // it.
    for (const Case& c : {Case{0, true}, Case{10, false}, Case{0, true}}) {
        m_Scene.block->SetPrice(BigIntegerWrapper(c.price), BigIntegerWrapper(50));
        float least = 10, most = 0;
        for (int frame = 0; frame < 60; ++frame) {
            Frames(1);
            least = std::min(least, scale());
            most = std::max(most, scale());
        }
        EXPECT_EQ(m_Scene.block->FirstTapHintShown(), c.beats) << c.price;
        if (c.beats) {
            EXPECT_NEAR(least, 1.0f, 0.05f) << c.price;
            EXPECT_NEAR(most, BuyMineBlock::kHintScale, 0.05f) << c.price;
        } else {
            // Exact equality over sixty frames also shows that the price put the size back after
            // the beat of the case before.
            EXPECT_FLOAT_EQ(least, 1.0f) << c.price;
            EXPECT_FLOAT_EQ(most, 1.0f) << c.price;
        }
    }
    // Taking it stops the beat at the button's own size.
    m_Scene.block->ShowButtons();
    ASSERT_TRUE(Press(m_Scene.soft));
    EXPECT_FALSE(m_Scene.block->FirstTapHintShown());
    EXPECT_FLOAT_EQ(scale(), 1.0f);
}

}  // namespace
