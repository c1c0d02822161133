// The income figures in a real window (SDL's offscreen driver), against what the coins do: the
// HUD's counter and the prestige overview while a staffed mine sells, and the map's collection
// of the mines played earlier, which pays what it shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "FrontEndFixture.h"
#include "core/Hollin/Beans.h"
#include "ads/AdsBonus/AdsBonusController.h"
#include "platform/services/Desktop/SandboxAdNetwork.h"
#include "platform/services/Desktop/SandboxAdPanel.h"
#include "production/Locations.h"
#include "production/Managers/ManagerController.h"
#include "production/Mines/MinesController.h"
#include "screens/CollectMoney/InstantCollectionWindow.h"
#include "screens/Map/BottonPanelMapWindow.h"
#include "screens/Map/MapWindow.h"
#include "screens/Prestige/PrestigeWindow.h"
#include "ui/Hud/BottonPanelModul.h"
#include "ui/Camera/Arrows.h"
#include "ui/Windows/WindowController.h"
#include "world/Locations/LocationsController.h"

namespace income_front_end_tests_file {

using game_screen_test::FrontEndTest;
using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;

constexpr LocationKey kFirst{Island::Island1, Location::Location1};
constexpr LocationKey kSecond{Island::Island1, Location::Location2};

MinesController& Mines() { return *MinesController::Instance(); }

// "5.8/s", "12/s", "+1.5K": the number a counter shows; -1 when it is not one.
double Number(std::string text) {
    if (!text.empty() && text.front() == '+') text.erase(0, 1);
    if (const auto slash = text.find("/s"); slash != std::string::npos) text.erase(slash);
    double scale = 1;
    if (!text.empty() && (text.back() == 'K' || text.back() == 'k')) {
        scale = 1e3;
        text.pop_back();
    }
    try {
        std::size_t used = 0;
        const double value = std::stod(text, &used);
        return used == text.size() ? value * scale : -1;
    } catch (const std::exception&) {
        return -1;
    }
}

double Coins(Island island) { return BigIntegerWrapper(*SoftCurrencyController::Instance()->GetCurrencyValue(island)).Value().get_d(); }

class IncomeFrontEndTest : public FrontEndTest {
protected:
    void SetUp() override {
        services::SandboxAdNetwork::SetPlayerWatches(true);
        FrontEndTest::SetUp();
    }
    void TearDown() override {
        FrontEndTest::TearDown();
        services::SandboxAdNetwork::SetPlayerWatches(false);
    }
    void Shot(const std::string& name) { FrontEndTest::Shot(name, "INCOME_SHOTS"); }

    // Buys the next shaft with the buy block's button, as a player taps it.
    void BuyShaft() {
        const int before = Mines().GetMinesCount();
        if (Arrows* arrows = CameraController::Instance()->arrowsCamera.Get(); arrows && arrows->ArrowDown()->GetGameObject()->ActiveSelf()) {
            Click(arrows->ArrowDown()->GetGameObject());
            Run(2);
        }
        Click(Mines().buy_block->soft_button->GetGameObject());
        for (int i = 0; i < 600 && Mines().GetMinesCount() == before; ++i) Frame(false);
        ASSERT_EQ(Mines().GetMinesCount(), before + 1);
        Run(3);  // the digging animation
    }
    // A mine of the first minutes: two shafts, a manager on every line, no upgrades.
    void StaffTheMine() {
        Soft().AddValue(BigIntegerWrapper(100000));
        BuyShaft();
        BuyShaft();
        auto* managers = ManagerController::Instance();
        for (const LineKey& line : {LineKey::Mine(0), LineKey::Mine(1), LineKey::Lift(), LineKey::Trade()}) {
            managers->ListenBuyManager(line);
            ASSERT_TRUE(managers->HasPlacedManager(line)) << line.ToString();
        }
        WindowController::Instance()->CloseAll();
        Run(1);
    }
    // Coins earned a second at the current location over `seconds` of play.
    double EarnedPerSecond(double seconds) {
        const double before = Coins(Locations::Current().island);
        Run(seconds);
        return (Coins(Locations::Current().island) - before) / seconds;
    }
    MapWindow& OpenMap() {
        auto maps = engine::Engine::Get().FindObjectsOfType<MapWindow>(true);
        EXPECT_EQ(maps.size(), 1u);
        Click(GUIController::Instance()->GetGameUI()->BottomPanelModule()->mapButton->GetGameObject());
        Run(1);
        EXPECT_TRUE(maps.front()->GetGameObject()->ActiveInHierarchy());
        return *maps.front();
    }
    // The rewarded video of the sandbox network watched to its end and closed.
    void WatchTheVideo() {
        auto* panel = engine::Engine::Get().FindObjectOfType<services::SandboxAdPanel>();
        ASSERT_NE(panel, nullptr);
        Run(1);
        ASSERT_TRUE(panel->IsShown());
        Run(16);
        Click(panel->CloseButton()->GetGameObject());
        Run(1);
        EXPECT_FALSE(panel->IsShown());
    }
};

// The counter, over a minute of a staffed mine selling, says what the coins do; the prestige
// overview's line of the mine says the same. With the advertisement boost both follow it.
TEST_F(IncomeFrontEndTest, TheCounterAndThePrestigeLineSayWhatTheCoinsOfAStaffedMineDo) {
    ASSERT_TRUE(ReachGame());
    StaffTheMine();
    struct Case {
        const char* what;
        bool boosted;
    };
    for (const Case& c : {Case{"staffed", false}, Case{"with the advertisement boost", true}}) {
        SCOPED_TRACE(c.what);
        if (c.boosted) {
            AdsBonusController::Instance()->AddBonus(Locations::Current());
            WindowController::Instance()->CloseAll();
        }
        Run(30);  // the containers fill and the lines find their pace
        const double earned = EarnedPerSecond(60);
        const std::string counter = Text(IndicatorType::SoftIncome);
        const double shown = Number(counter);
        std::printf("%s: the counter reads %s, the coins grow %.2f a second\n", c.what, counter.c_str(), earned);
        ASSERT_GT(earned, 1) << "the staffed mine does not sell";
        // The counter keeps a tenth below 10 a second and whole coins from 10 on, and the
        // cabin's real trips are a little shorter than its formula's; a sale more or less in
        // the minute is a few per cent.
        EXPECT_GE(shown, earned * 0.9) << counter << " while the coins grow " << earned << " a second";
        EXPECT_LE(shown, earned * 1.05 + 0.1) << counter << " while the coins grow " << earned << " a second";
        Shot(std::string("income-counter-") + (c.boosted ? "boosted" : "staffed") + ".png");

        MapWindow& map = OpenMap();
        Click(map.bottonPanelMapWindow->prestigeButton->GetGameObject());
        Run(1);
        auto* prestige = WindowController::Instance()->GetWindow<PrestigeWindow>();
        ASSERT_TRUE(prestige && prestige->GetGameObject()->ActiveInHierarchy());
        const auto& lines = prestige->ActiveLines();
        const auto line = std::find_if(lines.begin(), lines.end(), [](const auto& l) { return l && l->Key() == kFirst; });
        ASSERT_NE(line, lines.end());
        EXPECT_EQ((*line)->passive_income_lbl->GetText(), counter);
        Shot(std::string("income-prestige-") + (c.boosted ? "boosted" : "staffed") + ".png");
        WindowController::Instance()->CloseAll();
        Run(1);
    }
}

// The map's collection of the mines at work: the first mine, staffed and left for the second,
// earns while the player is away from it; the window shows that amount, and its video pays it.
TEST_F(IncomeFrontEndTest, TheMinesAtWorkShowWhatTheFirstMineEarnedAndTheVideoPaysIt) {
    ASSERT_TRUE(ReachGame());
    StaffTheMine();
    Run(20);
    LocationsController* locations = LocationsController::Instance();
    locations->OpenLocation(kSecond);
    locations->SetLocation(kSecond);
    Run(3);
    ASSERT_EQ(locations->CurrentKey(), kSecond);
    WindowController::Instance()->CloseAll();
    Run(120);

    MapWindow& map = OpenMap();
    Click(map.bottonPanelMapWindow->openCollectButton->GetGameObject());
    Run(1.5);
    auto* window = WindowController::Instance()->GetWindow<InstantCollectionWindow>();
    ASSERT_TRUE(window && window->GetGameObject()->ActiveInHierarchy());
    Shot("mines-at-work.png");
    const std::string sum = window->collect_all_lbl->GetText();
    const double shown = Number(sum);
    EXPECT_GT(shown, 0) << sum;
    ASSERT_FALSE(window->MoneyIslands().empty());
    EXPECT_EQ(window->MoneyIslands().front().Key, kFirst);

    const double before = Coins(Island::Island1);
    Click(window->collect_all->GetGameObject());
    WatchTheVideo();
    const double paid = Coins(Island::Island1) - before;
    // Paid at the end of the video, a few seconds after the figure was read.
    EXPECT_GE(paid, shown * 0.95) << sum;
    EXPECT_LE(paid, shown * 1.3 + 1) << sum;
    Shot("mines-at-work-paid.png");
}

// A new game has one mine, the one being played: nothing has been earned elsewhere, and the
// collection's button offers no video for nothing; the boost's video stays on offer.
TEST_F(IncomeFrontEndTest, WithOneMineTheCollectionOffersNoVideoForNothing) {
    ASSERT_TRUE(ReachGame());
    StaffTheMine();
    Run(20);
    MapWindow& map = OpenMap();
    Click(map.bottonPanelMapWindow->openCollectButton->GetGameObject());
    Run(1.5);
    auto* window = WindowController::Instance()->GetWindow<InstantCollectionWindow>();
    ASSERT_TRUE(window && window->GetGameObject()->ActiveInHierarchy());
    Shot("mines-at-work-one-mine.png");
    EXPECT_TRUE(window->MoneyIslands().empty());
    EXPECT_EQ(window->collect_all_lbl->GetText(), "+0");
    EXPECT_FALSE(window->collect_all->IsInteractable());
    EXPECT_TRUE(window->speedup_all->IsInteractable());

    auto* panel = engine::Engine::Get().FindObjectOfType<services::SandboxAdPanel>();
    ASSERT_NE(panel, nullptr);
    const double before = Coins(Island::Island1);
    Click(window->collect_all->GetGameObject());
    Run(2);
    EXPECT_FALSE(panel->IsShown()) << "a video for nothing";
    EXPECT_TRUE(window->GetGameObject()->ActiveInHierarchy());
    // The mine being played goes on selling (a sale or two in the two seconds); nothing else came in.
    EXPECT_LE(Coins(Island::Island1) - before, Number(Text(IndicatorType::SoftIncome)) * 4 + 1);
}

}  // namespace income_front_end_tests_file
