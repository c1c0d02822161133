// The card widgets on their own: what a slot shows after a chest, the multiplier text, and
// the cards window's tabs and the banner it brings a card to, on the shipped catalogue.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "FakeBeans.h"
#include "core/Hollin/ApplicationContext.h"
#include "core/Hollin/Beans.h"
#include "progression/Cards/CardsController.h"
#include "screens/Cards/CardsScreensPrefab.h"
#include "screens/Cards/CardsWindow.h"

namespace cards_widgets_tests_file {

class CardsWidgetsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Cards = engine::GameObject::Create("Cards")->AddComponent<CardsController>();
        m_Cards->PreInit();
        m_Cards->Load(nullptr);
        m_Window = CardsScreensPrefab::BuildWindow(nullptr)->GetComponent<CardsWindow>();
    }

    CardsController* m_Cards = nullptr;
    CardsWindow* m_Window = nullptr;
};

TEST_F(CardsWidgetsTest, AfterAChestASlotCountsTheCopiesGainedAcrossALevel) {
    CardDescription& card = *m_Cards->GetDescription(0);  // level 1, 4 copies to level 2
    card.SetProgress(3);
    CardsCard& slot = *m_Window->Cards()[0];
    const CardProgressResult levelled = m_Cards->AddCardProgress(card, 3);
    slot.SetGetCardState(levelled);
    // 1 closed level 1, 2 lie on level 2.
    EXPECT_EQ(slot.plusAmountCard->GetText(), "+3");
    EXPECT_EQ(slot.lblLvlArrow->GetText(), "2");
    EXPECT_TRUE(slot.arrowLvlUp->ActiveSelf());
    EXPECT_FALSE(slot.newTextCard->ActiveSelf());
    const CardProgressResult fresh = m_Cards->AddCardProgress(*m_Cards->GetDescription(1), 1);
    slot.SetGetCardState(fresh);
    EXPECT_EQ(slot.plusAmountCard->GetText(), "+1");
    // Unlocking is a level too.
    EXPECT_TRUE(slot.arrowLvlUp->ActiveSelf());
    EXPECT_TRUE(slot.newTextCard->ActiveSelf());
}

TEST_F(CardsWidgetsTest, TheMultiplierReadsWithoutTrailingZeros) {
    const std::vector<std::pair<float, std::string>> cases{{1.0f, "x1"}, {1.25f, "x1.25"}, {2.5f, "x2.5"}, {1.05f, "x1.05"}, {8.0f, "x8"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(CardsCard::ValueText(value), text) << value;
}

TEST_F(CardsWidgetsTest, TheTabsRaiseTheirEventOnlyOnAChangeAndTheBannerShowsTheCardAskedFor) {
    int raised = 0;
    auto counting = m_Window->swap_buttons->OnGroupSelected.Subscribe([&](ProductionGroup) { ++raised; });
    m_Window->SelectGroup(ProductionGroup::Mine);
    EXPECT_EQ(raised, 0);
    m_Window->SelectGroup(ProductionGroup::Lift);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(m_Window->swap_buttons->lift_btn->GetGameObject()->GetComponent<ui::Image>()->sprite, "cards_tab_on");
    EXPECT_EQ(m_Window->swap_buttons->mine_btn->GetGameObject()->GetComponent<ui::Image>()->sprite, "cards_tab_off");

    // Every slot of the grid is on the panel at once: the list never moves, the card asked for
    // is brought forward on the banner, and a card the tab does not show leaves the banner be.
    ASSERT_NE(m_Window->banner, nullptr);
    const engine::Vector3 before = m_Window->m_Content->GetPosition();
    const CardDescription* onBanner = m_Window->banner->Desc;
    m_Window->SelectGroupAndScrollToCards(ProductionGroup::Lift, 3);  // a shaft card: not shown
    EXPECT_EQ(m_Window->m_Content->GetPosition().y, before.y);
    EXPECT_EQ(m_Window->banner->Desc, onBanner);
    m_Window->SelectGroupAndScrollToCards(ProductionGroup::Lift, 6);
    CardsCard* shown = nullptr;
    for (const auto& slot : m_Window->Cards())
        if (slot->Desc && slot->Desc->ID() == 6) shown = slot.Get();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(m_Window->m_Content->GetPosition().y, before.y);
    ASSERT_NE(m_Window->banner->Desc, nullptr);
    EXPECT_EQ(m_Window->banner->Desc->ID(), 6);
}

class StoredChests final : public IStoredCheasts {
public:
    int TotalCheastsStored() const override { return stored; }
    void ShowCheastStorage() override { ++shown; }
    int stored = 0, shown = 0;
};

// The window in its container beside the shop's chest storage, as the game scene holds them.
TEST_F(CardsWidgetsTest, TheChestButtonShowsOnlyWithChestsStoredCountsThemAndOpensTheirStorage) {
    StoredChests chests;
    testing_support::FakeBeans fakes;
    fakes.Add<IStoredCheasts>(chests);
    auto context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
    context->InitContext({m_Window});
    m_Window->Init();
    OpenCheastButton& button = *m_Window->open_cheast.Get();

    m_Window->Show();
    EXPECT_FALSE(button.GetGameObject()->ActiveSelf());
    m_Window->Close();
    chests.stored = 3;
    m_Window->Show();
    ASSERT_TRUE(button.GetGameObject()->ActiveSelf());
    EXPECT_EQ(button.count_lbl->GetText(), "3");
    button.btn->onClick.Invoke();
    EXPECT_EQ(chests.shown, 1);
}

}  // namespace
