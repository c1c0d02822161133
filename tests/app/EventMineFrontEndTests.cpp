// The event mine in a window, with real mouse clicks: the fourth shaft of the first mine opens
// the first event and its preview window counts down to its end; "To the event" takes the
// player into the event mine in its theme, where the HUD element counts down too; a click on
// it opens the event's window with its task list; the world map shows the event's island.
#include <gtest/gtest.h>

#include "FrontEndFixture.h"
#include "core/BigIntegerWrapper.h"
#include "core/TextLib.h"
#include "events/EventMine/EventMineController.h"
#include "production/Mines/MinesController.h"
#include "production/ProductionMaster.h"
#include "screens/Ads/SpeedUpButton.h"
#include "screens/EventMine/MapEventLocation.h"
#include "screens/EventMine/OpenEventWindow.h"
#include "screens/EventMine/PreviewWindow.h"
#include "screens/EventMine/UIEnementEvent.h"
#include "screens/Map/MapWindow.h"
#include "ui/Hud/SideNotifyManager.h"
#include "ui/Hud/SoftCurrencyPerSecIndicator.h"
#include "ui/Windows/WindowController.h"
#include "world/Locations/LocationsController.h"

namespace event_mine_front_end_tests_file {

using game_screen_test::FrontEndTest;
using Utility::Datas::BigIntegerWrapper;

UIEnementEvent* HudElement() { return engine::Engine::Get().FindObjectOfType<UIEnementEvent>(true); }

TEST_F(FrontEndTest, TheEventMineOpensFromItsPreviewAndItsHudElementCountsDown) {
    ASSERT_TRUE(ReachGame());
    Soft().AddValue(BigIntegerWrapper(1e7));
    while (MinesController::Instance()->GetMinesCount() < 4) MinesController::Instance()->ListenSoftBuy();
    Run(1);
    EventMineController* events = EventMineController::Instance();
    ASSERT_TRUE(events->IsEventCurrentlyActive());
    // The rate-us question comes with the fourth shaft as well; the side button opens the
    // preview again once it is gone.
    WindowController::Instance()->CloseAll();
    Run(0.5);
    SpecialEventButton* side = GUIController::Instance()->SpecialNotifys()->GetSpecialEventButton(EventMineController::m_NotifyType);
    ASSERT_TRUE(side);
    EXPECT_TRUE(side->Notify()->GetGameObject()->ActiveSelf());  // not joined yet
    Run(2);
    EXPECT_EQ(side->Time()->GetText(), TextLib::ToDaysTime(events->Data().TimeLeft(), true));
    Click(side->button->GetGameObject());
    Run(0.5);
    auto* preview = WindowController::Instance()->GetWindow<PreviewWindow>();
    ASSERT_TRUE(preview && preview->IsOpen());
    const std::string endsIn = preview->timeToStartText->GetText();
    EXPECT_EQ(endsIn.rfind("Ends in ", 0), 0u) << endsIn;
    EXPECT_NE(preview->titleWindow->GetText().find("Pizza Mine"), std::string::npos);
    EXPECT_FALSE(preview->m_BlockerWindow->ActiveSelf());
    Shot("eventmine-preview.png", "EVENTMINE_SHOTS");

    Click(preview->toEventButton->GetGameObject());
    Run(2);
    EXPECT_FALSE(preview->IsOpen());
    ASSERT_EQ(LocationsController::Instance()->CurrentKey(), EventMineController::m_EventLocation);
    EXPECT_TRUE(events->Data().TakePartEvent);
    UIEnementEvent* hud = HudElement();
    ASSERT_TRUE(hud && hud->IsShown());
    EXPECT_EQ(hud->titleEventText->GetText(), "Pizza Mine");
    const std::string countdown = hud->timerText->GetText();
    EXPECT_FALSE(countdown.empty());
    // The event's own coin pays for its shafts.
    EXPECT_EQ(LocationsController::Instance()->GetCurrentSpriteCurrency(), "event_currency_pizza");
    Soft().AddValueAtIsland(BigIntegerWrapper(100), Island::EventLocation);
    if (MinesController::Instance()->GetMinesCount() == 0) MinesController::Instance()->ListenSoftBuy();
    Run(2);
    Shot("eventmine-mine.png", "EVENTMINE_SHOTS");
    // The top row counts the event's own coin, in its picture, and the mine's income.
    using T = IndicatorType;
    EXPECT_EQ(Row()->Shown(), (CurrencyIndicators::Stack{T::EventCoinsIncome, T::EventCoins, T::Hard}));
    EXPECT_EQ(Text(T::EventCoins), Soft().GetCurrencyValue(Island::EventLocation)->ToShortValue());
    EXPECT_NE(Text(T::EventCoins), "0");
    ASSERT_TRUE(Row()->GetIndicator(T::EventCoins));
    EXPECT_EQ(Row()->GetIndicator(T::EventCoins)->icon->sprite, "event_currency_pizza");
    EXPECT_EQ(Text(T::EventCoinsIncome), SoftCurrencyPerSecIndicator::Format(ProductionMaster::Instance()->IncomePerSecondText()));
    // The HUD element leaves the video button's caption free.
    auto* speedUp = engine::Engine::Get().FindObjectOfType<SpeedUpButton>();
    ASSERT_TRUE(speedUp && speedUp->m_Label);
    EXPECT_FALSE(Overlap(WindowBox(hud->GetGameObject()), WindowBox(speedUp->m_Label->GetGameObject()->GetParent())));
    // The countdown follows the event's timer.
    Run(2);
    EXPECT_EQ(hud->timerText->GetText(), TextLib::ToDaysTime(std::ceil(events->Data().TimeLeft()), true));

    Click(hud->GetGameObject());
    Run(0.5);
    auto* open = WindowController::Instance()->GetWindow<OpenEventWindow>();
    ASSERT_TRUE(open && open->IsOpen());
    EXPECT_EQ(open->mainPart->Rows().size(), 12u);
    EXPECT_FALSE(open->buttonsPart->ActiveSelf());  // opened from the HUD: no action buttons
    Shot("eventmine-open.png", "EVENTMINE_SHOTS");
    Click(open->closeButton->GetGameObject());
    Run(0.5);
    EXPECT_FALSE(open->IsOpen());

    auto* map = WindowController::Instance()->GetWindow<MapWindow>();
    ASSERT_TRUE(map);
    map->Show();
    Run(1);
    auto* entry = engine::Engine::Get().FindObjectOfType<MapEventLocation>(true);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->m_IslandImage->sprite, "event_island_pizza");
    EXPECT_TRUE(entry->open_part->ActiveSelf());
    map->SetStartPosition(entry->GetGameObject());
    Run(1);
    Shot("eventmine-map.png", "EVENTMINE_SHOTS");
}

}  // namespace event_mine_front_end_tests_file
