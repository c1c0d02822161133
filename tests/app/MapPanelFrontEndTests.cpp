// The world map's bottom panel and small islands in a real window (SDL's offscreen driver) on
// the manual clock: a real mouse click on each opens its window over the map, the collection
// lists the other open locations of the map's islands, and the gated islands stay locked
// until their gate opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "FrontEndFixture.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/TypeName.h"
#include "screens/CollectMoney/InstantCollectionWindow.h"
#include "screens/Map/DownloadBundleNowWindow.h"
#include "screens/Map/MapWindow.h"
#include "world/Locations/IDownloadBundleNowWindow.h"
#include "ui/Hud/BottonPanelModul.h"
#include "ui/Hud/GUIController.h"
#include "ui/Windows/WindowController.h"
#include "world/Locations/LocationsController.h"

namespace map_panel_front_end_tests_file {

using game_screen_test::FrontEndTest;

class MapPanelFrontEndTest : public FrontEndTest {
protected:
    void Shot(const char* name) { FrontEndTest::Shot(name, "MAP_PANEL_SHOTS"); }

    MapWindow& OpenMap() {
        auto maps = engine::Engine::Get().FindObjectsOfType<MapWindow>(true);
        EXPECT_EQ(maps.size(), 1u);
        Click(GUIController::Instance()->GetGameUI()->BottomPanelModule()->mapButton->GetGameObject());
        Run(1);
        EXPECT_TRUE(maps.front()->GetGameObject()->ActiveInHierarchy());
        return *maps.front();
    }
    static std::string Active() {
        Window* window = WindowController::Instance() ? WindowController::Instance()->ActiveWindow() : nullptr;
        return window ? engine::ShortTypeNameOf(*window) : std::string("none");
    }
    // Closes the window in front and waits for the map to be in front again.
    void BackToMap(MapWindow& map) {
        if (Window* window = WindowController::Instance()->ActiveWindow(); window && window != &map) window->Close();
        Run(1);
        EXPECT_EQ(WindowController::Instance()->ActiveWindow(), &map);
    }
};

struct PanelButton {
    const char* what;
    std::function<ui::Button*(MapWindow&)> button;
    const char* window;
};

TEST_F(MapPanelFrontEndTest, EveryButtonOfThePanelAndTheSmallIslandsOpensItsWindowOverTheMap) {
    ASSERT_TRUE(ReachGame());
    OpenContentGates();
    Run(1);
    MapWindow& map = OpenMap();
    ASSERT_TRUE(map.bottonPanelMapWindow && map.smalIslands);
    Shot("map-panel.png");
    const PanelButton cases[] = {
        {"prestige", [](MapWindow& m) { return m.bottonPanelMapWindow->prestigeButton.Get(); }, "PrestigeWindow"},
        {"collect", [](MapWindow& m) { return m.bottonPanelMapWindow->openCollectButton.Get(); }, "InstantCollectionWindow"},
        {"shop", [](MapWindow& m) { return m.smalIslands->btnShop.Get(); }, "ShopWindow"},
        {"research", [](MapWindow& m) { return m.smalIslands->btnRes.Get(); }, "ResearchWindow"},
        {"expeditions", [](MapWindow& m) { return m.smalIslands->btnExp.Get(); }, "ExpeditionWindow"},
        {"cards", [](MapWindow& m) { return m.smalIslands->btnCard.Get(); }, "CardsWindow"},
    };
    for (const PanelButton& c : cases) {
        SCOPED_TRACE(c.what);
        ui::Button* button = c.button(map);
        ASSERT_NE(button, nullptr);
        Click(button->GetGameObject());
        Run(1);
        EXPECT_EQ(Active(), c.window);
        if (std::string(c.what) == "shop") {
            // A second tap on the shop's island, were it reachable, closes the shop again.
            map.smalIslands->OnShop();
            Run(1);
            EXPECT_EQ(WindowController::Instance()->ActiveWindow(), &map);
        }
        BackToMap(map);
    }
}

TEST_F(MapPanelFrontEndTest, TheCollectionListsTheOtherOpenLocationsOfTheMapsIslandsButTheEventOnes) {
    ASSERT_TRUE(ReachGame());
    LocationsController* locations = LocationsController::Instance();
    locations->OpenAllLocation();
    Run(1);
    MapWindow& map = OpenMap();
    // The event island stands on the map too, and is left out of the collection.
    const bool eventOnMap = std::any_of(map.islands.begin(), map.islands.end(), [](const auto& island) {
        return island && island->GetIsland() == Island::EventLocation;
    });
    EXPECT_TRUE(eventOnMap);
    const auto collected = map.bottonPanelMapWindow->CollectedIslands();
    EXPECT_EQ(collected, (std::vector<Island>{Island::Island1, Island::Island2, Island::Island3, Island::Island4, Island::Island5, Island::Island6}));

    Click(map.bottonPanelMapWindow->openCollectButton->GetGameObject());
    Run(1);
    ASSERT_EQ(Active(), "InstantCollectionWindow");
    auto* window = static_cast<InstantCollectionWindow*>(WindowController::Instance()->ActiveWindow());
    std::vector<LocationKey> expected;
    for (const LocationData& record : locations->Data()->datas)
        if (std::find(collected.begin(), collected.end(), record.key.island) != collected.end() && locations->IsLocationOpen(record.key) &&
            !locations->IsCurrentLocation(record.key))
            expected.push_back(record.key);
    std::vector<LocationKey> listed;
    for (const auto& entry : window->MoneyIslands()) listed.push_back(entry.Key);
    EXPECT_GT(expected.size(), 5u);
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(window->Rows().size(), 5 * collected.size());
    Shot("map-panel-collection.png");
}

TEST_F(MapPanelFrontEndTest, TheCardsAndExpeditionsIslandsStayLockedUntilTheirGatesOpen) {
    ASSERT_TRUE(ReachGame());
    MapWindow& map = OpenMap();
    SmalIslands& islands = *map.smalIslands;
    ASSERT_TRUE(islands.cardLock && islands.expLock);
    // A new game: both gates are closed, and a tap on either island is taken by its lock.
    EXPECT_TRUE(islands.cardLock->ActiveSelf());
    EXPECT_TRUE(islands.expLock->ActiveSelf());
    Shot("map-panel-locked.png");
    for (ui::Button* button : {islands.btnCard.Get(), islands.btnExp.Get()}) {
        Click(button->GetGameObject());
        Run(1);
        EXPECT_EQ(WindowController::Instance()->ActiveWindow(), &map);
    }
    // The gates open while the map is in front: the locks go within its next refresh.
    OpenContentGates();
    Run(1.5);
    EXPECT_FALSE(islands.cardLock->ActiveSelf());
    EXPECT_FALSE(islands.expLock->ActiveSelf());
    Click(islands.btnCard->GetGameObject());
    Run(1);
    EXPECT_EQ(Active(), "CardsWindow");
}

// The map hidden under the collection is still open; destroyed there (a scene torn down),
// it no longer counts as open, so the offline-income greeting that waits for it comes again.
TEST_F(MapPanelFrontEndTest, AMapDestroyedUnderTheCollectionNoLongerCountsAsOpen) {
    ASSERT_TRUE(ReachGame());
    MapWindow& map = OpenMap();
    Click(map.bottonPanelMapWindow->openCollectButton->GetGameObject());
    Run(1);
    ASSERT_EQ(Active(), "InstantCollectionWindow");
    EXPECT_TRUE(MapWindow::mapIsOpen);
    engine::Object::Destroy(map.GetGameObject());
    Run(0.1);
    EXPECT_FALSE(MapWindow::mapIsOpen);
}

// Entering a location from the map whose scenery has not come yet: the notice the locations
// find in the container opens instead of the switch, its button closes it, the download goes
// on, and the same tap a moment later enters the location.
TEST_F(MapPanelFrontEndTest, AMineWhoseSceneryIsMissingShowsTheDownloadNoticeAndIsEnteredOnceItHasCome) {
    ASSERT_TRUE(ReachGame());
    auto* notice = dynamic_cast<DownloadBundleNowWindow*>(Hollin::Beans::Find<IDownloadBundleNowWindow>());
    ASSERT_NE(notice, nullptr);
    LocationsController* locations = LocationsController::Instance();
    const LocationKey start = locations->CurrentKey();
    // The third mine of the first island: open, its scenery not downloaded at the start.
    const LocationKey third(Island::Island1, Location::Location3);
    locations->OpenAllLocation();
    Run(1);
    MapWindow& map = OpenMap();
    auto enter = [&] {
        Click(map.GetMapIsland(third)->click_catcher->GetGameObject());
        Run(0.5);
        ASSERT_TRUE(map.popup->enter_button->GetGameObject()->ActiveInHierarchy());
        Click(map.popup->enter_button->GetGameObject());
        Run(1);
    };
    enter();
    EXPECT_TRUE(notice->IsOpen());
    EXPECT_EQ(Active(), "DownloadBundleNowWindow");
    EXPECT_EQ(locations->CurrentKey(), start);
    Shot("map-download-now.png");
    Click(notice->okButton->GetGameObject());
    Run(1);
    EXPECT_FALSE(notice->IsOpen());
    EXPECT_EQ(WindowController::Instance()->ActiveWindow(), &map);

    Run(2);
    enter();
    EXPECT_FALSE(notice->IsOpen());
    EXPECT_EQ(locations->CurrentKey(), third);
}

}  // namespace map_panel_front_end_tests_file
