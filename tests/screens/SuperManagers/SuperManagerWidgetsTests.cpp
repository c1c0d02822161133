#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/TextLocalizer.h"
#include "data/Localization/LocalizeMain.h"
#include "platform/tween/Tween.h"
#include "screens/SuperManagers/SuperManagerDescriptions.h"
#include "screens/SuperManagers/SuperManagerReveals.h"
#include "screens/SuperManagers/SuperManagerScreensPrefab.h"
#include "screens/SuperManagers/UpGradeManagerWindow.h"

namespace {

class SuperManagerWidgetsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Localization::LocalizeMain::Install();
        m_Root = engine::GameObject::Create("Root");
    }
    void TearDown() override {
        TextLocalizer::Set({});
        EngineTest::TearDown();
    }
    static SuperManagerCardSettings Settings(bool owned, int stars, int piecesNow, int piecesForUp, bool canLevel, bool canStar = false,
                                             ManagerRarity rarity = ManagerRarity::Zedo) {
        return {"portrait", nullptr, ProductionGroup::Lift, rarity, {"p1", "p2"}, 7, stars, "Rosa", owned, canLevel, canStar, false, "mini",
                piecesNow, piecesForUp, "closed"};
    }
    engine::GameObject* m_Root = nullptr;
};

TEST_F(SuperManagerWidgetsTest, TheFragmentCardShowsProgressAndTheArrowOfWhatCanBeBought) {
    auto* card = SuperManagerScreensPrefab::BuildCardWithPieces(m_Root);
    const auto three = Settings(true, 3, 40, 50, true);
    card->SetSettings(&three);
    EXPECT_FLOAT_EQ(card->m_Slider->GetValue(), 0.8f);
    EXPECT_EQ(card->m_SliderText->GetText(), "40/50");
    EXPECT_EQ(card->m_Arrow->sprite, "sm_arrow_level");
    EXPECT_EQ(card->m_Frame->color, card->m_RarityColors[2]);
    EXPECT_TRUE(card->m_Stars[2]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(card->m_Stars[3]->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(card->m_TypeIcons[1]->ActiveSelf());
    EXPECT_FALSE(card->m_TypeIcons[0]->ActiveSelf());
    EXPECT_FALSE(card->m_SecondDecoration->ActiveSelf());
    // Enough fragments: the star comes first even when a level is affordable too.
    const auto ready = Settings(true, 3, 50, 50, true);
    card->SetSettings(&ready);
    EXPECT_EQ(card->m_Arrow->sprite, "sm_arrow_star");
    const auto nothing = Settings(true, 3, 10, 50, false);
    card->SetSettings(&nothing);
    EXPECT_FALSE(card->m_Arrow->GetGameObject()->ActiveSelf());
    const auto five = Settings(true, 5, 0, 0, true, false, ManagerRarity::Legendary);
    card->SetSettings(&five);
    EXPECT_FALSE(card->m_FragmentBlock->ActiveSelf());
    EXPECT_TRUE(card->m_SecondDecoration->ActiveSelf());
    const auto locked = Settings(false, 0, 12, 30, false);
    card->SetSettings(&locked);
    EXPECT_EQ(card->m_Portrait->sprite, "closed");
    EXPECT_TRUE(card->m_ClosedParts[0]->ActiveSelf());
    EXPECT_FALSE(card->m_OpenParts[0]->ActiveSelf());
    card->SetSettings(nullptr);  // logged, nothing changes
    EXPECT_EQ(card->m_Portrait->sprite, "closed");
}

TEST_F(SuperManagerWidgetsTest, TheCompactCardOfAFiveStarManagerShowsTheMaximumAndNoArrow) {
    auto* card = SuperManagerScreensPrefab::BuildCard(m_Root);
    const auto five = Settings(true, 5, 0, 0, true);
    card->SetSettings(&five);
    EXPECT_EQ(card->m_LevelText->GetText(), "Max level");
    EXPECT_FALSE(card->m_Arrow->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(card->m_PassiveImages[1]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(card->m_PassiveImages[2]->GetGameObject()->ActiveSelf());
    const auto star = Settings(true, 2, 0, 0, false, true);
    card->SetSettings(&star);
    EXPECT_EQ(card->m_LevelText->GetText(), "7");
    EXPECT_EQ(card->m_Arrow->sprite, "sm_arrow_star");
    const auto locked = Settings(false, 0, 0, 30, true);
    card->SetSettings(&locked);
    EXPECT_EQ(card->m_Portrait->color, card->m_NuarColor);
    EXPECT_FALSE(card->m_Arrow->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(card->m_ClosedText->ActiveSelf());
}

TEST_F(SuperManagerWidgetsTest, TimesAndEffectValuesReadAsThePlayerExpects) {
    EXPECT_EQ(SuperManagerActiveDescription::ActiveTimeText(59), "59 s");
    EXPECT_EQ(SuperManagerActiveDescription::ActiveTimeText(60), "1 m");
    EXPECT_EQ(SuperManagerActiveDescription::ActiveTimeText(150), "2 m");
    EXPECT_EQ(SuperManagerActiveDescription::CooldownText(90), "1 m");
    struct Case {
        float value;
        const char* format;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{{0.5f, "x{0}", ""}, {1.25f, "x{0}", "x1.25"}, {-0.9f, "", ""}, {2.f, "", "2"}, {12.345f, "-{0}%", "-12.35%"}})
        EXPECT_EQ(SuperManagerActiveUpgradePanels::EffectValueText(c.value, c.format), c.text) << c.value;
    EXPECT_EQ(SuperManagerEffectValues::TwoDecimals(2.125f), "2.12");
}

TEST_F(SuperManagerWidgetsTest, ALockedPassiveRowNamesTheLevelOfItsStars) {
    auto* back = engine::GameObject::Create("Row", m_Root);
    auto* row = back->AddComponent<SuperManagerPassiveDescription>();
    row->m_Text = engine::GameObject::Create("Text", back)->AddComponent<ui::Text>();
    row->m_Lock = engine::GameObject::Create("Lock", back);
    row->m_Back = back->AddComponent<ui::Image>();
    const SuperManagerDescriptionSetting setting("Long text", "Short text", "icon", 3, -1, -1);
    row->SetSetting(setting, {1, 0, 0, 1}, {0.2f, 0.2f, 0.2f, 1}, 2, std::nullopt, nullptr);
    EXPECT_TRUE(row->m_Lock->ActiveSelf());
    EXPECT_NE(row->m_Text->GetText().find("Level 30"), std::string::npos);
    EXPECT_NE(row->m_Text->GetText().find("Short text"), std::string::npos);
    row->SetSetting(setting, {1, 0, 0, 1}, {0.2f, 0.2f, 0.2f, 1}, 3, std::nullopt, nullptr);
    EXPECT_FALSE(row->m_Lock->ActiveSelf());
    EXPECT_EQ(row->m_Text->GetText(), "Long text");
}

TEST_F(SuperManagerWidgetsTest, TheStarCallbackRunsOnlyWhenTheWholeFlightEnds) {
    SuperManagerScreensPrefab::BuildUpgradeWindow(m_Root);
    auto* window = m_Root->GetComponentInChildren<UpGradeManagerWindow>(true);
    ASSERT_NE(window, nullptr);
    UpgradeManagerAnimation& animation = *window->m_UpgradeManagerAnimation.Get();
    int first = 0, second = 0;
    engine::GameObject* slot = window->m_StartsParent[0].Get();
    engine::GameObject* star = window->m_Starts[0].Get();
    const engine::Vector3 home = star->GetPosition();
    animation.PlayUpgradeManagerAnimation([&] { ++first; }, slot, star, "mini");
    EXPECT_EQ(animation.m_Fragments[0]->sprite, "mini");
    Seconds(1);
    EXPECT_TRUE(animation.m_BlackGround->ActiveSelf());
    // A second star-up cuts the first short: its purchase never runs.
    animation.PlayUpgradeManagerAnimation([&] { ++second; }, slot, star, "mini");
    Seconds(3.5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    Seconds(1.5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(animation.m_BlackGround->ActiveSelf());
    EXPECT_NEAR(star->GetPosition().x, home.x, 0.01);
    EXPECT_NEAR(star->GetPosition().y, home.y, 0.01);
    EXPECT_FLOAT_EQ(star->localScale.x, 1.f);
}

}  // namespace
