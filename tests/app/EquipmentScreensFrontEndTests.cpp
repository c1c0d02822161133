// The equipment windows in a real window (SDL's offscreen driver), with the shipped tables:
// the way in from the collection, the craft tab, the confirmation, the stock tab and the item
// slot of the upgrade window, tapped with real mouse events; pictures of each are kept.
#include <gtest/gtest.h>

#include "FrontEndFixture.h"
#include "UiDriver.h"
#include "core/Hollin/Beans.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "equipment/EquipmentSuperManagersController.h"
#include "services/Player/PlayerController.h"
#include "screens/Equipment/EquipmentSuperManagersView.h"
#include "screens/SuperManagers/SuperManagerScreensController.h"
#include "supermanagers/SuperManagersController.h"

namespace equipment_screens_front_end_tests_file {

using game_screen_test::FrontEndTest;

class EquipmentScreenFrontEndTest : public FrontEndTest {
protected:
    void Shot(const char* name) { FrontEndTest::Shot(name, "EQUIPMENT_SHOTS"); }
    static bool Up(const engine::Component* c) { return c && c->GetGameObject()->ActiveInHierarchy(); }
};

TEST_F(EquipmentScreenFrontEndTest, AHelmetIsCraftedAndPutOnAManagerFromItsUpgradeWindow) {
    ASSERT_TRUE(ReachGame());
    auto* supers = SuperManagersController::Instance();
    auto* equipment = Hollin::Beans::Find<EquipmentSuperManagersController>();
    auto views = engine::Engine::Get().FindObjectsOfType<EquipmentSuperManagersView>(true);
    auto screens = engine::Engine::Get().FindObjectsOfType<SuperManagerScreensController>(true);
    ASSERT_TRUE(supers && equipment && views.size() == 1u && screens.size() == 1u);
    ASSERT_TRUE(supers->IsEnableModule() && equipment->IsReady());
    EquipmentSuperManagersView& view = *views.front();
    SuperManagerScreensController& ui = *screens.front();
    ASSERT_TRUE(supers->AddManager(1));
    Run(4);
    if (Up(ui.m_UnlockSuperManagerAnimation.Get())) {
        Click(ui.m_UnlockSuperManagerAnimation->m_ButtonClose->GetGameObject());
        Run(0.5);
    }
    equipment->AddResource("reward", "copper_ore", 14);
    equipment->AddResource("reward", "coal_dust", 6);
    equipment->AddResource("reward", "silver_wire", 3);
    equipment->AddResource("reward", "dragon_scale", 2);

    ui.ShowSuperManagersWindow();
    Run(0.5);
    ASSERT_TRUE(Up(view.m_OpenButton.Get()));
    Shot("equipment-collection-button.png");
    Click(view.m_OpenButton->GetGameObject());
    Run(0.5);
    SuperManagerEquipmentWindow& main = *view.m_MainWindow.Get();
    ASSERT_TRUE(Up(&main));
    ASSERT_EQ(main.ShownCards().size(), 6u);
    EXPECT_EQ(main.ShownCards()[0]->m_Slots[0].m_Text->GetText(), "14/10");
    Shot("equipment-craft.png");
    Click(main.ShownCards()[0]->m_MakeButton->GetGameObject());
    Run(0.5);
    ASSERT_TRUE(Up(view.m_MakingWindow.Get()));
    Shot("equipment-making.png");
    Click(view.m_MakingWindow->m_OkButton->GetGameObject());
    Run(0.5);
    EXPECT_FALSE(Up(view.m_MakingWindow.Get()));
    // The player's analytics properties count the reagents held by rarity and the item made.
    auto* player = Hollin::Beans::Find<PlayerController>();
    ASSERT_TRUE(player);
    const auto properties = player->GetUserProperties();
    EXPECT_EQ(properties.at("Reagents_Common"), 4);
    EXPECT_EQ(properties.at("Reagents_Rare"), 3);
    EXPECT_EQ(properties.at("Reagents_Zedo"), 2);
    EXPECT_EQ(properties.at("Item_craft_upgrade"), 1);
    Click(main.m_MenuButtons[1].m_Button->GetGameObject());
    Run(0.5);
    ASSERT_EQ(main.ShownCards().size(), 1u);
    Shot("equipment-stock.png");
    Click(main.m_MenuButtons[2].m_Button->GetGameObject());
    Run(0.5);
    Shot("equipment-reagents.png");
    Click(main.m_CloseButton->GetGameObject());
    Run(0.5);

    ui.ShowUpGradeManagerWindow(1);
    Run(0.5);
    UpGradeManagerWindow& upgrade = *ui.m_UpGradeManagerWindow.Get();
    ASSERT_TRUE(upgrade.m_EquipmentSlot->ActiveInHierarchy());
    Click(upgrade.m_EquipmentButton->GetGameObject());
    Run(0.5);
    ASSERT_TRUE(Up(view.m_ItemPicker.Get()));
    Shot("equipment-item-picker.png");
    Click(view.m_ItemPicker->m_Rows[0].m_Button->GetGameObject());
    Run(0.5);
    EXPECT_EQ(supers->GetSuperManager(1)->Data()->IndexEquipment(), 1);
    EXPECT_EQ(upgrade.m_ItemIcon->sprite, "item_helmet_icon");
    Shot("equipment-worn.png");
}

}  // namespace
