// The weekend mine in a window, with real mouse clicks, on a Saturday afternoon: the world map
// shows the weekend island with the time left, a click enters the weekend mine (whose first
// visit brings up the composite offer), and the task list opens from its side button. The
// shots are kept in the folder WEEKEND_SHOTS names, when it is set.
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "FrontEndFixture.h"
#include "core/BigIntegerWrapper.h"
#include "events/Weekend/WeekendMineController.h"
#include "production/Mines/MinesController.h"
#include "production/Trade/TradeController.h"
#include "screens/Map/MapWindow.h"
#include "screens/Weekend/CaseBoxView.h"
#include "screens/Weekend/WeekendCaseRewardWindow.h"
#include "screens/Weekend/WeekendMapLocation.h"
#include "world/Currency/HardCurrencyController.h"
#include "screens/Weekend/WeekendOfferWindows.h"
#include "screens/Weekend/WeekendTasksWindow.h"
#include "platform/ui/Geometry.h"
#include "ui/Hud/GUIController.h"
#include "ui/Hud/SideNotifyManager.h"
#include "ui/Windows/WindowController.h"
#include "world/Locations/LocationsController.h"

namespace weekend_front_end_tests_file {

using game_screen_test::FrontEndTest;
using Utility::Datas::BigIntegerWrapper;

std::chrono::system_clock::time_point SaturdayAfternoon() {
    std::tm local{};
    local.tm_year = 127;
    local.tm_mon = 0;
    local.tm_mday = 2;
    local.tm_hour = 15;
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

engine::GameObject* Descendant(engine::GameObject* object, const std::string& name) {
    if (!object) return nullptr;
    if (object->GetName() == name) return object;
    for (std::size_t i = 0; i < object->GetChildCount(); ++i)
        if (engine::GameObject* found = Descendant(object->GetChild(i), name)) return found;
    return nullptr;
}

// The window pixels a world object of `size` (its own units, centred on it) covers.
SDL_Rect WorldBox(const engine::GameObject* object, ui::Vector2 size) {
    ui::Vector2 a, b;
    if (!ui::WorldToScreen(object, ui::LocalToWorld(object, {-size.x / 2, -size.y / 2}), a) ||
        !ui::WorldToScreen(object, ui::LocalToWorld(object, {size.x / 2, size.y / 2}), b))
        return {0, 0, 0, 0};
    const int h = 960;  // the fixture's window
    return {static_cast<int>(std::min(a.x, b.x)), h - static_cast<int>(std::max(a.y, b.y)), static_cast<int>(std::fabs(b.x - a.x)),
            static_cast<int>(std::fabs(b.y - a.y))};
}

TEST_F(FrontEndTest, TheWeekendIslandOnTheMapLeadsIntoTheWeekendMineWhoseTaskListOpensFromItsSideButton) {
    m_Clock->SetNow(SaturdayAfternoon());
    ASSERT_TRUE(ReachGame());
    Soft().AddValue(BigIntegerWrapper(1000000));
    while (MinesController::Instance()->GetMinesCount() < 4) MinesController::Instance()->ListenSoftBuy();
    Run(1);
    ASSERT_TRUE(WeekendMineController::Instance()->IsEventEnable());
    WindowController::Instance()->CloseAll();
    Run(0.5);
    Click(GUIController::Instance()->GetGameUI()->BottomPanelModule()->mapButton->GetGameObject());
    Run(1);
    auto* island = engine::Engine::Get().FindObjectOfType<WeekendMapLocation>(true);
    ASSERT_TRUE(island && island->GetGameObject()->ActiveInHierarchy());
    Shot("weekend-map.png", "WEEKEND_SHOTS");

    Click(island->m_Button->GetGameObject());
    Run(2);
    ASSERT_EQ(LocationsController::Instance()->CurrentIsland(), Island::WeekendIsland);
    auto* offer = WindowController::Instance()->GetWindow<CompositeOfferWindow>();
    ASSERT_TRUE(offer);
    EXPECT_TRUE(offer->IsOpen()) << "the first visit shows the composite offer";
    Shot("weekend-composite-offer.png", "WEEKEND_SHOTS");
    WindowController::Instance()->CloseAll();
    Run(1);
    // The first shaft of the weekend mine, with its case box.
    Soft().AddValue(BigIntegerWrapper(1000000));
    while (MinesController::Instance()->GetMinesCount() < 1) MinesController::Instance()->ListenSoftBuy();
    Run(1);
    CaseBoxView* box = nullptr;
    for (CaseBoxView* view : engine::Engine::Get().FindObjectsOfType<CaseBoxView>(true))
        if (view->m_ShaftId == 0) box = view;
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->Shown());
    Shot("weekend-mine.png", "WEEKEND_SHOTS");
    // The weekend's long side column leaves the first shaft's WORK button and the warehouse's
    // manager seat free, and its buttons apart from each other.
    {
        engine::GameObject* work = Descendant(MinesController::Instance()->GetMine(0)->GetGameObject(), "work_button");
        ASSERT_TRUE(work);
        const SDL_Rect workBox = WorldBox(work, {1.1f, 0.42f});
        EXPECT_GT(workBox.w, 0);
        engine::GameObject* seat = Descendant(TradeController::Instance()->GetGameObject(), "manager");
        ASSERT_TRUE(seat);
        const SDL_Rect seatBox = WorldBox(seat, {0.9f, 1.0f});
        EXPECT_GT(seatBox.w, 0);
        std::vector<SDL_Rect> side;
        for (SpecialEventButton* button : GUIController::Instance()->SpecialNotifys()->root->GetComponentsInChildren<SpecialEventButton>())
            side.push_back(WindowBox(button->GetGameObject()));
        EXPECT_GE(side.size(), 7u) << "the weekend's column is long";
        for (std::size_t i = 0; i < side.size(); ++i) {
            EXPECT_FALSE(Overlap(side[i], workBox)) << i;
            EXPECT_FALSE(Overlap(side[i], seatBox)) << i;
            for (std::size_t j = i + 1; j < side.size(); ++j) EXPECT_FALSE(Overlap(side[i], side[j])) << i << " " << j;
        }
    }
    // The top row counts the weekend mine's own coin.
    using T = IndicatorType;
    EXPECT_EQ(Row()->Shown(), (CurrencyIndicators::Stack{T::SoftIncome, T::SoftWeekend, T::Hard}));
    EXPECT_EQ(Text(T::SoftWeekend), Soft().GetCurrencyValue(Island::WeekendIsland)->ToShortValue());
    ASSERT_TRUE(Row()->GetIndicator(T::SoftWeekend));
    EXPECT_EQ(Row()->GetIndicator(T::SoftWeekend)->icon->sprite, LocationsController::Instance()->GetSpriteCurrency(Island::WeekendIsland));

    // Its level reached, the box opens and offers its reward.
    const int target = WeekendMineController::Instance()->Data().m_Level->m_WeekendTaskInfos[0].m_Level;
    MinesController::Instance()->GetMine(0)->BuyUpgradeCheart(target - MinesController::Instance()->GetMine(0)->Level());
    Run(1);
    EXPECT_FALSE(box->Shown());
    auto* reward = engine::Engine::Get().FindObjectOfType<WeekendCaseRewardWindow>(true);
    ASSERT_TRUE(reward && reward->GetGameObject()->ActiveInHierarchy());
    Shot("weekend-case-reward.png", "WEEKEND_SHOTS");
    const BigIntegerWrapper hardBefore = BigIntegerWrapper(*HardCurrencyController::Instance()->CurrencyValue());
    Click(reward->m_Button->GetGameObject());
    Run(1);
    EXPECT_GT(BigIntegerWrapper(*HardCurrencyController::Instance()->CurrencyValue()), hardBefore);
    WindowController::Instance()->CloseAll();
    Run(1);

    SpecialEventButton* button = GUIController::Instance()->SpecialNotifys()->GetSpecialEventButton(WeekendTasksWindow::m_NotifyType);
    ASSERT_TRUE(button);
    Click(button->button->GetGameObject());
    Run(0.5);
    auto* tasks = WindowController::Instance()->GetWindow<WeekendTasksWindow>();
    ASSERT_TRUE(tasks && tasks->IsOpen());
    EXPECT_EQ(tasks->Lines().size(), 8u);
    Shot("weekend-tasks.png", "WEEKEND_SHOTS");
}

}  // namespace weekend_front_end_tests_file
