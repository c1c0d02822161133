// The equipment and briefcase windows in a real window (SDL's offscreen driver), with the
// shipped tables: the way in from the collection, the craft tab, the confirmation, the stock
// tab, the item slot of the upgrade window, the reagents tab with its offer line, the tabs to
// the other super-manager windows and the chance lines, tapped with real mouse events;
// pictures of each are kept.
#include <gtest/gtest.h>

#include "FrontEndFixture.h"
#include "UiDriver.h"
#include "core/Hollin/Beans.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "equipment/EquipmentSuperManagersController.h"
#include "services/Player/PlayerController.h"
#include "screens/Briefcases/BriefcaseScreensController.h"
#include "screens/Continents/ContinentTasksViewController.h"
#include "screens/Continents/SuperManagerShopWindow.h"
#include "screens/Equipment/EquipmentSuperManagersView.h"
#include "screens/Shop/ShopWindow.h"
#include "screens/SuperManagers/SuperManagerScreensController.h"
#include "supermanagers/SuperManagersController.h"
#include "ui/Windows/WindowController.h"
#include "world/Currency/ContinentCurrencyController.h"

namespace equipment_screens_front_end_tests_file {

using game_screen_test::FrontEndTest;

// Helpers for the tests that click through the equipment, briefcase and shop windows. The finders
// look a screen up by its type and give null unless exactly one exists, so a single ASSERT_TRUE on
// the pointer catches both a missing screen and a doubled one.
class EquipmentScreenFrontEndTest : public FrontEndTest {
protected:
    void Shot(const char* name) { FrontEndTest::Shot(name, "EQUIPMENT_SHOTS"); }
    // Takes null and answers false for it. An object counts as up only if its parents are active
    // too, so a window inside a closed parent is not up.
    static bool Up(const engine::Component* c) { return c && c->GetGameObject()->ActiveInHierarchy(); }
    static EquipmentSuperManagersView* View() {
        auto views = engine::Engine::Get().FindObjectsOfType<EquipmentSuperManagersView>(true);
        return views.size() == 1u ? views.front() : nullptr;
    }
    static BriefcaseScreensController* Briefcases() {
        auto screens = engine::Engine::Get().FindObjectsOfType<BriefcaseScreensController>(true);
        return screens.size() == 1u ? screens.front() : nullptr;
    }
    static ShopWindow* Shop() {
        auto windows = engine::Engine::Get().FindObjectsOfType<ShopWindow>(true);
        return windows.size() == 1u ? windows.front() : nullptr;
    }
    // The shop is open and the section of `tab` stands in the window.
    static bool ShopShows(ShopTabs tab) {
        // A missing or closed shop ends the check here, before its sections are read.
        ShopWindow* shop = Shop();
        if (!Up(shop)) return false;
        for (const auto& [section, rect] : shop->m_Sections)
            if (section == tab && rect) {
                // The section counts as shown when its centre lies strictly between the top and
                // bottom edges of the window. A section scrolled away fails even though its object
                // is active; the horizontal position is not looked at.
                const auto at = testing_support::UiDriver::ScreenCenter(rect->GetGameObject());
                return at && at->y > 0 && at->y < kHeight;
            }
        // Reached when no section of this tab has a rectangle.
        return false;
    }
};

TEST_F(EquipmentScreenFrontEndTest, AHelmetIsCraftedAndPutOnAManagerFromItsUpgradeWindow) {
    ASSERT_TRUE(ReachGame());
    auto* supers = SuperManagersController::Instance();
    auto* equipment = Hollin::Beans::Find<EquipmentSuperManagersController>();
    auto views = engine::Engine::Get().FindObjectsOfType<EquipmentSuperManagersView>(true);
    auto screens = engine::Engine::Get().FindObjectsOfType<SuperManagerScreensController>(true);
    // The sizes are checked before front() is called on either list, which would be undefined on
    // an empty one.
    ASSERT_TRUE(supers && equipment && views.size() == 1u && screens.size() == 1u);
    ASSERT_TRUE(supers->IsEnableModule() && equipment->IsReady());
    EquipmentSuperManagersView& view = *views.front();
    SuperManagerScreensController& ui = *screens.front();
    // The new manager may bring up its unlock animation. It gets four seconds to appear and is
    // closed if it did, so that it does not lie over the windows clicked next.
    ASSERT_TRUE(supers->AddManager(1));
    Run(4);
    if (Up(ui.m_UnlockSuperManagerAnimation.Get())) {
        Click(ui.m_UnlockSuperManagerAnimation->m_ButtonClose->GetGameObject());
        Run(0.5);
    }
    // The first card asks for 10 copper ore, so its label reads "14/10" and 4 are left after the
    // craft, the number the Reagents_Common property must show. The 3 silver wire and 2 dragon
    // scale are found again in the rare and Zedo counts.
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
    // An ASSERT, because the next lines index the first card.
    ASSERT_EQ(main.ShownCards().size(), 6u);
    EXPECT_EQ(main.ShownCards()[0]->m_Slots[0]->m_Text->GetText(), "14/10");
    Shot("equipment-craft.png");
    // The make button leads to a confirmation window first; the results of the craft are checked
    // only after its OK.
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
    // A copy of the properties taken after the craft. A property that is absent makes at() throw,
    // so it fails the test instead of reading as 0.
    const auto properties = player->GetUserProperties();
    EXPECT_EQ(properties.at("Reagents_Common"), 4);
    EXPECT_EQ(properties.at("Reagents_Rare"), 3);
    EXPECT_EQ(properties.at("Reagents_Zedo"), 2);
    EXPECT_EQ(properties.at("Item_craft_upgrade"), 1);
    // The tabs are reached by index: 0 is craft, 1 is stock and 2 is reagents. The stock tab shows
    // one card, the item just made.
    Click(main.m_MenuButtons[1].m_Button->GetGameObject());
    Run(0.5);
    ASSERT_EQ(main.ShownCards().size(), 1u);
    Shot("equipment-stock.png");
    Click(main.m_MenuButtons[2].m_Button->GetGameObject());
    Run(0.5);
    Shot("equipment-reagents.png");
    // The equipment window is closed before the upgrade window opens, so the clicks that follow
    // land on the latter.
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
    // Row 0 is the item crafted above, the only one in stock.
    Click(view.m_ItemPicker->m_Rows[0].m_Button->GetGameObject());
    Run(0.5);
    // Checks both ends of the choice: the equipment index kept in the manager's data, and the icon
    // drawn in the slot of the window that is still open.
    EXPECT_EQ(supers->GetSuperManager(1)->Data()->IndexEquipment(), 1);
    EXPECT_EQ(upgrade.m_ItemIcon->sprite, "item_helmet_icon");
    Shot("equipment-worn.png");
}

TEST_F(EquipmentScreenFrontEndTest, EveryTabOfTheBriefcaseAndEquipmentWindowsLeadsToItsWindow) {
    ASSERT_TRUE(ReachGame());
    OpenContentGates();
    EquipmentSuperManagersView* view = View();
    BriefcaseScreensController* briefcases = Briefcases();
    auto* shopView = SuperManagerShopViewController::Instance();
    auto* continents = ContinentTasksViewController::Instance();
    auto* gems = ContinentCurrencyController::Instance();
    ASSERT_TRUE(view && briefcases && shopView && continents && gems && Hollin::Beans::Find<EquipmentSuperManagersController>()->IsReady());
    // An amount unlikely to appear by chance, added before either window opens. Both windows must
    // show it on their second counter at the end of the test.
    gems->AddValue(Utility::Datas::BigIntegerWrapper(987), ContinentCurrencyType::PurpleGems);
    BriefcaseWindow& briefcase = *briefcases->m_BriefcaseWindow.Get();
    SuperManagerEquipmentWindow& equipment = *view->m_MainWindow.Get();
    auto openBriefcases = [&] { briefcases->ShowWindow(); };
    auto openEquipment = [&] { view->ShowWindow(); };

    // One way between windows: open shows the window to start from, button finds the tab to click,
    // and arrived tells whether the right window came up. The button is a function so that it is
    // looked up when its row runs, after the window has opened.
    struct Way {
        const char* name;
        std::function<void()> open;
        Window* from;
        std::function<engine::GameObject*()> button;
        std::function<bool()> arrived;
    };
    // The two destinations that both windows lead to, shared by their rows.
    auto shopWindow = [&] { return Up(shopView->ShopWindow()); };
    auto minesWindow = [&] { return Up(continents->m_MinesWindow.Get()); };
    const Way ways[] = {
        {"briefcases: super managers", openBriefcases, &briefcase, [&] { return briefcase.m_SelectWindowButtonPanel->m_ManagerButton->GetGameObject(); }, shopWindow},
        {"briefcases: equipment", openBriefcases, &briefcase, [&] { return briefcase.m_SelectWindowButtonPanel->m_EquipmentButton->GetGameObject(); },
         [&] { return Up(&equipment); }},
        {"briefcases: mines", openBriefcases, &briefcase, [&] { return briefcase.m_SelectWindowButtonPanel->m_MineButton->GetGameObject(); }, minesWindow},
        {"briefcases: more tokens", openBriefcases, &briefcase, [&] { return briefcase.m_ToShopButton->GetGameObject(); },
         [] { return ShopShows(ShopTabs::Fragments); }},
        {"equipment: super managers", openEquipment, &equipment, [&] { return equipment.m_SelectWindowButtonPanel->m_ManagerButton->GetGameObject(); }, shopWindow},
        {"equipment: briefcases", openEquipment, &equipment, [&] { return equipment.m_SelectWindowButtonPanel->m_BriefcaseButton->GetGameObject(); },
         [&] { return Up(&briefcase); }},
        {"equipment: mines", openEquipment, &equipment, [&] { return equipment.m_SelectWindowButtonPanel->m_MineButton->GetGameObject(); }, minesWindow},
    };
    // Each way starts with every window closed. Otherwise the destination of the row before could
    // still be up and count as an arrival.
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        WindowController::Instance()->CloseAll();
        Run(1);
        way.open();
        Run(1);
        // An ASSERT, since a click on a tab of a window that did not open would say nothing about
        // the way itself.
        ASSERT_TRUE(Up(way.from));
        Click(way.button());
        Run(1);
        EXPECT_TRUE(way.arrived());
        EXPECT_FALSE(Up(way.from)) << "the window it left closed";
    }
    // Each window's own tab stays where it is; the gem counters read the balance.
    WindowController::Instance()->CloseAll();
    Run(1);
    openBriefcases();
    Run(1);
    // The tab of the window one is already in cannot be pressed, which is why the table above has
    // no row for it.
    EXPECT_FALSE(briefcase.m_SelectWindowButtonPanel->m_BriefcaseButton->interactable);
    // The number of counters is asserted because the second one is read next, the one for the
    // purple gems added above.
    ASSERT_EQ(briefcase.m_Indicators.size(), 3u);
    EXPECT_EQ(briefcase.m_Indicators[1]->m_AmountText->GetText(), "987");
    Shot("briefcase-window.png");
    WindowController::Instance()->CloseAll();
    Run(1);
    openEquipment();
    Run(1);
    EXPECT_FALSE(equipment.m_SelectWindowButtonPanel->m_EquipmentButton->interactable);
    EXPECT_EQ(equipment.m_Indicators[1]->m_AmountText->GetText(), "987");
}

TEST_F(EquipmentScreenFrontEndTest, TheReagentsTabPutsItsFirstReagentsBesideTheOfferWhileOneIsOnSale) {
    ASSERT_TRUE(ReachGame());
    OpenContentGates();
    EquipmentSuperManagersView* view = View();
    auto* equipment = Hollin::Beans::Find<EquipmentSuperManagersController>();
    ASSERT_TRUE(view && equipment && equipment->IsReady());
    equipment->AddResource("reward", "copper_ore", 14);
    SuperManagerEquipmentWindow& main = *view->m_MainWindow.Get();
    ParametersEquipment& bag = *equipment->GetParametersEquipment();
    view->ShowWindow();
    Run(1);
    // The number of tiles to expect comes from the shipped table, less its "none" entry. As count
    // gives 0 or 1 on a map, a table of nine entries with "none" expects eight tiles, and one
    // without it expects nine.
    const std::size_t reagents = bag.MapConfigResources.size() - bag.MapConfigResources.count("none");
    // Whether an offer runs, and how many reagents must then stand on the line beside it: two with
    // an offer, none without.
    struct Case {
        bool onSale;
        std::size_t firstLine;
    };
    for (const Case& c : {Case{true, 2}, Case{false, 0}}) {
        SCOPED_TRACE(c.onSale ? "on sale" : "no offer");
        // Replaces the question the window asks about a running offer. The answer is captured by
        // value, because the function stays in the bag after this round's case is gone.
        bag.CheckActiveOffer = [onSale = c.onSale] { return onSale; };
        // The craft tab first, so that the reagents tab is built anew.
        Click(main.m_MenuButtons[0].m_Button->GetGameObject());
        Click(main.m_MenuButtons[2].m_Button->GetGameObject());
        Run(0.5);
        EXPECT_EQ(Up(main.m_OfferButton.Get()), c.onSale);
        // An ASSERT, because with an offer the copper tile is taken from this line by index 1,
        // which needs two tiles.
        ASSERT_EQ(main.ShownReagents(true).size(), c.firstLine);
        EXPECT_EQ(main.ShownReagents(true).size() + main.ShownReagents(false).size(), reagents) << "every reagent shows once";
        // The first reagent on screen is the copper ore held, its count on its tile; each tile
        // stands clear of the others and of the offer.
        PanelReagents& copper = *(c.onSale ? main.ShownReagents(true) : main.ShownReagents(false))[1];
        // Copper ore is at index 1 of whichever list comes first: the line beside the offer, or
        // the plain list when there is none.
        EXPECT_EQ(copper.m_Text->GetText(), "14");
        // Gathers the box of every tile from both lists, and the offer's own box only while it is
        // shown.
        std::vector<SDL_Rect> boxes;
        if (c.onSale) boxes.push_back(WindowBox(main.m_OfferButton->GetGameObject()));
        for (bool first : {true, false})
            for (PanelReagents* tile : main.ShownReagents(first)) boxes.push_back(WindowBox(tile->GetGameObject()));
        // The inner loop starts at i + 1, so each pair is compared once and no box with itself:
        // three boxes give the pairs 0-1, 0-2 and 1-2.
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << i << " and " << j;
        Shot(c.onSale ? "equipment-reagents-offer.png" : "equipment-reagents-plain.png");
    }
    // The offer's button leads to the equipment offers in the shop.
    bag.CheckActiveOffer = [] { return true; };
    // The last round left the tab built without an offer. Going to the craft tab and back makes
    // the window ask again, and the offer button returns.
    Click(main.m_MenuButtons[0].m_Button->GetGameObject());
    Click(main.m_MenuButtons[2].m_Button->GetGameObject());
    Run(0.5);
    Click(main.m_OfferButton->GetGameObject());
    Run(1);
    // The equipment window must give way to the shop, and the shop must also stand at the right
    // section, not merely be open.
    EXPECT_FALSE(Up(&main));
    EXPECT_TRUE(ShopShows(ShopTabs::BattlePassOffer));
}

TEST_F(EquipmentScreenFrontEndTest, TheChanceLinesHideOnATouchOrAfterTheirTime) {
    ASSERT_TRUE(ReachGame());
    OpenContentGates();
    BriefcaseScreensController* briefcases = Briefcases();
    ASSERT_TRUE(briefcases);
    BriefcaseView& common = *briefcases->m_BriefcaseWindow->m_BriefcaseViews.front().Get();
    BriefcaseInfoView& info = *common.m_BriefcaseInfoView.Get();
    ChancePopUp& chances = *info.m_ChancePopUp.Get();
    // Whether the panel is touched, how long to wait after that, and whether the chance lines must
    // still be up at the end.
    struct Case {
        const char* name;
        bool touch;
        double wait;
        bool shown;
    };
    // Counted from the panel's opening, half a second before the wait.
    const Case cases[] = {{"a touch", true, 0, false}, {"just before its time", false, chances.m_ClosedTime - 1.0, true},
                          {"after its time", false, chances.m_ClosedTime - 0.3, false}};
    // The panel is opened anew for each case, so the time of its lines starts again from zero.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowController::Instance()->CloseAll();
        Run(1);
        briefcases->ShowWindow();
        Run(1);
        // The panel as its info button opens it (that tap is the briefcase screens' own test).
        info.Show();
        // This half second counts towards the time of the lines. If that time were 3 seconds, the
        // second case would look after 0.5 + 2.0 = 2.5 seconds, while they show, and the third
        // after 0.5 + 2.7 = 3.2 seconds, when they are gone.
        Run(0.5);
        ASSERT_TRUE(Up(&chances));
        EXPECT_NE(chances.m_Text->GetText(), "");
        // Press and release are sent as two events with a frame after each, so the check between
        // them sees the button still held. The release must follow, or the next case would begin
        // with the mouse down.
        if (c.touch) {
            // A press on the panel's plain plate, away from every button.
            PushButton(SDL_MOUSEBUTTONDOWN, WindowPoint(info.m_Panel->Find("ChancesTitle")));
            Frame();
            EXPECT_FALSE(Up(&chances)) << "hidden while the finger is still down";
            PushButton(SDL_MOUSEBUTTONUP, WindowPoint(info.m_Panel->Find("ChancesTitle")));
            Frame();
        }
        Run(c.wait);
        EXPECT_EQ(Up(&chances), c.shown);
        EXPECT_TRUE(Up(&info)) << "the panel itself stays";
        // The lines go by themselves but the panel does not, so it is closed with its own button
        // before the next case.
        Click(info.m_CloseButton->GetGameObject());
        Run(0.5);
    }
}

}  // namespace
