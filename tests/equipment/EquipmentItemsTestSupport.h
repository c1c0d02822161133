/*
 * Starts a super-manager scene with equipment whose balance tables are written as assets first, so
 * that the controllers load them during the start. Tests then act through the equipment
 * controller, whose windows are answered on the spot by a confirming view, or change the live
 * record directly through the helpers. Each restart looks the controller up again and gives it the
 * view, so pointers to the controller or its effects that a test took earlier should not be used
 * afterwards.
 */
#pragma once
// The super-manager scene with the equipment beans started from small tables of their own:
// reagents A, B (Common), C (Rarу), D (Zedo); the item "pick" on the three rarities with the
// recipes A 10 B 4 / A 6 C 3 / C 5 D 1; one item per other effect type, Common only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SuperManagersTestSupport.h"
#include "equipment/Effects/EquipmentEffectController.h"
#include "equipment/Effects/EquipmentEffectTypes.h"
#include "equipment/EquipmentSuperManagersController.h"
#include "equipment/Items/EquipmentEffectsParser.h"
#include "equipment/Items/EquipmentSuperManagersDataController.h"
#include "equipment/Items/EquipmentSuperManagersParser.h"
#include "equipment/Items/EquipmentSuperManagersViewParser.h"
#include "equipment/Items/ResourceSuperManagersParser.h"

namespace equipment_items_tests {

inline const char* kReagents =
    "##Header{Columns:2|Start:3}!##,,,,\n"
    "index,name_localize_key,resource_description_key,icon_name,rarity\n"
    "A,a,a,,Common\n"
    "B,b,b,,Common\n"
    "C,c,c,,Rar\u0443\n"
    "D,d,d,,Zedo\n";

// Values are percentages, so 15 is read as 0.15 and -20 lowers a parameter to 0.8. The last row
// ends before its value column on purpose, to cover a missing value.
inline const char* kEffects =
    "##Header{Columns:2|Start:3}!##,,,,\n"
    "index_effect,level,effect,description_key,value\n"
    "pick_1,1,RssPerSec,x,10\n"
    "pick_2,2,RssPerSec,x,20\n"
    "pick_3,3,RssPerSec,x,35\n"
    "bag,1,CargoAmount,x,15\n"
    "lamp,1,RssPerSecToCountActiveSuperManager,x,5\n"
    "calm_a,1,SpeedCooldownAllRegularManagers,x,-10\n"
    "calm_b,1,SpeedCooldownAllRegularManagers,x,-20\n"
    "calm_c,1,SpeedCooldownAllRegularManagers,x,10\n"
    "watch,1,ActiveAbilityTime,x\n";

// ResourceCount:2 in the title says how many name and count pairs follow the rarity column. The
// rows cover a "none" item, a "none" slot, empty slots, and one reagent named in both slots.
inline const char* kItems =
    "##Header{Title:2|Columns:3|Start:4}!##,,,,,,,,,\n"
    "Title{ResourceCount:2},,,,,,,,,\n"
    "name,name_localize_key,icon_name,drawing_icon_name,effect,rarity,resource_name_1,resource_count_1,resource_name_2,resource_count_2\n"
    "pick,pick,,,pick_1,Common,A,10,B,4\n"
    "pick,pick,,,pick_2,Rar\u0443,A,6,C,3\n"
    "pick,pick,,,pick_3,Zedo,C,5,D,1\n"
    "none,,,,,,,,,\n"
    "bag,bag,,,bag,Common,A,3,none,0\n"
    "lamp,lamp,,,lamp,Common,A,1,,\n"
    "calm_a,calm,,,calm_a,Common,A,1,,\n"
    "calm_b,calm,,,calm_b,Common,A,1,,\n"
    "calm_c,calm,,,calm_c,Common,A,1,,\n"
    "watch,watch,,,watch,Common,A,2,A,2\n";

// The order of the rows sets the order of rarities that upgrading climbs. The word "nocolour" is
// there to be unreadable as a colour.
inline const char* kView =
    "##Header{Title:2|Columns:3|Start:4}!##,,,,,,,,,,,\n"
    "\"Title{ok_color:#3FBF5A|error_color:#E04040|icon_none_sprite:|background_none_sprite:}\",,,,,,,,,,,\n"
    "index_rarity,outline_color,backing_color,bottom_plate_color,super_manager_card_back_color,super_manager_back_color,"
    "super_manager_card_back_level_color,super_manager_card_glow_back_color,super_manager_card_glow_top_color,background_sprite,"
    "background_mini_sprite,super_manager_card_panel_item_sprite\n"
    "Common,#7FA7C9,#DDE8F2,#5D7F9E,#B8CCE0,#92AECB,#5D7F9E,#CFE0F0,#FFF,,,\n"
    "Rar\u0443,#A46BD6,#EBDDF6,#6F3FA0,#CDB0E8,#B48ADB,#6F3FA0,#E3CFF4,#FFF,,,\n"
    "Zedo,#E0A030,#FBEBCB,#A8701A,#F0CE88,#E6B55A,#A8701A,#F8E2B0,nocolour,,,\n";

// Confirms every window at once, as a player tapping "yes" would.
class ConfirmingView final : public IEquipmentSuperManagersView {
public:
    void ShowWindow() override {}
    void ShowListAllEquipmentAndUsedManagerWindow(int) override {}
    void ShowListManagers(int) override {}
    // The accord runs before this call returns, so a test can check the crafted or upgraded item
    // right after calling the controller.
    void ShowMakingEquipmentWindow(std::function<void()> onAccord, const EquipmentSuperManagers& definition) override {
        ++making;
        shown = definition.Name + " " + definition.Rarity;
        if (confirm) onAccord();
    }
    // The list is copied before the accord runs, so the refund can still be read, and even offered
    // again, once the item is gone.
    void ShowRemovingEquipmentWindow(std::function<void()> onAccord, const std::vector<RecipeElementEquipment>& list) override {
        refund = list;
        if (confirm) onAccord();
    }
    void UpdateSuperManagerEquipmentWindow() override { ++refreshed; }

    bool confirm = true;
    int making = 0, refreshed = 0;
    std::string shown;
    std::vector<RecipeElementEquipment> refund;
};

class EquipmentItemsScene : public supermanagers_tests::SuperManagersScene {
protected:
    void SetUp() override {
        SuperManagersScene::SetUp();
        // The tables must be written before Restart, because the controller has to be ready as
        // soon as the scene has started.
        WriteTables();
        Restart(nullptr);
    }
    void WriteTables() {
        WriteAsset("Bundles/common/balance/ResourceSuperManagers.csv", kReagents);
        WriteAsset("Bundles/common/balance/EquipmentEffects.csv", kEffects);
        WriteAsset("Bundles/common/balance/EquipmentSuperManagers.csv", kItems);
        WriteAsset("Bundles/common/balance/EquipmentSuperManagersViewConfig.csv", kView);
    }
    // A new start with the super managers' save given; the equipment record starts new.
    void Restart(std::unique_ptr<Data> superManagers) {
        Start(std::move(superManagers));
        m_Equipment = Hollin::Beans::Find<EquipmentSuperManagersController>();
        // A failed ASSERT leaves only this helper. When SetUp called it, the test body is skipped;
        // when a test called it directly, the test goes on.
        ASSERT_TRUE(m_Equipment && m_Equipment->IsReady());
        m_Equipment->SetView(&m_View);
        m_Effects = m_Equipment->Effects();
    }

    // Returns the live record by reference, so assigning a new one to it resets items, reagents
    // and indices between cases.
    EquipmentSuperManagersData& Record() { return m_Equipment->GetParametersEquipment()->Data->Data(); }
    ParametersEquipment& Parameters() { return *m_Equipment->GetParametersEquipment(); }
    int Held(const std::string& reagent) { return Record().GetCount(reagent); }
    // Writes to the record without going through the controller's AddResource, which reports the
    // reagent.
    void Give(const std::string& reagent, int count) { Record().AddCountResource(reagent, count); }
    EquipmentPtr Item(const std::string& name, const std::string& rarity) { return Parameters().Find(name, rarity); }
    int Sent(const std::string& name) const {
        int n = 0;
        for (const auto& sent : m_Analytics.sent) n += sent.name == name;
        return n;
    }
    // The manager on a line of the home location.
    void Place(int id, const LineKey& line) {
        // Moves the scene to the home location first, so calling this while another location is on
        // screen changes the location too.
        Enter(supermanagers_tests::kHome);
        m_Managers->HireManager(Record(id), line);
    }
    // The Record without arguments hides the base class's overload of the same name, so this
    // forwarder is needed to keep Record(id) callable.
    std::shared_ptr<SuperManagerData> Record(int id) { return SuperManagersScene::Record(id); }

    ConfirmingView m_View;
    EquipmentSuperManagersController* m_Equipment = nullptr;
    EquipmentEffectController* m_Effects = nullptr;
};

}  // namespace equipment_items_tests
