/*
 * Builds the ordered table of rows that MonthOfPlay plays, with small helpers in front of it that
 * read the game's state through its controllers. A row's condition does the null and state checks,
 * and its action then looks the same objects up again and uses them without repeating those
 * checks, so the two must change together. Nothing is captured or cached between calls, which lets
 * one table outlive a game that is closed and started again. Timing lives in the run object: Mark
 * notes a moment, SinceMark measures from it, and DueEvery spaces a row out, with all times in
 * seconds. Most rows hold back while a forced lesson is running.
 */
#pragma once
// The scripted player of the weeks of play: what the tutorial teaches, then spending as a
// player would. Each row is a condition and an action; a later feature adds a row.
#include <algorithm>
#include <vector>

#include "MonthOfPlay.h"
#include "UiDriver.h"
#include "battlepass/Orchestration/AllBattlePassController.h"
#include "core/BigIntegerWrapper.h"
#include "core/Hollin/Beans.h"
#include "equipment/Briefcases/BriefcaseController.h"
#include "equipment/FragmentsBriefcaseController.h"
#include "events/DailyBonus/DailyBonusController.h"
#include "events/EventMine/EventMineController.h"
#include "events/FortuneWheel/FortuneWheelController.h"
#include "events/FortuneWheel/FortuneWheelControllerOfTrys.h"
#include "events/Weekend/WeekendMineController.h"
#include "platform/engine/Engine.h"
#include "production/IUpgradable.h"
#include "production/Managers/ManagerController.h"
#include "production/Mines/MinesController.h"
#include "production/ProductionMaster.h"
#include "scenes/Tutorial.h"
#include "screens/CollectMoney/CollectMoneyWindow.h"
#include "screens/DailyBonus/DailyBonusWindow.h"
#include "shop/ShopController.h"
#include "shop/StorePurchasesController.h"
#include "tutorial/Tutorial/HardTutorialController.h"
#include "tutorial/Tutorial/TutorialBlock.h"
#include "ui/Windows/WindowController.h"
#include "world/Currency/SoftCurrencyController.h"
#include "world/Locations/LocationsController.h"
#include "world/Prestige/PrestigeController.h"

namespace month_of_play {

namespace route {

using Utility::Datas::BigIntegerWrapper;

inline SoftCurrencyController* Soft() { return SoftCurrencyController::Instance(); }
// Falls back to a default LocationKey when there is no controller, so conditions can compare the
// result without a null check of their own.
inline LocationKey Here() { return LocationsController::Instance() ? LocationsController::Instance()->CurrentKey() : LocationKey{}; }

// The forced lessons: the soft ones wait at their features and only show the way there.
inline bool TutorialRunning() {
    // No tutorial controller counts as no tutorial, which leaves the rest of the route free to
    // play.
    auto* tutorial = Hollin::Beans::Find<Core::Tutorial::HardTutorialController>();
    if (!tutorial || tutorial->IsTutorComplete()) return false;
    // One unfinished block is enough, but soft blocks and blocks without data are passed over. The
    // answer can therefore be false while IsTutorComplete is still false, and the player starts
    // spending once the forced lessons are done.
    for (auto* block : tutorial->Blocks())
        if (!block->IsSoft() && block->BlockData() && !block->IsBlockComplete()) return true;
    return false;
}

// The lines of the location on screen: the lift, the warehouse and every shaft.
inline std::vector<IUpgradable*> Lines() {
    // The order is fixed as lift, warehouse, then shafts by index. It decides who wins a price tie
    // in CheapestAffordableLine and which line is offered a manager first. The list is empty when
    // either controller is missing, so callers simply loop over nothing.
    std::vector<IUpgradable*> lines;
    ProductionMaster* master = ProductionMaster::Instance();
    MinesController* mines = MinesController::Instance();
    if (!master || !mines) return lines;
    std::vector<LineKey> keys{LineKey::Lift(), LineKey::Trade()};
    for (int i = 0; i < mines->GetMinesCount(); ++i) keys.push_back(LineKey::Mine(i));
    // A key without an upgradable is dropped here, so callers never meet a null line.
    for (const LineKey& key : keys)
        if (IUpgradable* line = master->GetUpgradable(key)) lines.push_back(line);
    return lines;
}

// Returns null when no line qualifies, which the upgrade row uses both as its condition and as the
// signal that a pass has nothing to buy.
inline IUpgradable* CheapestAffordableLine() {
    IUpgradable* cheapest = nullptr;
    BigIntegerWrapper best;
    for (IUpgradable* line : Lines()) {
        // The price is never compared with the balance below, so affordability rests on
        // GetMaxLevelsToUpgrade being at least 1. The first test stops short of the cap: with
        // MaxLvl 100, a line at Level 98 passes (99 < 100) and one at Level 99 is skipped.
        if (line->Level() + 1 >= line->MaxLvl() || line->GetMaxLevelsToUpgrade() < 1) continue;
        const BigIntegerWrapper price = line->GetPriceForLevels(1);
        // The null test lets the first candidate in, because best holds no real price yet. The
        // strict comparison keeps the earlier line when two prices are equal.
        if (!cheapest || price < best) {
            cheapest = line;
            best = price;
        }
    }
    return cheapest;
}

// Null without a window controller; the daily card's condition tests for that before its action
// uses the window.
inline DailyBonusWindow* DailyWindow() { return WindowController::Instance() ? WindowController::Instance()->GetWindow<DailyBonusWindow>() : nullptr; }

// Gives null both when no bean is registered and when the registered one is another implementation
// of the interface.
inline CollectMoneyWindow* CollectWindow() { return dynamic_cast<CollectMoneyWindow*>(Hollin::Beans::Find<ICollectMoneyWindow>()); }

// The next location of the island on screen, when it is not yet open.
inline std::optional<LocationKey> NextLocation() {
    auto* locations = LocationsController::Instance();
    if (!locations) return std::nullopt;
    LocationKey next = Here();
    // Other islands, such as the weekend and event ones, have no next location to buy, so the
    // route leaves them out by naming the three that do.
    if (next.island != Island::Island1 && next.island != Island::Island2 && next.island != Island::Island3) return std::nullopt;
    // Steps to the following enum value without knowing whether it exists. The config lookup below
    // turns away a step past the last location, and an open neighbour also ends the search:
    // locations further on are not tried.
    next.location = static_cast<Location>(static_cast<int>(next.location) + 1);
    if (locations->IsLocationOpen(next) || !locations->GetLocationConfig(next)) return std::nullopt;
    return next;
}

}  // namespace route

inline std::vector<RouteRow> PlayerRoute() {
    using namespace route;
    return {
        {"follow the tutorial's finger", [](MonthOfPlay&) { return TutorialRunning(); }, [](MonthOfPlay& run) {
             // The mark is set only when a target was really tapped, so its age is the time spent
             // without a usable finger. The two rows below measure their 30 and 600 seconds from
             // it.
             if (game::scenes::TapTutorialTarget()) run.Mark("tutorial tap");
         }},
        // A pop-up the game opened over the lesson (an offer) hides the finger: after half a
        // minute without one the player closes it with its own close button.
        {"close a pop-up over the tutorial",
         [](MonthOfPlay& run) {
             // The active window is tested here because the action closes it without looking
             // again.
             return TutorialRunning() && run.SinceMark("tutorial tap") > 30 && WindowController::Instance() &&
                    WindowController::Instance()->ActiveWindow() && run.DueEvery("tutorial pop-up", 30);
         },
         [](MonthOfPlay&) { WindowController::Instance()->ActiveWindow()->Close(); }},
        // A step whose finger points at nothing a tap can reach (a window the route does not
        // open) would hold the player for good: after ten minutes the rest is skipped.
        {"skip the tutorial's rest", [](MonthOfPlay& run) { return TutorialRunning() && run.SinceMark("tutorial tap") > 600; },
         [](MonthOfPlay&) { Hollin::Beans::Find<Core::Tutorial::HardTutorialController>()->SkipTutorial(); }},
        {"collect the offline income",
         [](MonthOfPlay&) { return CollectWindow() && CollectWindow()->IsOpen() && CollectWindow()->HasOffer(); },
         // Closing the window pays its offer, as "collect" does.
         [](MonthOfPlay&) { CollectWindow()->Close(); }},
        {"take the daily card",
         [](MonthOfPlay&) {
             auto* bonus = DailyBonusController::Instance();
             // DailyWindow is part of the condition because the action dereferences it at once.
             return !TutorialRunning() && bonus && bonus->NewDay() && bonus->ValidateEnableMechanic() && DailyWindow();
         },
         [](MonthOfPlay&) {
             // ShowWindow is left out when the window is already up, and the tapping below then
             // starts straight away.
             if (!DailyWindow()->IsOpen()) DailyBonusController::Instance()->ShowWindow();
             // A pop-up over the cards takes the tap: the player closes it, as its own close
             // button does, and taps the card again once the cards are back on top.
             for (int tries = 0; tries < 10 && DailyWindow()->IsOpen() && DailyWindow()->m_GetReward; ++tries) {
                 // A click that lands ends the action, so one run of it takes at most one card.
                 const bool clicked = testing_support::UiDriver::Click(DailyWindow()->m_GetReward.Get());
                 if (clicked) return;
                 Window* top = WindowController::Instance()->ActiveWindow();
                 // With nothing on top, or the daily window itself on top, there is no pop-up to
                 // blame for the missed click, so trying again would change nothing.
                 if (!top || top == DailyWindow()) return;
                 top->Close();
                 // The frames let the game act on the close before the next try. The loop
                 // condition then reads the window and its button afresh, since either may have
                 // changed meanwhile.
                 engine::Engine::Get().RunFrames(2, 0.5);
             }
         }},
        {"buy the next shaft",
         [](MonthOfPlay& run) {
             auto* mines = MinesController::Instance();
             // The balance is checked before the interval is asked, so DueEvery is not reached
             // while the shaft is too dear.
             return !TutorialRunning() && mines && Soft() && Soft()->CanBuy(mines->GetSoftPrice()) && run.DueEvery("shaft", 60);
         },
         [](MonthOfPlay&) { MinesController::Instance()->ListenSoftBuy(); }},
        // As many levels as the coins pay, one at a time on whichever line is cheapest then.
        {"upgrade the cheapest line", [](MonthOfPlay&) { return !TutorialRunning() && CheapestAffordableLine(); },
         [](MonthOfPlay&) {
             // Each pass chooses again because a purchase can change both the prices and the
             // balance. With lines at 10 and 12, buying the first may raise it to 15, and the next
             // pass then takes the one at 12. The cap of 50 bounds a single action; once nothing
             // qualifies, the remaining passes do nothing.
             for (int i = 0; i < 50; ++i)
                 if (IUpgradable* line = CheapestAffordableLine()) line->BuyUpgrade(1);
         }},
        {"hire the missing managers",
         [](MonthOfPlay& run) { return !TutorialRunning() && ManagerController::Instance() && run.DueEvery("managers", 300); },
         [](MonthOfPlay&) {
             auto* managers = ManagerController::Instance();
             // The balance is asked again for each line, so a manager bought for an earlier line
             // counts against the later ones. The price depends on the line's group, not on the
             // single shaft.
             for (IUpgradable* line : Lines())
                 if (!managers->HasPlacedManager(line->LineKey()) && Soft()->CanBuy(managers->GetManagerPrice(line->LineKey().group)))
                     managers->ListenBuyManager(line->LineKey());
         }},
        {"buy the next location",
         [](MonthOfPlay& run) {
             if (TutorialRunning() || !run.DueEvery("location", 600)) return false;
             auto next = NextLocation();
             // The location must exist before its price is asked, and the price itself may be
             // absent; either gap makes the condition false. A next location also proves that the
             // controller is there.
             auto price = next ? LocationsController::Instance()->GetLocationBuyPrice(*next) : std::nullopt;
             return price && Soft()->CanBuyAtIsland(*price, next->island);
         },
         [](MonthOfPlay&) {
             // Worked out again rather than carried over, as the two lambdas share no state. It
             // can be dereferenced because the condition has just found a value from the same
             // state.
             auto next = NextLocation();
             LocationsController::Instance()->TryBuyLocation(*next, next->island);
         }},
        {"prestige when it is offered",
         [](MonthOfPlay& run) {
             auto* prestige = PrestigeController::Instance();
             // The event location is ruled out before the prestige rules are consulted.
             if (TutorialRunning() || !prestige || Here().island == Island::EventLocation || !run.DueEvery("prestige", 3600) ||
                 !prestige->CanPrestige(Here()))
                 return false;
             auto config = prestige->GetPrestigeConfig(Here());
             if (!config) return false;
             const BigIntegerWrapper price = config->GetPrestigePrice(prestige->GetPrestigeLevel(Here()));
             // A price of zero or less is treated as no offer, so the player never resets a
             // location for nothing. The coins must be on the location's own island.
             return price.Sign() > 0 && Soft()->CanBuyAtIsland(price, Here().island);
         },
         [](MonthOfPlay&) { PrestigeController::Instance()->ResetPrestige(Here()); }},
        {"visit the weekend mine",
         [](MonthOfPlay& run) {
             auto* weekend = WeekendMineController::Instance();
             // Eight hours between visits against a stay of a little over two leaves most of the
             // time for the main mine.
             return !TutorialRunning() && weekend && weekend->IsEventEnable() && Here().island != Island::WeekendIsland &&
                    run.DueEvery("weekend visit", 8 * 3600);
         },
         [](MonthOfPlay& run) {
             WeekendMineController::Instance()->OpenShaft();
             // Starts the clock of the stay: the row that goes back waits until this mark is more
             // than 7200 seconds old.
             run.Mark("weekend visit");
         }},
        {"go back to the main mine",
         [](MonthOfPlay& run) { return Here().island == Island::WeekendIsland && run.SinceMark("weekend visit") > 2 * 3600; },
         [](MonthOfPlay&) { LocationsController::Instance()->SetLocation(WeekendMineController::TargetKey()); }},
        // The event mine: joined while it runs, played a while a few times a day, its tasks paid
        // when it ends.
        {"join the event mine",
         [](MonthOfPlay&) {
             auto* event = EventMineController::Instance();
             // Once the data says the player takes part, this row stops holding and the visiting
             // row can begin.
             return !TutorialRunning() && event && event->IsWorking() && event->IsUnlocked() && event->IsEventCurrentlyActive() &&
                    !event->Data().TakePartEvent;
         },
         [](MonthOfPlay&) { EventMineController::Instance()->TakePart(); }},
        {"visit the event mine",
         [](MonthOfPlay& run) {
             auto* event = EventMineController::Instance();
             // A visit does not start from the weekend island, so that stay is not cut short by
             // this row.
             return !TutorialRunning() && event && LocationsController::Instance() && event->IsEventCurrentlyActive() && event->Data().TakePartEvent &&
                    Here() != EventMineController::m_EventLocation && Here().island != Island::WeekendIsland && run.DueEvery("event visit", 8 * 3600);
         },
         [](MonthOfPlay& run) {
             LocationsController::Instance()->SetLocation(EventMineController::m_EventLocation);
             // The leaving row counts its two hours from this mark, so it has to be set on every
             // arrival.
             run.Mark("event visit");
         }},
        {"leave the event mine",
         [](MonthOfPlay& run) { return Here() == EventMineController::m_EventLocation && run.SinceMark("event visit") > 2 * 3600; },
         [](MonthOfPlay&) { LocationsController::Instance()->SetLocation(EventMineController::m_TargetLocation); }},
        {"spin the wheel for a video",
         [](MonthOfPlay& run) {
             auto* wheel = MetaGame::FortuneWheel::FortuneWheelController::Instance();
             return !TutorialRunning() && wheel && wheel->IsOpen() && run.DueEvery("wheel", 4 * 3600);
         },
         [](MonthOfPlay&) {
             auto* trys = engine::Engine::Get().FindObjectOfType<MetaGame::FortuneWheel::FortuneWheelControllerOfTrys>();
             // The condition checks only the wheel, so the object with the tries is tested here.
             if (!trys) return;
             for (const auto& module : trys->Modules())
                 if (module && module->GetSource() == MetaGame::FortuneWheel::FortuneTrySource::Ads) {
                     module->PurchaseTrys([] {});
                     // One video per action, even if several modules have ads as their source.
                     break;
                 }
         }},
        {"collect the pass levels",
         [](MonthOfPlay& run) { return !TutorialRunning() && AllBattlePassController::Instance() && run.DueEvery("pass", 1800); },
         [](MonthOfPlay&) {
             auto* passes = AllBattlePassController::Instance();
             for (const std::string& id : passes->PassIds()) {
                 BattlePassParameters* pass = passes->GetParameters(id);
                 // Passes that lack data or have not started are skipped one by one, so they do
                 // not stop the others from being collected.
                 if (!pass || !pass->m_BattlePassManager || !pass->m_BattlePassData || !pass->m_BattlePassManager->WasStarted()) continue;
                 const auto& statuses = pass->m_BattlePassData->LevelStatuses();
                 const int level = pass->m_BattlePassManager->GetLevel();
                 // Bounded by both the reached level and the list: level 3 looks at indexes 0 to
                 // 2, and level 5 with four statuses stops at index 3. Collected levels are passed
                 // over, so running the row again claims only what is new.
                 for (int i = 0; i < level && i < static_cast<int>(statuses.size()); ++i)
                     if (!statuses[static_cast<std::size_t>(i)].m_Collected) pass->m_BattlePassManager->Collect(id, i);
             }
         }},
        // The chests the day cards and the rest put in store, and the briefcases the tokens pay for.
        {"open the stored chests",
         [](MonthOfPlay& run) { return !TutorialRunning() && ShopController::Instance() && run.DueEvery("chests", 1800); },
         [](MonthOfPlay&) {
             auto* shop = ShopController::Instance();
             for (const CheastConfig& chest : shop->cheasts)
                 for (int i = 0; i < 10 && shop->GetCheastData(chest.id) > 0; ++i)
                     if (!shop->OpenStoredCheast(chest.id)) break;
         }},
        {"open the briefcases the tokens pay for",
         [](MonthOfPlay& run) {
             // The config is checked here because the action walks its list without a test.
             return !TutorialRunning() && BriefcaseController::Instance() && BriefcaseController::Instance()->Config() &&
                    FragmentsBriefcaseController::Instance() && run.DueEvery("briefcases", 1800);
         },
         [](MonthOfPlay&) {
             auto* briefcases = BriefcaseController::Instance();
             // The token count is read again before each opening, so the loop ends when fewer than
             // m_Cost are left, after ten openings, or at the first refusal.
             for (const auto& info : briefcases->Config()->Infos())
                 for (int i = 0; i < 10 && info && FragmentsBriefcaseController::Instance()->GetFragmentsCount(info->Id()) >= BriefcaseController::m_Cost; ++i)
                     if (!briefcases->OpenBriefcase(info->Id(), 1)) break;
         }},
        {"accept one store offer a week",
         [](MonthOfPlay& run) {
             return !TutorialRunning() && run.DueEvery("store", 7 * 86400) && engine::Engine::Get().FindObjectOfType<StorePurchasesController>();
         },
         [](MonthOfPlay&) { engine::Engine::Get().FindObjectOfType<StorePurchasesController>()->Buy(IAppType::HardCurrencyPack0, nullptr); }},
    };
}

}  // namespace month_of_play
