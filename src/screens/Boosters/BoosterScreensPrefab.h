#pragma once
// The object trees of the booster screens, as the scene would hold them: the boosters
// window with its cards and activation card, the popup after a purchase, the developers'
// booster window, the calendar window, and on the HUD the row of running-booster icons and
// the booster strip with its countdown.
#include "platform/engine/GameObject.h"
#include "screens/Boosters/BoostRoot.h"
#include "screens/Boosters/BoosterCard.h"
#include "ui/Hud/BottonBackIndicator.h"
#include "ui/Windows/WindowPrefab.h"

class BoosterController;

class BoosterScreensPrefab {
public:
    struct Hud {
        UI::MainScreen::BoostRoot* root = nullptr;
        BottonBackIndicator* strip = nullptr;
    };

    static engine::GameObject* BuildWindow(engine::GameObject* parent);
    static BoosterCard* BuildCard(engine::GameObject* parent);
    static engine::GameObject* BuildActiveBoostPopup(engine::GameObject* parent);
    static engine::GameObject* BuildGetBoostWindow(engine::GameObject* parent);
    static engine::GameObject* BuildCalendarWindow(engine::GameObject* parent);
    static UI::MainScreen::BoostItem* BuildIcon(engine::GameObject* parent);
    // Every booster window under the window root.
    static void Build(engine::GameObject* windowsRoot);
    // The icon row and the strip on the HUD canvas; the bottom panel's boost button and the
    // indicator row's strip slot are wired to them and to the controller.
    static Hud BuildHud(engine::GameObject* hudCanvas, BoosterController* controller);
};

WINDOW_PREFAB(BoostersWindow, "BoostersWindow", BoosterScreensPrefab::BuildWindow);
WINDOW_PREFAB(ActiveBoostPopup, "ActiveBoostPopup", BoosterScreensPrefab::BuildActiveBoostPopup);
WINDOW_PREFAB(GetBoostWindow, "GetBoostWindow", BoosterScreensPrefab::BuildGetBoostWindow);
WINDOW_PREFAB(CalendarWindow, "CalendarWindow", BoosterScreensPrefab::BuildCalendarWindow);
