/*
 * Drives the pig effect's view on a bare figure while engine time is advanced by hand. The fixture
 * obtains the controller from the prefab's Attach, and tests that need the pig visible call
 * ActivatePig first, because an attached pig starts hidden. From there the amounts, the burst and
 * the hiding are read off game objects, texts and tweens through the controller's own fields.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "production/Characters/Character.h"
#include "supermanagers/Effects/SuperManagerPigController.h"
#include "supermanagers/Effects/SuperManagerPigPrefab.h"

namespace pig_view_tests_file {

using Utility::Datas::BigIntegerWrapper;

class PigViewTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Figure = engine::GameObject::Create("Figure")->AddComponent<Character>();
        m_Pig = SuperManagerPigPrefab::Attach(m_Figure);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use m_Pig
        // without a null check.
        ASSERT_TRUE(m_Pig);
    }
    bool Shown() const { return m_Pig->m_Pig->GetGameObject()->ActiveSelf(); }
    const std::string& Text() const { return m_Pig->m_CoinReward->text; }

    Character* m_Figure = nullptr;
    SuperManagerPigController* m_Pig = nullptr;
};

TEST_F(PigViewTest, APigIsAddedOnceAndWaitsHidden) {
    EXPECT_EQ(SuperManagerPigPrefab::Attach(m_Figure), m_Pig);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(m_Pig->m_PigCoinIcon->GetGameObject()->ActiveSelf());
}

TEST_F(PigViewTest, ItShowsShortAmountsWhileFillingAndPlainDigitsWhenSetAndIgnoresNone) {
    m_Pig->ActivatePig();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Text(), "");
    const BigIntegerWrapper amount(1234567);
    m_Pig->WorkPig(&amount);
    EXPECT_EQ(Text(), amount.ToShortValue());
    EXPECT_NE(Text(), "1234567");
    EXPECT_EQ(m_Pig->WorkPigCount(), 1);
    ASSERT_TRUE(m_Pig->m_Pig->FillTween());
    m_Pig->SetPigAmount(&amount);
    EXPECT_EQ(Text(), "1234567");
    // Zero and null both leave the text alone, so the 1234567 set just before must survive the two
    // calls.
    const BigIntegerWrapper zero(0);
    m_Pig->SetPigAmount(&zero);
    m_Pig->SetPigAmount(nullptr);
    EXPECT_EQ(Text(), "1234567");
    m_Pig->WorkPig(nullptr);
    EXPECT_TRUE(m_Log.Contains("SuperManagerPigController >>> data == null"));
    EXPECT_EQ(m_Pig->WorkPigCount(), 1);
}

TEST_F(PigViewTest, TheBurstSwellsThenPuffsAndThePigHidesOnceTheParticlesAreDone) {
    m_Pig->ActivatePig();
    const BigIntegerWrapper amount(50);
    m_Pig->WorkPig(&amount);
    m_Pig->ExplosionPig(LineKey::Mine(0));
    EXPECT_EQ(m_Pig->WorkPigCount(), 0);
    engine::GameObject* body = m_Pig->m_Pig->m_BodyScale.Get();
    Seconds(1);
    // Swelling towards 1.7 in two seconds.
    EXPECT_GT(body->localScale.x, 1.2f);
    EXPECT_TRUE(Shown());
    // 1 s and 1.1 s make 2.1 s, just past the two-second swell, so the puff has begun but its
    // particles are still playing.
    Seconds(1.1);
    // Burst: the body is gone, the particles play; no HUD here to throw the coins to.
    EXPECT_FALSE(body->ActiveSelf());
    EXPECT_EQ(body->localScale.x, 1);
    EXPECT_TRUE(m_Pig->m_Pig->m_Effect->IsPlaying());
    EXPECT_TRUE(m_Log.Contains("SuperManagerPigController >>> none IndicatorType"));
    EXPECT_TRUE(Shown());
    Seconds(1);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Text(), "");
}

TEST_F(PigViewTest, SwitchingThePigOffMidBurstEndsItAsAfterTheBurst) {
    m_Pig->ActivatePig();
    m_Pig->ExplosionPig(LineKey::Mine(0));
    Seconds(0.5);
    ASSERT_TRUE(m_Pig->m_Pig->IsCompletionArmed());
    // The figure is switched off, not the pig, and no more time is advanced: the clean-up has to
    // happen at once, without waiting for the tween's end.
    m_Figure->GetGameObject()->SetActive(false);
    EXPECT_FALSE(m_Pig->m_Pig->IsCompletionArmed());
    EXPECT_FALSE(Shown());
    EXPECT_EQ(m_Pig->m_Pig->m_BodyScale->localScale.x, 1);
    EXPECT_FALSE(m_Pig->m_Pig->ExplosionTween()->IsActive());
}

}  // namespace pig_view_tests_file
