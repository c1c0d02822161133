/*
 * Builds a working set of super manager screens on top of the shared managers' scene and gives
 * tests short ways to set up state and read the result. Two small tables supply the managers and
 * their effects, and SetUp loads them before it builds the camera, the window layer and the
 * screens in that order. Tests then grant managers, gems or fragments, open a window through
 * m_Screens, move the clock and read the widgets. The numbers expected in the tests come from
 * these tables, so a change to a row changes the expected texts too.
 */
#pragma once
// The super managers' scene with their screens on a real window layer: managers 1 (shaft,
// Common) and 3 (shaft, Zedo) carry active effects read from a small effect table, 5 lifts
// and 9 sells. Gems, fragments and the manual clock are the tests' own.
#include <gtest/gtest.h>

#include "SuperManagersTestSupport.h"
#include "UiDriver.h"
#include "WindowTestScene.h"
#include "core/TextLocalizer.h"
#include "data/Localization/LocalizeMain.h"
#include "RecordingSoundPlayer.h"
#include "platform/ui/Camera.h"
#include "screens/SuperManagers/SuperManagerScreensController.h"
#include "screens/SuperManagers/SuperManagerScreensPrefab.h"
#include "ui/Windows/WindowController.h"
#include "ui/Windows/WindowSystemBuilder.h"

namespace supermanager_screens_tests {

// Row order matters: it is the order of the collection's cards, so Card(0) is manager 1, Card(1)
// is 3, Card(2) is 5 and Card(3) is 9. The quoted column holds the active effects, split by | into
// entries of effect, rarity and the manager level from which the effect works. Manager 1 thus has
// SpeedMoveJack from level 1 and UpgradeCost from level 2. The quotes are needed because the
// entries contain commas themselves.
inline const char* kManagersWithEffects =
    "##Header{Columns:2|Start:3}!##,,,,,,,,,,,,\n"
    "id,production_group,active_boost,icon_active_effect,index_active_effect,base_value_active_boost,time_active_boost,"
    "cooldown_active_boost,passive_boosts,incrase_from_level,rarity,weight,in_offer\n"
    "1,Mine,RssPerSec,,\"SpeedMoveJack,Common,1|UpgradeCost,Common,2\",2,30,120,{a:1|b:2},0.5,Common,10,FALSE\n"
    "3,Mine,MoveTime,,\"PiggyBank,Zedo,1\",4,59,90,{a:3},0.5,Zedo,10,FALSE\n"
    "5,Lift,RssPerSec,,,2,20,100,{a:4},0.5,Common,10,FALSE\n"
    "9,Trade,CargoAmount,,,2,20,100,{a:5},0.5,Legendary,10,TRUE\n";

// SpeedMoveJack at Common: base 2 at no stars, 3, 3.25, 3.75, 4, 5 with stars (levels 1-2),
// a level higher adds 0.5. UpgradeCost from level 2. PiggyBank at Zedo is 0 without stars.
inline const char* kEffects =
    "##Header{Title:2|Columns:3|Start:4}!##,,,,,,\n"
    "Title{Effect:SpeedMoveJack|Rarity:Common|SimpleText:x{0}|Row:6|DataInRow:1},,,,,,\n"
    "level,0,1,2,3,4,5\n"
    "1,2,3,3.25,3.75,4,5\n"
    "2,2.5,3.5,3.75,4.25,4.5,5.5\n"
    "3,3,4,4.25,4.75,5,6\n"
    "##Header{Title:2|Columns:3|Start:4}!##,,,,,,\n"
    "Title{Effect:UpgradeCost|Rarity:Common|SimpleText:-{0}%|Row:6|DataInRow:1},,,,,,\n"
    "level,0,1,2,3,4,5\n"
    "1,10,11,12,13,14,15\n"
    "2,12.5,13,14,15,16,17\n"
    "3,15,16,17,18,19,20\n"
    "##Header{Title:2|Columns:3|Start:4}!##,,,,,,\n"
    "Title{Effect:PiggyBank|Rarity:Zedo|SimpleText:|Row:6|DataInRow:1},,,,,,\n"
    "level,0,1,2,3,4,5\n"
    "1,0,1,2,3,4,5\n";

// Each test gets a fresh scene with no manager owned and no blue gems; whatever it needs, it
// grants itself through Own, Gems and m_Fragments.
class SuperManagerScreensTest : public supermanagers_tests::SuperManagersScene {
protected:
    // The order is a chain of needs. The base scene comes first, since it supplies m_Supers and
    // m_Context, and the effect table is written before Init receives the managers that name those
    // effects. The layer needs the camera and the screens need the layer's root. The screens'
    // fields are filled before their own phases run, and the window controller completes its three
    // phases before the screens start theirs.
    void SetUp() override {
        SuperManagersScene::SetUp();
        Localization::LocalizeMain::Install();
        WriteAsset("Bundles/common/balance/ConfigEffectSuperManagers.csv", kEffects);
        m_Supers->Init(true, supermanagers_tests::ParseManagers(kManagersWithEffects), supermanagers_tests::ParsePassive());
        m_Camera = engine::GameObject::Create("GameCamera")->AddComponent<ui::Camera>();
        m_Layer = WindowSystemBuilder::Build(m_Camera);
        m_Provided.push_back(Hollin::Beans::Provide<services::ISoundPlayer>(&m_Sounds));
        m_Provided.push_back(Hollin::Beans::Provide<IGUIPanelsOverlay>(&m_Panels));
        m_Screens = SuperManagerScreensPrefab::Build(m_Layer.root);
        // Built after the container's start: its fields are filled as the scene's boot would.
        m_Context->ConfigureObject(m_Screens);
        m_Layer.controller->PreInit();
        m_Layer.controller->Initing();
        m_Layer.controller->PostInit();
        m_Screens->PreInit();
        m_Screens->Initing();
        m_Screens->PostInit();
    }
    // The localizer is set through a static call and so outlives the fixture; emptying it keeps
    // this test's texts from reaching the next test. The base scene is taken down last, mirroring
    // SetUp.
    void TearDown() override {
        TextLocalizer::Set({});
        SuperManagersScene::TearDown();
    }

    // A failed ASSERT leaves only this helper, not the test that called it, so the first reported
    // failure is the one to read. Stars are added one by one and independently of the level:
    // Own(1, 49, 5) gives level 49 with five stars.
    void Own(int id, int level = 1, int stars = 0) {
        ASSERT_TRUE(m_Supers->AddManager(id));
        auto data = Record(id);
        data->SetLevel(level);
        for (int i = 0; i < stars; ++i) data->AddStar();
    }
    // Adds to the balance and does not replace it, so two calls sum up.
    void Gems(int blue) { m_Gems->AddValue(Utility::Datas::BigIntegerWrapper(blue), ContinentCurrencyType::BlueGems); }
    std::string BlueGems() const { return m_Gems->GetCurrencyValue(ContinentCurrencyType::BlueGems)->Value().get_str(); }
    // Moves the clock on by half a second, which gives windows time to finish opening or closing
    // before a test asks whether they are visible.
    void Settle() { Seconds(0.5); }
    // A null window counts as not visible. The whole parent chain is considered, so a window that
    // is active itself but sits under an inactive parent is reported as hidden; the Shown helpers
    // below follow the same two rules.
    static bool Visible(const Window* w) { return w && w->GetGameObject()->ActiveInHierarchy(); }
    static bool Shown(const engine::GameObject* o) { return o && o->ActiveInHierarchy(); }
    template <typename T>
    static bool Shown(const engine::Ref<T>& c) {
        return c && c->GetGameObject()->ActiveInHierarchy();
    }
    // This and the accessors below dereference at once, so they are for use after SetUp has built
    // the screens. The windows exist from then on, shown or not, which lets a test hold a
    // reference across several openings.
    UpGradeManagerWindow& Upgrade() { return *m_Screens->m_UpGradeManagerWindow.Get(); }
    SuperManagersWindow& Collection() { return *m_Screens->m_SuperManagersWindow.Get(); }
    UnlockSuperManagerAnimation& Unlock() { return *m_Screens->m_UnlockSuperManagerAnimation.Get(); }
    GemsShortagePopup& Shortage() { return *m_Screens->m_GemsShortagePopup.Get(); }
    // The collection's card of a manager, by the table's order.
    SuperManagerCardWithPieces& Card(std::size_t index) { return *Collection().Cards().at(index).Get(); }

    ui::Camera* m_Camera = nullptr;
    WindowSystemObjects m_Layer;
    testing_support::RecordingSoundPlayer m_Sounds;
    windows_test::FakePanels m_Panels;
    SuperManagerScreensController* m_Screens = nullptr;
};

}  // namespace supermanager_screens_tests
