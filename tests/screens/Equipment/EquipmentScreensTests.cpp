// The equipment windows played with clicks: crafting an item, putting it on a super manager
// from its upgrade window, and its bonus in force.
#include <filesystem>

#include "SuperManagerScreensTestSupport.h"
#include "equipment/Effects/EquipmentEffectTypes.h"
#include "equipment/EquipmentSuperManagersController.h"
#include "equipment/Items/EquipmentEffectsParser.h"
#include "equipment/Items/EquipmentSuperManagersDataController.h"
#include "equipment/Items/EquipmentSuperManagersParser.h"
#include "equipment/Items/EquipmentSuperManagersViewParser.h"
#include "equipment/Items/ResourceSuperManagersParser.h"
#include "production/Interfaces/IEquipmentEffectController.h"
#include "screens/Equipment/EquipmentScreensPrefab.h"
#include "screens/Equipment/EquipmentSuperManagersView.h"
#include "shop/Offers/OverviewWindowSettings.h"

namespace equipment_screens_tests_file {

using namespace supermanager_screens_tests;
using testing_support::UiDriver;

const char* kReagents =
    "##Header{Columns:2|Start:3}!##,,,,\n"
    "index,name_localize_key,resource_description_key,icon_name,rarity\n"
    "copper_ore,equipment/reagent_copper_ore,x,reagent_copper_ore,Common\n"
    "silver_wire,equipment/reagent_silver_wire,x,reagent_silver_wire,Rar\u0443\n";
// One row for each level of the helmet's bonus. The windows show 10 as 10%, and the step to the
// second level as 25 - 10 = +15%.
const char* kEffects =
    "##Header{Columns:2|Start:3}!##,,,,\n"
    "index_effect,level,effect,description_key,value\n"
    "helmet_1,1,RssPerSec,equipment/effect_rss_per_sec,10\n"
    "helmet_2,2,RssPerSec,equipment/effect_rss_per_sec,25\n";
// Two rows with one name are two levels of the same item, each pointing to its effect by
// index_effect. The first level costs 3 copper and has none as its second resource; the second
// costs 4 copper and 2 silver.
const char* kItems =
    "##Header{Title:2|Columns:3|Start:4}!##,,,,,,,,,\n"
    "Title{ResourceCount:2},,,,,,,,,\n"
    "name,name_localize_key,icon_name,drawing_icon_name,effect,rarity,resource_name_1,resource_count_1,resource_name_2,resource_count_2\n"
    "helmet,equipment/item_helmet,item_helmet_icon,item_helmet_icon,helmet_1,Common,copper_ore,3,none,0\n"
    "helmet,equipment/item_helmet,item_helmet_icon,item_helmet_icon,helmet_2,Rar\u0443,copper_ore,4,silver_wire,2\n";
// Gives each rarity its colours and sprites. The worn helmet is Common, so its slot is later
// expected to show equipment_back_mini_common.
const char* kView =
    "##Header{Title:2|Columns:3|Start:4}!##,,,,,,,,,,,\n"
    "\"Title{ok_color:#3FBF5A|error_color:#E04040|icon_none_sprite:equipment_slot_plus|background_none_sprite:equipment_slot_empty}\",,,,,,,,,,,\n"
    "index_rarity,outline_color,backing_color,bottom_plate_color,super_manager_card_back_color,super_manager_back_color,"
    "super_manager_card_back_level_color,super_manager_card_glow_back_color,super_manager_card_glow_top_color,background_sprite,"
    "background_mini_sprite,super_manager_card_panel_item_sprite\n"
    "Common,#7FA7C9,#DDE8F2,#5D7F9E,#B8CCE0,#92AECB,#5D7F9E,#CFE0F0,#FFF,equipment_back_common,equipment_back_mini_common,equipment_panel_common\n"
    "Rar\u0443,#A46BD6,#EBDDF6,#6F3FA0,#CDB0E8,#B48ADB,#6F3FA0,#E3CFF4,#FFF,equipment_back_rare,equipment_back_mini_rare,equipment_panel_rare\n";

class EquipmentScreensTest : public SuperManagerScreensTest {
protected:
    void SetUp() override {
        SuperManagerScreensTest::SetUp();
        // The equipment bundle itself is linked in from the old root, while the balance tables are
        // written into the test's own asset folder.
        std::filesystem::create_directory_symlink(m_OldRoot / "Bundles/equipment", m_Assets / "Bundles/equipment");
        WriteAsset("Bundles/common/balance/ResourceSuperManagers.csv", kReagents);
        WriteAsset("Bundles/common/balance/EquipmentEffects.csv", kEffects);
        WriteAsset("Bundles/common/balance/EquipmentSuperManagers.csv", kItems);
        WriteAsset("Bundles/common/balance/EquipmentSuperManagersViewConfig.csv", kView);
        // The tables have to be on disk by now, because the equipment controller is expected to be
        // ready as soon as this call is done.
        m_Supers->Init(true, supermanagers_tests::ParseManagers(kManagersWithEffects), supermanagers_tests::ParsePassive());
        m_Equipment = Hollin::Beans::Find<EquipmentSuperManagersController>();
        // A failed check here ends SetUp and skips the test body, but TearDown still runs.
        ASSERT_TRUE(m_Equipment && m_Equipment->IsReady());
        m_View = EquipmentScreensPrefab::Build(m_Layer.root, m_Screens);
        // Built after the window system's start: the windows are initialised as it would.
        for (Window* window : std::initializer_list<Window*>{m_View->m_MainWindow.Get(), m_View->m_ItemPicker.Get(), m_View->m_ManagerPicker.Get(),
                                                             m_View->m_MakingWindow.Get(), m_View->m_RemovingWindow.Get()})
            window->Init();
        m_Context->ConfigureObject(m_View);
        m_View->Initing();
        Frames();
    }
    void TearDown() override {
        // The controller is parted from the view before the base fixture takes the rest down. The
        // check for null covers a SetUp that stopped before the controller was found.
        if (m_Equipment) m_Equipment->SetView(nullptr);
        SuperManagerScreensTest::TearDown();
    }
    SuperManagerEquipmentWindow& Main() { return *m_View->m_MainWindow.Get(); }
    // Looks the card up afresh at each call, so it follows the tab now shown. An index past the
    // shown cards throws instead of reading beyond the list.
    EquipmentItemCard& Card(std::size_t i) { return *Main().ShownCards().at(i); }

    EquipmentSuperManagersController* m_Equipment = nullptr;
    EquipmentSuperManagersView* m_View = nullptr;
};

TEST_F(EquipmentScreensTest, AnItemCraftedInTheWindowIsWornFromTheUpgradeWindowAndRaisesItsLine) {
    Own(1);
    // Two copper is one short of the first recipe's three, so the card must show 2/3 and keep its
    // button off.
    m_Equipment->AddResource("reward", "copper_ore", 2);

    // From the collection, the equipment window opens on its craft tab.
    m_Screens->ShowSuperManagersWindow();
    Settle();
    ASSERT_TRUE(Shown(m_View->m_OpenButton));
    ASSERT_TRUE(UiDriver::Click(m_View->m_OpenButton.Get()));
    Settle();
    ASSERT_TRUE(Visible(&Main()));
    EXPECT_EQ(Main().LastNameButton(), "Craft");
    ASSERT_EQ(Main().ShownCards().size(), 1u);
    EXPECT_EQ(Card(0).m_Name->GetText(), "Miner's Helmet");
    EXPECT_EQ(Card(0).m_Icon->sprite, "item_helmet_icon");
    EXPECT_EQ(Card(0).m_Slots[0]->m_Text->GetText(), "2/3");
    EXPECT_FALSE(Card(0).m_MakeButton->interactable);
    // The first level's second resource is none, so its slot stays hidden instead of showing an
    // empty count.
    EXPECT_FALSE(Shown(Card(0).m_Slots[1]));
    // One more reagent arrives while the window is open: the card can be made.
    m_Equipment->AddResource("reward", "copper_ore", 1);
    // No frames are stepped after the reagent is added, so the open window has to refresh its card
    // within that call.
    EXPECT_EQ(Card(0).m_Slots[0]->m_Text->GetText(), "3/3");
    ASSERT_TRUE(Card(0).m_MakeButton->interactable);
    ASSERT_TRUE(UiDriver::Click(Card(0).m_MakeButton.Get()));
    Settle();
    MakingEquipmentWindow& making = *m_View->m_MakingWindow.Get();
    ASSERT_TRUE(Visible(&making));
    EXPECT_EQ(making.m_Title->GetText(), "Craft item");
    EXPECT_EQ(making.m_Value->GetText(), "10%");
    ASSERT_TRUE(UiDriver::Click(making.m_OkButton.Get()));
    Settle();
    EXPECT_FALSE(Visible(&making));
    EXPECT_EQ(m_Equipment->GetParametersEquipment()->Data->Data().m_EquipmentsData.size(), 1u);
    // The craft has used up all three reagents, and the recipe stays on the craft tab with its
    // count back at 0.
    EXPECT_EQ(Card(0).m_Slots[0]->m_Text->GetText(), "0/3");

    // The stock tab shows it, not yet worn, with the upgrade's reagents.
    ASSERT_TRUE(UiDriver::Click(Main().m_MenuButtons[1].m_Button.Get()));
    ASSERT_EQ(Main().ShownCards().size(), 1u);
    EXPECT_TRUE(Shown(Card(0).m_UpgradeButton));
    EXPECT_EQ(Card(0).m_UpgradeBonus->GetText(), "+15%");
    // The item has no wearer yet, so this text is blank until a manager puts it on.
    EXPECT_EQ(Card(0).m_Wearer->GetText(), "");
    ASSERT_TRUE(UiDriver::Click(Main().m_CloseButton.Get()));
    Settle();

    // The manager's upgrade window offers its empty slot; the picker puts the helmet on.
    m_Screens->ShowUpGradeManagerWindow(1);
    Settle();
    ASSERT_TRUE(Shown(Upgrade().m_EquipmentSlot.Get()));
    // With nothing worn, the slot itself is shown but the item's backing in it is not.
    EXPECT_FALSE(Shown(Upgrade().m_ItemBack));
    ASSERT_TRUE(UiDriver::Click(Upgrade().m_EquipmentButton.Get()));
    Settle();
    ListAllEquipmentAndUsedManagerWindow& picker = *m_View->m_ItemPicker.Get();
    ASSERT_TRUE(Visible(&picker));
    EXPECT_EQ(picker.m_Rows[0].m_Name->GetText(), "Miner's Helmet");
    ASSERT_TRUE(UiDriver::Click(picker.m_Rows[0].m_Button.Get()));
    Settle();
    EXPECT_FALSE(Visible(&picker));
    // The record points to the worn item by number, and the one item crafted so far is number 1.
    EXPECT_EQ(Record(1)->IndexEquipment(), 1);
    ASSERT_TRUE(Shown(Upgrade().m_ItemBack));
    EXPECT_EQ(Upgrade().m_ItemIcon->sprite, "item_helmet_icon");
    EXPECT_EQ(Upgrade().m_ItemBack->sprite, "equipment_back_mini_common");

    // On its shaft with its boost running, the helmet adds its tenth to the output.
    Enter(supermanagers_tests::kHome);
    // Hiring puts the manager on the mine line and activating starts the boost. The bonus is
    // checked on that same line.
    m_Managers->HireManager(Record(1), LineKey::Mine(0));
    m_Managers->ActivateManager(Record(1), LineKey::Mine(0));
    auto* production = Hollin::Beans::Find<IEquipmentEffectController>();
    ASSERT_TRUE(production);
    // The bonus is a factor: 10 from the effects table becomes 1 + 10 / 100 = 1.1.
    EXPECT_FLOAT_EQ(production->GetBonus("RssPerSec", LineKey::Mine(0)), 1.1f);
}

TEST_F(EquipmentScreensTest, TheUpgradeWindowsSlotCarriesItsWearersDescription) {
    struct Case {
        int level, stars;
        std::string levelText;
    };
    // The label depends on the stars and not on the level: level 12 with four stars still shows
    // its number, while level 3 with five stars reads Max level.
    for (const Case& c : {Case{7, 0, "7"}, Case{12, 4, "12"}, Case{3, 5, "Max level"}}) {
        SCOPED_TRACE(c.levelText);
        // The cases share one manager, so the one owned from the pass before is removed first and
        // can be given again with the new level and stars.
        if (m_Supers->GetSuperManager(1)->IsBuy()) m_Supers->RemoveManager(1);
        Own(1, c.level, c.stars);
        const std::optional<ButtonState> slot = Upgrade().GetButtonState(1);
        ASSERT_TRUE(slot);
        ASSERT_TRUE(slot->Settings());
        const ManagerMainDescriptionSettings& wearer = *slot->Settings();
        EXPECT_EQ(wearer.NameManager, "Greta Flint");
        EXPECT_EQ(wearer.LevelText, c.levelText);
        // Compared with the controller's own icon for the same manager, so the expected value
        // follows the data instead of being written out here.
        EXPECT_EQ(wearer.PortraitImage, m_Supers->GetIcon(1));
        EXPECT_FALSE(wearer.DescriptionManager.empty());
    }
}

TEST_F(EquipmentScreensTest, TheDevelopersPlusAndMinusOnARecipesReagentShowInTestModeOnly) {
    m_Equipment->AddResource("reward", "copper_ore", 2);
    ParametersEquipment& bag = *m_Equipment->GetParametersEquipment();
    struct Case {
        bool testMode;
        const char* button;
        const char* after;
    };
    // The count never falls below 0: 2 less 5 is 0.
    for (const Case& c : {Case{false, nullptr, "2/3"}, Case{true, "Minus", "0/3"}, Case{true, "Plus", "5/3"}}) {
        SCOPED_TRACE(std::string(c.testMode ? "test mode" : "no test mode") + " " + (c.button ? c.button : ""));
        // The flag is copied into the lambda because the bag keeps the function after this case,
        // and the list it comes from, are gone.
        bag.CheckTestMode = [on = c.testMode] { return on; };
        m_View->ShowWindow();
        Settle();
        ReagentsMiniPanel& copper = *Card(0).m_Slots[0].Get();
        EXPECT_EQ(Shown(copper.m_Plus), c.testMode);
        EXPECT_EQ(Shown(copper.m_Minus), c.testMode);
        // The first case has no button, and building a std::string from its null pointer would be
        // undefined behaviour.
        if (c.button) {
            ASSERT_TRUE(UiDriver::Click((std::string(c.button) == "Plus" ? copper.m_Plus : copper.m_Minus).Get()));
        }
        EXPECT_EQ(Card(0).m_Slots[0]->m_Text->GetText(), c.after);
        // The recipe needs 3 copper, so of the three counts only 5 is enough to switch the make
        // button on.
        EXPECT_EQ(Card(0).m_MakeButton->interactable, std::string(c.after) == "5/3");
        // Closing the window lets the next pass open it anew under its own test mode.
        Main().Close();
        Settle();
    }
}

}  // namespace
