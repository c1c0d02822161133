// The event mine's last pieces in the whole game: the cheat panel's event controls, the shop's
// booster cycling and "open all offers"; the currency icons that follow the location into the
// event mine; the event mine's own buildings; the winter theme; the closing window.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "GameScreenFixture.h"
#include "UiDriver.h"
#include "core/BigIntegerWrapper.h"
#include "events/EventMine/EventCurrencyIcons.h"
#include "events/EventMine/EventMineController.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/Toggle.h"
#include "production/Mines/MinesController.h"
#include "production/Trade/TradeController.h"
#include "production/Lift/LiftController.h"
#include "progression/Boosters/BigBoosterConfig.h"
#include "progression/Boosters/BoosterController.h"
#include "screens/Dev/DevInputField.h"
#include "screens/EventMine/CloseEventWindow.h"
#include "screens/EventMine/PreviewWindow.h"
#include "screens/Shop/ShopWindow.h"
#include "services/Testing/DebugPanel.h"
#include "services/Testing/TestController.h"
#include "shop/LimitedOffers/SuperManagersElementalsOfferController.h"
#include "shop/LimitedOffers/SuperManagersFragmentsOfferController.h"
#include "ui/Windows/WindowController.h"
#include "world/Locations/LocationsController.h"

namespace event_mine_dev_tools_screen_tests_file {

using game_screen_test::GameScreenTest;
using testing_support::UiDriver;
using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;

// The first sprite renderer under `root` (itself included) that shows `sprite`.
bool Shows(engine::GameObject* root, const std::string& sprite) {
    // A null root counts as not showing the sprite, so a missing object fails an EXPECT_TRUE
    // instead of crashing the test.
    if (!root) return false;
    // The whole name must match, not a part of it: a building drawn with "event_warehouse_winter"
    // does not count as showing "warehouse". The winter test relies on this when it expects one
    // name and rules out the other.
    if (auto* renderer = root->GetComponent<ui::SpriteRenderer>(); renderer && renderer->sprite == sprite) return true;
    // Depth-first search that stops at the first match. A sprite nested at any depth counts, so
    // callers can pass a whole building's root object.
    for (std::size_t i = 0; i < root->GetChildCount(); ++i)
        if (Shows(root->GetChild(i), sprite)) return true;
    return false;
}

// Helpers for driving the cheat panel by control name. Press, Control and EventLabel look the
// control up afresh on each call, so no pointer to a panel object is kept between steps. The tests
// open the panel with OpenTheCheatPanel before their first Press.
class EventMineDevToolsTest : public GameScreenTest {
protected:
    engine::GameObject* Hud() const { return GUIController::Instance()->GetGameUI()->GetGameObject(); }
    // Tries the path directly under the HUD root first, then under its "SafeArea" child. Callers
    // can therefore name a control without knowing which of the two holds it; if neither does, the
    // result of the second lookup is returned.
    engine::GameObject* Find(const std::string& path) const {
        if (engine::GameObject* object = Hud()->Find(path)) return object;
        return Hud()->Find("SafeArea/" + path);
    }
    engine::GameObject* Control(const std::string& name) const { return Find("DebugPanel/" + name); }
    // The fatal assertions here end only this helper, as is usual with gtest: the calling test
    // records the failure and carries on with its own checks.
    void Press(const std::string& name) {
        engine::GameObject* control = Control(name);
        ASSERT_TRUE(control) << name;
        ASSERT_TRUE(UiDriver::Click(control)) << name << " could not be pressed";
        // One frame passes after the click, so whatever the caller reads next is the state after
        // that frame.
        Frames(1);
    }
    std::string EventLabel() const { return UiDriver::TextOf(Control("plusEventNumberText")); }
    static ShopWindow* Shop() { return WindowController::Instance()->GetWindow<ShopWindow>(); }
};

TEST_F(EventMineDevToolsTest, TheEventControlsSelectAThemeWithinTheListAndRunIt) {
    ASSERT_TRUE(ReachGame());
    EventMineController* events = EventMineController::Instance();
    ASSERT_TRUE(events && events->IsWorking());
    // The rows below are written for exactly three themes, indices 0 to 2. With another count the
    // upper end would lie elsewhere and the repeated "plus" row would no longer test it.
    ASSERT_EQ(events->BigConfig().AmountEvent(), 3);
    OpenTheCheatPanel();
    EXPECT_EQ(events->IDEvent(), 0);
    EXPECT_EQ(EventLabel(), "Event : Burger");
    struct Row {
        const char* control;
        int index;
        const char* label;
    };
    // The selection stays inside the theme list at both ends.
    const Row rows[] = {{"minusEventNumber", 0, "Event : Burger"}, {"plusEventNumber", 1, "Event : Pizza"}, {"plusEventNumber", 2, "Event : Winter"},
                        {"plusEventNumber", 2, "Event : Winter"}, {"minusEventNumber", 1, "Event : Pizza"}, {"plusEventNumber", 2, "Event : Winter"}};
    // The rows are cumulative: each press starts from the selection the previous row left. From 0
    // the index goes 0, 1, 2, 2, 1, 2, so the first "minus" tests the lower end and the third
    // "plus" the upper one. The last row must leave Winter selected, because the run button below
    // starts that theme.
    for (const Row& row : rows) {
        Press(row.control);
        EXPECT_EQ(events->IDEvent(), row.index) << row.control;
        EXPECT_EQ(EventLabel(), row.label) << row.control;
    }
    // Running it opens the selected event now, for a week, and shows its preview.
    EXPECT_FALSE(events->IsEventCurrentlyActive());
    // Clicked directly and not through Press, so the extra frame that Press runs does not come
    // between the click and the checks.
    ASSERT_TRUE(UiDriver::Click(Control("_runEventButton")));
    // Running at once: the preview shows it running, with the way into it.
    EXPECT_TRUE(events->IsEventCurrentlyActive());
    // A week is 604800 seconds and the bound is six days, 518400, which leaves a day of slack for
    // time already elapsed.
    EXPECT_GT(events->Data().TimeLeft(), 6 * 86400.f);
    auto* preview = WindowController::Instance()->GetWindow<PreviewWindow>();
    ASSERT_TRUE(preview && preview->IsOpen());
    EXPECT_NE(preview->titleWindow->GetText().find("Winter Mine"), std::string::npos);
    EXPECT_TRUE(preview->toEventButton->GetGameObject()->ActiveSelf());
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test; the remaining time after "Ends in " is left open.
    EXPECT_EQ(preview->timeToStartText->GetText().rfind("Ends in ", 0), 0u) << preview->timeToStartText->GetText();
    // The winter theme is the cold-season one: its title plate shows.
    EXPECT_TRUE(preview->backTitle->GetGameObject()->ActiveSelf());
}

TEST_F(EventMineDevToolsTest, TheWinterEventMineHasItsOwnBuildingsCoinAndScenery) {
    ASSERT_TRUE(ReachGame());
    EventMineController* events = EventMineController::Instance();
    // The fourth shaft also starts an event by itself, which brings up its preview. The windows
    // are closed afterwards so that the preview checked later is the one opened by the cheat
    // panel.
    OpenShafts(4);
    Seconds(1);
    WindowController::Instance()->CloseAll();
    Seconds(1);
    OpenTheCheatPanel();
    Press("plusEventNumber");
    // Two presses reach Winter from index 0 as well as from index 1, since the selection stops at
    // 2: 0, 1, 2 or 1, 2, 2.
    Press("plusEventNumber");
    Press("_runEventButton");
    ASSERT_EQ(events->GetCurrentEventConfig()->EventType(), EventMineType::Winter);
    auto* preview = WindowController::Instance()->GetWindow<PreviewWindow>();
    ASSERT_TRUE(preview->IsOpen());
    preview->GoToEventMine();
    Seconds(2);
    // Fatal, because the sprite checks that follow mean nothing unless the player really is in the
    // event mine.
    ASSERT_EQ(LocationsController::Instance()->CurrentKey(), EventMineController::m_EventLocation);
    EXPECT_EQ(LocationsController::Instance()->GetCurrentSpriteCurrency(), "event_currency_winter");
    EXPECT_TRUE(Shows(TradeController::Instance()->GetGameObject(), "event_warehouse_winter"));
    EXPECT_TRUE(Shows(LiftController::Instance()->GetGameObject(), "event_lift_head_winter"));
    EXPECT_FALSE(Shows(TradeController::Instance()->GetGameObject(), "warehouse"));

    // Back on the first mine the plain buildings return.
    LocationsController::Instance()->SetLocation(LocationKey(Island::Island1, Location::Location1));
    Seconds(2);
    EXPECT_TRUE(Shows(TradeController::Instance()->GetGameObject(), "warehouse"));
    EXPECT_FALSE(Shows(TradeController::Instance()->GetGameObject(), "event_warehouse_winter"));
}

TEST_F(EventMineDevToolsTest, TheCurrencyIconsFollowTheLocationIntoTheEventMineAndBack) {
    ASSERT_TRUE(ReachGame());
    EventMineController* events = EventMineController::Instance();
    LocationsController* locations = LocationsController::Instance();
    // The icons are collected once and the same pointers are checked in all three places, so the
    // test proves that existing icons change and not that new ones are made.
    std::vector<IconEventCurrency*> icons = engine::Engine::Get().FindObjectsOfType<IconEventCurrency>(true);
    ASSERT_GE(icons.size(), 2u);  // the HUD element's and the closing window's
    std::vector<IconEventCurrencyInstantCash*> cash = engine::Engine::Get().FindObjectsOfType<IconEventCurrencyInstantCash>(true);
    ASSERT_EQ(cash.size(), 3u);  // one per instant-cash card of the shop
    // The shop's cards start once the shop has been shown, with the mine earning.
    ASSERT_NO_FATAL_FAILURE(game_screen_test::StaffCurrentMine());
    Shop()->ShowAt(ShopTabs::Instances);
    Seconds(1);
    const std::string islandCoin = locations->GetCurrentSpriteCurrency();
    const std::string islandCash = locations->GetCurrentCurrencyIconByIndex(locations->CurrentKey(), 0);
    // Guards the comparisons below: with no coin name, icons that had never been given a sprite
    // would match too.
    ASSERT_FALSE(islandCoin.empty());
    for (IconEventCurrency* icon : icons) EXPECT_EQ(icon->Sprite(), islandCoin);
    for (IconEventCurrencyInstantCash* icon : cash) EXPECT_EQ(icon->GetGameObject()->GetComponent<ui::Image>()->sprite, islandCash);
    WindowController::Instance()->CloseAll();
    Seconds(1);

    OpenShafts(4);
    Seconds(1);
    // The event has to be running before the move, since the expected icons are read from the
    // current event's config.
    ASSERT_TRUE(events->IsEventCurrentlyActive());
    locations->SetLocation(EventMineController::m_EventLocation);
    Seconds(2);
    const std::string eventCoin = events->GetCurrentEventConfig()->GetIconsEvent().event_currency_icon;
    const std::string eventCash = events->GetCurrentEventConfig()->GetIconsEvent().CurrencyIcons.at(0);
    for (IconEventCurrency* icon : icons) EXPECT_EQ(icon->Sprite(), eventCoin);
    for (IconEventCurrencyInstantCash* icon : cash) EXPECT_EQ(icon->GetGameObject()->GetComponent<ui::Image>()->sprite, eventCash);

    locations->SetLocation(LocationKey(Island::Island1, Location::Location1));
    Seconds(2);
    for (IconEventCurrency* icon : icons) EXPECT_EQ(icon->Sprite(), islandCoin);
    for (IconEventCurrencyInstantCash* icon : cash) EXPECT_EQ(icon->GetGameObject()->GetComponent<ui::Image>()->sprite, islandCash);
}

TEST_F(EventMineDevToolsTest, TheBoosterCyclingStepsTheFirstCardsThroughEveryConfigOfTheirKind) {
    ASSERT_TRUE(ReachGame());
    ShopWindow* shop = Shop();
    shop->ShowAt(ShopTabs::Boosts);
    Seconds(1);
    ShopCardBoost* boost = shop->booster_cards.front().Get();
    ShopCardBoost* instant = shop->instant_cards.front().Get();
    ASSERT_TRUE(boost && instant);
    // The day's boosters are remembered before cycling starts; the end of the test expects these
    // same configs back.
    const BoosterConfigPtr dailyBoost = boost->Reward;
    const BoosterConfigPtr dailyInstant = instant->Reward;
    // A card has no cheat tap until the mode is switched on. This makes the later check for its
    // presence meaningful.
    EXPECT_FALSE(boost->CheatTap());
    WindowController::Instance()->CloseAll();
    Seconds(1);

    OpenTheCheatPanel();
    Press("m_BoosterTestMode");
    EXPECT_TRUE(Control("m_BoosterTestMode")->GetComponent<ui::Toggle>()->IsOn());
    EXPECT_EQ(UiDriver::TextOf(Control("Status")), "Booster cycling: on");
    ASSERT_TRUE(boost->CheatTap() && instant->CheatTap());
    EXPECT_FALSE(shop->booster_cards.back()->CheatTap());  // the first cards only

    std::vector<BoosterConfigPtr> boosts, instants;
    // Keeps the order of the config list, because the cycle is expected to follow that order
    // within each kind.
    for (const BoosterConfigPtr& config : BoosterController::Instance()->Big_config()->Configs()) {
        if (config->IsBoost()) boosts.push_back(config);
        if (config->IsInstantCash()) instants.push_back(config);
    }
    // With a single config every tap would land on index 0, and a working step could not be told
    // from a card that never changes.
    ASSERT_GE(boosts.size(), 2u);
    ASSERT_GE(instants.size(), 2u);
    // Each tap shows the next config; after the last the first comes again.
    for (std::size_t tap = 1; tap <= boosts.size(); ++tap) {
        // The first tap is expected to show index 1, so the cycle counts from the first config of
        // the kind. With three configs, taps 1, 2 and 3 give indices 1, 2 and 0. The shop was
        // closed earlier, so the handler is invoked directly instead of by a click on screen.
        boost->CheatTap()->onClick.Invoke();
        EXPECT_EQ(boost->Reward, boosts[tap % boosts.size()]) << "tap " << tap;
    }
    // The instant-cash card starts at its own index 1 although the boost card has already gone
    // full circle, so the two cards must keep separate positions.
    for (std::size_t tap = 1; tap <= instants.size(); ++tap) {
        instant->CheatTap()->onClick.Invoke();
        EXPECT_EQ(instant->Reward, instants[tap % instants.size()]) << "tap " << tap;
    }

    // Off: the taps go and the day's boosters are back on the cards.
    Press("m_BoosterTestMode");
    // The same control switches the mode off on its second press.
    EXPECT_EQ(UiDriver::TextOf(Control("Status")), "Booster cycling: off");
    EXPECT_FALSE(boost->CheatTap());
    EXPECT_FALSE(instant->CheatTap());
    EXPECT_EQ(boost->Reward, dailyBoost);
    EXPECT_EQ(instant->Reward, dailyInstant);
}

TEST_F(EventMineDevToolsTest, OpenAllOffersStartsEveryOfferThePanelKnows) {
    ASSERT_TRUE(ReachGame());
    Seconds(1);  // the offers' bundle
    auto* fragments = Hollin::Beans::Find<SuperManagersFragmentsOfferController>();
    auto* elementals = Hollin::Beans::Find<SuperManagersElementalsOfferController>();
    ASSERT_TRUE(fragments && elementals);
    // Both records must start out unset; otherwise the checks after the press would pass without
    // the button doing anything.
    EXPECT_FALSE(fragments->Record().IsOffersShowed());
    EXPECT_FALSE(elementals->Record().m_OffersShowed);
    OpenTheCheatPanel();
    Press("m_OpenAllOffers");
    Seconds(1);  // each offer opens in turn
    EXPECT_TRUE(fragments->Record().IsOffersShowed());
    EXPECT_TRUE(elementals->Record().m_OffersShowed);
    EXPECT_THAT(UiDriver::TextOf(Control("Status")), ::testing::StartsWith("Offers opened: "));
    // The status line could begin with the expected words and still report a failure further on,
    // so that word is ruled out separately.
    EXPECT_THAT(UiDriver::TextOf(Control("Status")), ::testing::Not(::testing::HasSubstr("failed")));
}

TEST_F(EventMineDevToolsTest, TheClosingWindowShowsTheDoneTasksAndTellsWhenItCloses) {
    ASSERT_TRUE(ReachGame());
    auto* window = WindowController::Instance()->GetWindow<CloseEventWindow>();
    ASSERT_TRUE(window);
    // The coins go to the event's island by name, so the player need not be in the event mine.
    Soft().AddValueAtIsland(BigIntegerWrapper(1234), Island::EventLocation);
    int closed = 0;
    // The lambda holds a reference to the counter, which is declared first and so outlives the
    // subscription object.
    auto subscription = window->OnCloseEventWindow.Subscribe([&closed] { ++closed; });
    window->SetWindow(3)->Show();
    Seconds(1);
    EXPECT_TRUE(window->IsOpen());
    EXPECT_EQ(window->amountCompliteQuests->GetText(), "3");
    // Compared with the live balance in its short form and not with 1234, so coins already on that
    // island do not matter.
    EXPECT_EQ(window->amountCurrency->GetText(), Soft().GetCurrencyValue(Island::EventLocation)->ToShortValue());
    EXPECT_EQ(closed, 0);
    ASSERT_TRUE(UiDriver::Click(window->closeButton->GetGameObject()));
    Seconds(1);
    EXPECT_FALSE(window->IsOpen());
    // Showing the window raised nothing, and closing it must raise the event exactly once.
    EXPECT_EQ(closed, 1);
}

}  // namespace event_mine_dev_tools_screen_tests_file
