// The cards window in the whole game: opened from a shaft's upgrade window, its tabs walked,
// a card granted, tapped and confirmed, each tap through the event system.
#include <gtest/gtest.h>

#include "GameScreenFixture.h"
#include "UiDriver.h"
#include "production/Mines/MinesController.h"
#include "progression/Cards/CardsController.h"
#include "screens/Cards/CardsWindow.h"
#include "screens/Tutorial/Steps/StepSearchers.h"
#include "tutorial/Condition/ButtonClickCatcher.h"
#include "screens/Upgrade/UpgradeProductionWindow.h"
#include "ui/Camera/Arrows.h"

namespace cards_window_tests_file {

using game_screen_test::GameScreenTest;
using testing_support::UiDriver;

MinesController& Mines() { return *MinesController::Instance(); }
CardsController& Cards() { return *CardsController::Instance(); }

class CardsWindowTest : public GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        ASSERT_TRUE(ReachGame());
        if (Arrows* arrows = CameraController::Instance()->arrowsCamera.Get(); arrows && arrows->ArrowDown()->GetGameObject()->ActiveSelf()) {
            ASSERT_TRUE(UiDriver::Click(arrows->ArrowDown()));
            Seconds(2);
        }
        ASSERT_TRUE(UiDriver::Click(Mines().buy_block->soft_button.Get()));
        for (int i = 0; i < 600 && Mines().GetMinesCount() == 0; ++i) Frames(1);
        ASSERT_EQ(Mines().GetMinesCount(), 1);
        Seconds(3);
        auto upgrades = engine::Engine::Get().FindObjectsOfType<UpgradeProductionWindow>(true);
        auto cards = engine::Engine::Get().FindObjectsOfType<CardsWindow>(true);
        ASSERT_EQ(upgrades.size(), 1u);
        ASSERT_EQ(cards.size(), 1u);
        m_Upgrade = upgrades[0];
        m_Window = cards[0];
    }

    // The card ids the shown slots hold, in display order.
    std::vector<int> Shown() const {
        std::vector<int> ids;
        for (const auto& slot : m_Window->Cards())
            if (slot && slot->GetGameObject()->ActiveInHierarchy() && slot->Desc) ids.push_back(slot->Desc->ID());
        return ids;
    }
    CardsCard* Slot(int cardId) const {
        for (const auto& slot : m_Window->Cards())
            if (slot && slot->GetGameObject()->ActiveInHierarchy() && slot->Desc && slot->Desc->ID() == cardId) return slot.Get();
        return nullptr;
    }
    bool Tap(const engine::Component* target) {
        const bool landed = UiDriver::Click(target);
        Seconds(0.5);
        return landed;
    }

    UpgradeProductionWindow* m_Upgrade = nullptr;
    CardsWindow* m_Window = nullptr;
};

TEST_F(CardsWindowTest, TheGroupsAreShownAndATappedCardBecomesTheActiveOneOfItsGroupAndOfTheUpgradeWindow) {
    MineLine& shaft = *Mines().GetMine(0);
    ASSERT_TRUE(Tap(shaft.upgrade_button.Get()));
    ASSERT_TRUE(m_Upgrade->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(m_Upgrade->upgrade_icon->character_view->sprite, "card_preview_mine_male");

    // The upgrade window's card slot opens the cards on the shafts' tab.
    ASSERT_TRUE(Tap(m_Upgrade->upgrade_icon.Get()));
    ASSERT_TRUE(m_Window->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(m_Window->GetSelectGroup(), ProductionGroup::Mine);
    EXPECT_EQ(m_Window->title->GetText(), "Miner cards");
    // Legendary first, the owned common card before the locked ones (the golden miners' skin last).
    EXPECT_EQ(Shown(), (std::vector<int>{4, 3, 2, 0, 1, 15}));
    EXPECT_TRUE(Slot(0)->IsActive);
    EXPECT_TRUE(Slot(0)->Selected());
    EXPECT_FALSE(Slot(4)->IsActive);
    EXPECT_EQ(Slot(4)->passive_image->sprite, "cards_locked_mine");
    EXPECT_EQ(m_Window->banner->name_lbl->GetText(), "Rookie Miner");
    EXPECT_EQ(m_Window->banner->value_lbl->GetText(), "x1");

    // The other tabs show their own groups.
    ASSERT_TRUE(Tap(m_Window->swap_buttons->lift_btn.Get()));
    EXPECT_EQ(m_Window->title->GetText(), "Lifter cards");
    EXPECT_EQ(Shown(), (std::vector<int>{9, 8, 7, 5, 6}));
    EXPECT_EQ(m_Window->banner->name_lbl->GetText(), "Lever Hand");
    ASSERT_TRUE(Tap(m_Window->swap_buttons->trade_btn.Get()));
    EXPECT_EQ(Shown(), (std::vector<int>{14, 13, 12, 10, 11}));
    ASSERT_TRUE(Tap(m_Window->swap_buttons->mine_btn.Get()));
    EXPECT_EQ(Shown(), (std::vector<int>{4, 3, 2, 0, 1, 15}));

    // A locked card only fills the banner.
    ASSERT_TRUE(Tap(Slot(4)));
    EXPECT_EQ(m_Window->banner->name_lbl->GetText(), "Deep Master");
    EXPECT_FALSE(m_Window->HasSelection());
    EXPECT_FALSE(m_Window->card_popup->GetGameObject()->ActiveSelf());

    // A copy of the second common card unlocks it; tapped and confirmed, it is the shafts' card.
    Cards().AddCardProgress(*Cards().GetDescription(1), 1);
    m_Window->SelectGroup(ProductionGroup::Mine);
    ASSERT_TRUE(Slot(1)->IsActive);
    ASSERT_TRUE(Tap(Slot(1)));
    ASSERT_TRUE(m_Window->card_popup->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(Tap(m_Window->card_popup->button.Get()));
    EXPECT_FALSE(m_Window->card_popup->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Cards().GetData()->active_cards.active_miner, 1);
    EXPECT_TRUE(Slot(1)->Selected());
    EXPECT_FALSE(Slot(0)->Selected());
    EXPECT_EQ(m_Window->banner->name_lbl->GetText(), "Stone Cutter");
    // The miners are dressed anew for the card's figure, a woman's.
    ASSERT_FALSE(shaft.LineData()->characters_customization.empty());
    for (const CharacterData& look : shaft.LineData()->characters_customization) EXPECT_EQ(look.sex, Sex::Female);
    EXPECT_EQ(Cards().GetActiveKey(ProductionGroup::Mine), (CharacterKey{ProductionGroup::Mine, 2, Sex::Female}));

    // Back in the upgrade window the slot shows the new card.
    ASSERT_TRUE(Tap(m_Window->close_btn.Get()));
    Seconds(1);
    EXPECT_FALSE(m_Window->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(m_Upgrade->upgrade_icon->character_view->sprite, "card_preview_mine_female");
}

// A lesson's card step points at an unlocked card that is not in use, the shafts' first, and
// finishes when the player taps that card's tile.
TEST_F(CardsWindowTest, TheTutorialsCardSearcherFindsAnUnlockedCardNotInUseAndHearsItsTap) {
    m_Window->SelectGroup(ProductionGroup::Mine);
    m_Window->Show();
    Seconds(0.5);
    engine::GameObject* step = engine::GameObject::Create("Step");
    auto* searcher = step->AddComponent<Common::Tutorial::Searcher::CardsWindowSearcher>();
    searcher->Init();
    // Each tab holds only the card in use: nothing to point at, the window ends on the warehouse's.
    EXPECT_EQ(searcher->GetTarget(), nullptr);
    EXPECT_EQ(m_Window->GetSelectGroup(), ProductionGroup::Trade);

    // A second lifter card: found on the lift's tab, where the window now stands.
    Cards().AddCardProgress(*Cards().GetDescription(6), 1);
    engine::GameObject* tile = searcher->GetTarget();
    EXPECT_EQ(m_Window->GetSelectGroup(), ProductionGroup::Lift);
    ASSERT_NE(Slot(6), nullptr);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile, Slot(6)->click_catcher->GetGameObject());
    // Found once, it stays the answer while the window shows another tab.
    m_Window->SelectGroup(ProductionGroup::Mine);
    EXPECT_EQ(searcher->GetTarget(), tile);
    m_Window->SelectGroup(ProductionGroup::Lift);

    auto* catcher = step->AddComponent<Common::Tutorial::Condition::ButtonClickCatcher>();
    catcher->m_Searcher = searcher;
    int finished = 0;
    auto heard = catcher->OnCompleteState().Subscribe([&](const Tutorial::CompleteStateInfo&) { ++finished; });
    catcher->Init();
    ASSERT_TRUE(Tap(Slot(5)));
    EXPECT_EQ(finished, 0) << "the card in use";
    if (m_Window->card_popup->GetGameObject()->ActiveSelf()) {
        ASSERT_TRUE(Tap(m_Window->card_popup.Get()));
    }
    ASSERT_TRUE(Tap(Slot(6)));
    EXPECT_EQ(finished, 1);
    catcher->End();
    if (m_Window->card_popup->GetGameObject()->ActiveSelf()) {
        ASSERT_TRUE(Tap(m_Window->card_popup.Get()));
    }
    ASSERT_TRUE(Tap(Slot(6)));
    EXPECT_EQ(finished, 1) << "the step is over";
    engine::Object::DestroyImmediate(step);
}

TEST_F(CardsWindowTest, ATapOnThePopupItselfClosesItWithoutAChange) {
    Cards().AddCardProgress(*Cards().GetDescription(1), 1);
    m_Window->SelectGroup(ProductionGroup::Mine).Show();
    Seconds(1);
    ASSERT_TRUE(Tap(Slot(1)));
    ASSERT_TRUE(m_Window->HasSelection());
    ASSERT_TRUE(Tap(m_Window->card_popup->background.Get()));
    EXPECT_FALSE(m_Window->HasSelection());
    EXPECT_FALSE(m_Window->card_popup->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Cards().GetData()->active_cards.active_miner, 0);
}

}  // namespace
