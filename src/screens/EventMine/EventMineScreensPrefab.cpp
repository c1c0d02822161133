/*
 * Builds the event windows, the HUD element and the event's island on the map in code, putting
 * each new picture, label and button into the fields of the component that uses it. Build runs
 * these steps under the two roots it is given. The map step looks for a MapWindow among the
 * children of the windows root, so the map has to be built before. The coin icons on the shop's
 * cards are a separate step that needs a finished ShopWindow.
 */
#include "screens/EventMine/EventMineScreensPrefab.h"

#include <string>

#include "core/TextLocalizer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "screens/Common/ScreenBuilder.h"
#include "events/EventMine/EventCurrencyIcons.h"
#include "screens/EventMine/CloseEventWindow.h"
#include "screens/EventMine/GetRewardEventWindow.h"
#include "screens/EventMine/MapEventLocation.h"
#include "screens/EventMine/OpenEventWindow.h"
#include "screens/EventMine/PreviewWindow.h"
#include "screens/EventMine/UIEnementEvent.h"
#include "screens/Map/MapIsland.h"
#include "screens/Map/MapScreensPrefab.h"
#include "screens/Shop/ShopWindow.h"
#include "screens/Map/MapWindow.h"
#include "ui/Windows/Animators/ExecPopup.h"
#include "ui/Windows/WindowSystemBuilder.h"

namespace {

using engine::GameObject;
using namespace ScreenBuilder;

// Shared by the plain and the bold ink styles, and by the left-aligned labels that spell out their
// own style.
constexpr engine::Color kInk{0.27f, 0.18f, 0.12f, 1};
constexpr TextStyle kInkText{.color = kInk, .bold = false};
constexpr TextStyle kInkBold{.color = kInk, .bold = true};
constexpr TextStyle kWhiteBold{.color = {1, 1, 1, 1}, .bold = true};

}  // namespace

PreviewWindow* EventMineScreensPrefab::BuildPreviewWindow(GameObject* windowsRoot) {
    GameObject* root = PopupRoot("EventPreviewWindow", windowsRoot);
    // Children are placed from the panel's centre. Half of 900 by 1280 is 450 by 640, so the close
    // button at 400, 590 has its centre 50 in from both edges of its corner.
    GameObject* panel = Picture("Panel", root, "event_window_panel", {900, 1280})->GetGameObject();
    auto* window = root->AddComponent<PreviewWindow>();
    window->backTitle = Picture("ColdTitle", panel, "event_cold_title", {820, 150}, {0, 545}, false);
    window->titleWindow = Label("Title", panel, {700, 110}, {0, 545}, 52, {}, kWhiteBold);
    window->closeButton = CloseButton(panel, {400, 590}, 100);
    window->softMountineImage = Picture("Mountain", panel, "", {760, 330}, {0, 280}, false);
    window->iconEvent = Picture("Icon", panel, "", {260, 260}, {0, 300}, false);
    window->descriptionWindow = Label("Description", panel, {780, 260}, {0, 0}, 36, {}, kInkText);
    ui::Image* timePlate = Picture("TimePlate", panel, "event_time_plate", {620, 90}, {0, -200}, false);
    window->timeToStartText = Label("Time", timePlate->GetGameObject(), {600, 80}, {}, 38, {}, kWhiteBold);
    window->toEventButton = TextButton("ToEventButton", panel, "button_green", {440, 120}, {0, -350}, TextLocalizer::Localize("EventMine_GoToEvent"), 44);
    GameObject* row = Node("EventIcons", panel, {780, 110}, {0, -520});
    auto* icons = row->AddComponent<EventIcons>();
    // Five icons, 160 apart, stand at -320, -160, 0, 160 and 320. At a width of 100 they leave
    // gaps of 60 and stay inside the row's 780.
    for (int i = 0; i < 5; ++i) icons->eventicons.emplace_back(Picture("Icon" + std::to_string(i + 1), row, "", {100, 100}, {-320.f + 160.f * i, 0}, false));
    window->eventIcons = icons;
    // While the first mine lacks the progress, the blocker covers the window's lower half
    // (the close button stays free).
    ui::Image* blocker = Picture("Blocker", panel, "white", {880, 560}, {0, -320}, true);
    // At a height of 560 around -320 the blocker reaches from -600 to -40. That takes in the
    // button to the event at -350, the time plate at -200 and the icon row at -520.
    blocker->color = {0.1f, 0.08f, 0.06f, 0.82f};
    Picture("Lock", blocker->GetGameObject(), "map_location_locked", {120, 120}, {0, 110}, false);
    Label("Text", blocker->GetGameObject(), {760, 200}, {0, -60}, 38, TextLocalizer::Localize("EventMine_Blocked"), kWhiteBold);
    window->m_BlockerWindow = blocker->GetGameObject();
    // Starts hidden; the window reaches it through m_BlockerWindow.
    blocker->GetGameObject()->SetActive(false);
    FinishPopup(root);
    return window;
}

OpenEventWindow* EventMineScreensPrefab::BuildOpenEventWindow(GameObject* windowsRoot) {
    GameObject* root = PopupRoot("OpenEventWindow", windowsRoot);
    ui::Image* back = Picture("Panel", root, "event_window_panel", {960, 1640});
    GameObject* panel = back->GetGameObject();
    auto* window = root->AddComponent<OpenEventWindow>();
    // The panel's own picture is handed over here, so the window can change its whole background;
    // the preview window gets no such reference.
    window->backMain = back;
    window->backTitle = Picture("ColdTitle", panel, "event_cold_title", {860, 150}, {0, 725}, false);
    window->titleWindow = Label("Title", panel, {720, 110}, {0, 725}, 50, {}, kWhiteBold);
    window->closeButton = CloseButton(panel, {430, 770}, 100);
    window->iconEvent = Picture("Icon", panel, "", {180, 180}, {-330, 545}, false);
    window->descriptionWindow = Label("Description", panel, {620, 150}, {90, 540}, 28, {}, kInkText);
    ui::Image* timePlate = Picture("TimePlate", panel, "event_time_plate", {520, 80}, {0, 420}, false);
    Picture("Clock", timePlate->GetGameObject(), "map_clock", {60, 60}, {-220, 0}, false);
    window->timeLeft = Label("TimeLeft", timePlate->GetGameObject(), {420, 70}, {20, 0}, 36, {}, kWhiteBold);

    // The task rows, one under the other.
    GameObject* list = Node("Tasks", panel, {880, 910}, {0, -70});
    // Rows are 70 high with 6 between them, so twelve take 12 * 70 + 11 * 6 = 906 of the list's
    // 910. More rows, or taller ones, would run into the strip below.
    StackColumn(list, 6);
    GameObject* templates = Node("Templates", root, {10, 10});
    // The row and the reward under this node are patterns for copies. The inactive parent keeps
    // the patterns themselves off the screen.
    templates->SetActive(false);
    ui::Image* rowBack = Picture("TaskRow", templates, "event_task_closed", {880, 70}, {}, false);
    auto* row = rowBack->GetGameObject()->AddComponent<TaskEventPrefab>();
    row->backGround = rowBack;
    row->closeImage = "event_task_closed";
    row->openImage = "event_task_open";
    row->titleText = Label("Title", rowBack->GetGameObject(), {480, 64}, {-190, 0}, 26, {}, {.alignment = ui::TextAlignment::Left, .color = kInk, .bold = true});
    GameObject* rewards = Node("Rewards", rowBack->GetGameObject(), {420, 64}, {220, 0});
    // Rewards are packed from the right edge. Two of them, 200 wide with 8 between, take 408 of
    // the 420, which leaves the title on the left as much room as it can get.
    StackRow(rewards, 8, ui::TextAnchor::MiddleRight);
    row->parent = rewards;
    GameObject* rewardRow = Node("Reward", templates, {200, 60});
    auto* reward = rewardRow->AddComponent<RewardTask>();
    reward->icon = Picture("Icon", rewardRow, "", {50, 50}, {-72, 0}, false);
    reward->text = Label("Text", rewardRow, {146, 56}, {28, 0}, 22, {}, {.alignment = ui::TextAlignment::Left, .color = kInk, .bold = false});
    // The row pattern carries the reward pattern, so a row can make its own rewards without asking
    // the window.
    row->rewardTemplate = reward;
    auto* tasks = list->AddComponent<MainPartTaskEventPrefab>();
    tasks->rowTemplate = row;
    // The component sits on the very node it is given as the parent of its rows, the one with the
    // column layout.
    tasks->parent = list;
    window->mainPart = tasks;

    // A height of 200 around -720 reaches from -820 to -620, flush with the lower edge of the
    // panel, whose half height is 820.
    ui::Image* bottom = Picture("BottomPart", panel, "", {960, 200}, {0, -720}, false);
    window->backBottonPart = bottom;
    GameObject* strip = Node("Particles", panel, {900, 80}, {0, -590});
    auto* particles = strip->AddComponent<ParticlesOpenWindowEvent>();
    // Six pictures, 150 apart, run from -375 to 375, evenly about the centre.
    for (int i = 0; i < 6; ++i) particles->sprites.emplace_back(Picture("P" + std::to_string(i + 1), strip, "", {60, 60}, {-375.f + 150.f * i, 0}, false));
    window->particlesOpenWindowEvent = particles;
    GameObject* buttons = Node("Buttons", panel, {900, 130}, {0, -700});
    // The three buttons share one node, so the window can handle them as a group as well as one by
    // one.
    window->buttonsPart = buttons;
    window->eventOpenButton = TextButton("TakePartButton", buttons, "button_green", {290, 120}, {-300, 0}, TextLocalizer::Localize("EventMine_TakePart"), 36);
    window->boostButton = TextButton("BoostButton", buttons, "button_blue", {270, 120}, {0, 0}, TextLocalizer::Localize("EventMine_Boost"), 36);
    window->getRewardButton = TextButton("CollectButton", buttons, "button_orange", {270, 120}, {300, 0}, TextLocalizer::Localize("EventMine_Collect"), 36);
    FinishPopup(root);
    return window;
}

GetRewardEventWindow* EventMineScreensPrefab::BuildRewardWindow(GameObject* windowsRoot) {
    GameObject* root = PopupRoot("GetRewardEventWindow", windowsRoot);
    GameObject* panel = Picture("Panel", root, "event_window_panel", {860, 560})->GetGameObject();
    auto* window = root->AddComponent<GetRewardEventWindow>();
    // The canvas group and the scaling target are both the panel, so fading and growing leave the
    // root alone.
    window->canvasGroup = panel->AddComponent<ui::CanvasGroup>();
    window->scalable = panel;
    window->titleTransform = Label("Title", panel, {700, 90}, {0, 200}, 50, TextLocalizer::Localize("EventMine_TaskReward"), kWhiteBold)->GetGameObject();
    window->closeButton = CloseButton(panel, {380, 230}, 90);
    GameObject* cells = Node("Cells", panel, {780, 240}, {0, -20});
    window->parent = cells;
    // Three cells stand at -250, 0 and 250. They are added from left to right, so an index in
    // rewardEventItems is also a place on the screen.
    for (int i = 0; i < 3; ++i) {
        GameObject* cell = Picture("Cell" + std::to_string(i + 1), cells, "event_task_open", {220, 220}, {-250.f + 250.f * i, 0}, false)->GetGameObject();
        auto* item = cell->AddComponent<RewardEventItem>();
        item->icon = Picture("Icon", cell, "", {130, 130}, {0, 25}, false);
        item->amountText = Label("Amount", cell, {200, 50}, {0, -75}, 34, {}, kInkBold);
        window->rewardEventItems.emplace_back(item);
    }
    // The window itself only appears; its panel plays the grow-and-shrink.
    auto* exec = PopupAnimator(root);
    // A start scale of 1 keeps the root at full size, so its own animation does not multiply with
    // the panel's.
    exec->start_scale = 1;
    exec->time_to_show = 0.05f;
    // This window sets up its animator itself and does not go through FinishPopup, so it is made
    // inactive here.
    root->SetActive(false);
    return window;
}

CloseEventWindow* EventMineScreensPrefab::BuildCloseEventWindow(GameObject* windowsRoot) {
    GameObject* root = PopupRoot("CloseEventWindow", windowsRoot);
    GameObject* panel = Picture("Panel", root, "event_window_panel", {860, 640})->GetGameObject();
    auto* window = root->AddComponent<CloseEventWindow>();
    Label("Title", panel, {700, 90}, {0, 222}, 46, TextLocalizer::Localize("EventMine_Closed"), kWhiteBold);
    window->closeButton = CloseButton(panel, {380, 270}, 90);
    Label("QuestsCaption", panel, {460, 70}, {-120, 80}, 36, TextLocalizer::Localize("EventMine_TasksDone"), {.alignment = ui::TextAlignment::Left, .color = kInk});
    // The "0" stands until SetWindow writes the real count; the coins' label below starts the same
    // way.
    window->amountCompliteQuests = Label("Quests", panel, {200, 70}, {250, 80}, 44, "0", kInkBold);
    Label("CurrencyCaption", panel, {460, 70}, {-120, -40}, 36, TextLocalizer::Localize("EventMine_CoinsLeft"), {.alignment = ui::TextAlignment::Left, .color = kInk});
    auto* coin = Picture("CurrencyIcon", panel, "", {70, 70}, {180, -40}, false);
    // The picture has no sprite yet; the icon component on the same object gets a reference to it.
    coin->GetGameObject()->AddComponent<IconEventCurrency>()->m_Icon = coin;
    window->amountCurrency = Label("Currency", panel, {160, 70}, {300, -40}, 44, "0", kInkBold);
    ui::Button* ok = TextButton("OkButton", panel, "button_green", {300, 110}, {0, -200}, TextLocalizer::Localize("EventMine_Ok"), 40);
    // The subscription has no handle to end it, so the listener tests the window itself. A tap
    // after the window is gone, or while it is already closed, does nothing.
    ok->onClick.SubscribeForever([self = engine::Ref<CloseEventWindow>(window)] {
        if (self && self->IsOpen()) self->Close();
    });
    FinishPopup(root);
    return window;
}

UIEnementEvent* EventMineScreensPrefab::BuildHudElement(GameObject* hudCanvas) {
    // Under the video button's caption, which it leaves readable, and left of the offer
    // banner under the top row.
    ui::Button* button = HudButton("EventMineElement", hudCanvas, "event_hud_plate", {505, -356}, 100);
    GameObject* object = button->GetGameObject();
    // HudButton takes a single size, so the plate is widened afterwards to 380 by 96, enough for
    // the title's 360.
    if (auto* rect = object->GetComponent<ui::RectTransform>()) rect->SetSizeDelta({380, 96});
    auto* element = object->AddComponent<UIEnementEvent>();
    element->buttonElement = button;
    element->titleEventText = Label("Title", object, {360, 42}, {0, 21}, 26, {}, kWhiteBold);
    element->timerText = Label("Timer", object, {300, 42}, {20, -21}, 28, {}, kWhiteBold);
    // The event's coin beside the countdown.
    auto* coin = Picture("CurrencyIcon", object, "", {40, 40}, {-160, -21}, false);
    // The coin reaches from -180 to -140 and the timer's label starts at -130, so the two stay 10
    // apart.
    coin->GetGameObject()->AddComponent<IconEventCurrency>()->m_Icon = coin;
    // The element starts inactive, so nothing of it shows on the HUD before it is switched on.
    object->SetActive(false);
    return element;
}

MapEventLocation* EventMineScreensPrefab::BuildMapEntry(GameObject* windowsRoot) {
    MapWindow* map = nullptr;
    // Only direct children of the root are searched, and the loop ends at the first MapWindow. If
    // there is none, or it has no main map, nothing is built and the result is null.
    for (std::size_t i = 0; i < windowsRoot->GetChildCount() && !map; ++i) map = windowsRoot->GetChild(i)->GetComponent<MapWindow>();
    if (!map || !map->m_MainMap) return nullptr;
    GameObject* islandObject = Node("EventIsland", map->m_MainMap.Get(), {420, 360}, {kMapX, kMapY});
    auto* island = islandObject->AddComponent<Windows::Map::MapIsland>();
    island->island = Island::EventLocation;
    ui::Image* islandImage = Picture("Island", islandObject, "", {420, 330}, {0, 10}, false);

    GameObject* root = Node("Location1", islandObject, {230, 270}, {0, 10});
    auto* location = root->AddComponent<MapEventLocation>();
    location->key = LocationKey(Island::EventLocation, Location::Location1);
    location->m_IslandImage = islandImage;
    location->m_DefaultIsland = "event_island_default";
    // Gives the island a picture from the start; the location keeps both the image and the default
    // name, so it can change the sprite and put it back.
    islandImage->sprite = location->m_DefaultIsland;
    GameObject* open = MapScreensPrefab::BuildLocationFace(root, location);
    location->m_IconCurrency = Picture("Currency", open, "", {54, 54}, {70, 70}, false);
    GameObject* closed = Picture("ClosePart", root, "map_location_locked", {140, 140}, {0, 20}, false)->GetGameObject();
    location->close_part = closed;
    // The open face starts hidden while the lock picture stays active, so the location first
    // appears closed.
    open->SetActive(false);
    location->label = Label("Label", root, {300, 44}, {0, -100}, 30);
    GameObject* timerPart = Picture("TimerPart", root, "event_time_plate", {320, 112}, {0, 160}, false)->GetGameObject();
    location->m_TimerPart = timerPart;
    location->m_Prefix = Label("Prefix", timerPart, {300, 40}, {0, 28}, 26, {}, kWhiteBold);
    location->m_TimeLbl = Label("Time", timerPart, {300, 44}, {0, -16}, 30, {}, kWhiteBold);
    timerPart->SetActive(false);
    // The location is entered in its island and the island in the map's list, beside the islands
    // already there. Each call adds another island, so a map should get one call.
    island->locations.emplace_back(location);
    map->islands.emplace_back(island);
    return location;
}

void EventMineScreensPrefab::AddInstantCashIcons(ShopWindow* shop) {
    if (!shop) return;
    for (const auto& ref : shop->instant_cards) {
        ShopCardBoost* card = ref.Get();
        // Looking for the icon by name makes the step repeatable: a card that has one is passed
        // over, while cards added since then still get theirs.
        if (!card || card->GetGameObject()->Find("CashIcon")) continue;
        // The coin of the location the cash is paid in, left of the amount.
        ui::Image* coin = Picture("CashIcon", card->GetGameObject(), "", {40, 40}, {-88, -30}, false);
        coin->GetGameObject()->AddComponent<IconEventCurrencyInstantCash>();
    }
}

// Without a windows root nothing is built. The HUD canvas is optional, and the windows and the map
// entry are made without it.
void EventMineScreensPrefab::Build(GameObject* windowsRoot, GameObject* hudCanvas) {
    if (!windowsRoot) return;
    BuildPreviewWindow(windowsRoot);
    BuildOpenEventWindow(windowsRoot);
    BuildRewardWindow(windowsRoot);
    BuildCloseEventWindow(windowsRoot);
    if (hudCanvas) BuildHudElement(hudCanvas);
    BuildMapEntry(windowsRoot);
}
