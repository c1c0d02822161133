/*
 * Runs the world map while it is on the screen: it shows locations as open, buyable or closed, and
 * turns a tap into a filled popup whose enter and buy events go on to LocationsController. AtInit
 * subscribes the handlers, AtShow paints the board and starts a timer that calls Refresh once a
 * second, and AtClose stops it again. In between, the current location is lifted out of its island
 * onto a higher layer, and the window remembers its old parent and sibling index to put it back.
 * Places are compared in board units, added up by PlaceOnBoard.
 */
#include "screens/Map/MapWindow.h"

#include "core/DebugExtension.h"
#include "production/LocationsConfigController.h"
#include "production/Interfaces/IPrestigeController.h"
#include "screens/Common/ScreenHelpers.h"
#include "screens/Common/WindowClose.h"
#include "ui/Hud/GUIController.h"
#include "ui/Windows/WindowController.h"
#include "world/Blockers/BlockController.h"
#include "world/Locations/LocationsController.h"

using Windows::Map::LocationState;

namespace {

// The HUD's row of wallets for the island the player is on.
void SetDefaultStack(CurrencyIndicators& row, Island island) {
    // An island without a case, such as Island::None, leaves the row showing what it showed
    // before.
    switch (island) {
        case Island::Island1: row.SetDefaultStack(); break;
        case Island::Island2: row.SetDefaultStackIsland2(); break;
        case Island::Island3: row.SetDefaultStackIsland3(); break;
        case Island::Island4: row.SetDefaultStackIsland4(); break;
        case Island::Island5: row.SetDefaultStackIsland5(); break;
        case Island::Island6: row.SetDefaultStackIsland6(); break;
        case Island::EventLocation: row.SetEventStack(); break;
        case Island::WeekendIsland: row.SetWeekendStack(); break;
        case Island::Continent1: row.SetDefaultStackContinent1(); break;
        case Island::Continent2: row.SetDefaultStackContinent2(); break;
        case Island::Continent3: row.SetDefaultStackContinent3(); break;
        default: break;
    }
}

}  // namespace

void MapWindow::AtInit() {
    // The callbacks hold this reference and test it before use, since an event or timer may still
    // fire once the window is gone.
    engine::Ref<MapWindow> self(this);
    // Dropping the old subscriptions first keeps a repeated call from handling one tap twice.
    m_Subscriptions.clear();
    for (auto& island : islands)
        if (island)
            m_Subscriptions.push_back(island->OnLocationClcik.Subscribe([self](MapLocation* location) {
                if (self) self->ListenLocationClick(location);
            }));
    if (popup) {
        m_Subscriptions.push_back(popup->OnEnter.Subscribe([self] {
            if (!self || !self->popup) return;
            // The target is read when the event fires and not when it is subscribed, so
            // ListenLocationClick must have set it for the location now shown. The buy handler
            // below depends on Target and IsisadSoft in the same way.
            if (auto* locations = LocationsController::Instance()) locations->SetLocation(self->popup->Target);
        }));
        m_Subscriptions.push_back(popup->OnBuy.Subscribe([self] {
            if (!self || !self->popup) return;
            if (auto* locations = LocationsController::Instance()) locations->BuyLocation(self->popup->Target, self->popup->IsisadSoft);
        }));
    }
    m_Subscriptions.push_back(WindowClose::WhileHeld(closeButton, this));
    if (bottonPanelMapWindow) bottonPanelMapWindow->Init(islands);
    if (smalIslands) smalIslands->Init(WindowController::Instance());
    if (cloudRoot) {
        cloudRoot->Init();
        cloudRoot->Hide();
    }
    if (rootWave) rootWave->Init();
    // Dragging stays off until AtShow, so a map that was built but not opened does not react.
    SetMovement(false);
}

void MapWindow::AtShow() {
    GetGameObject()->SetActive(true);
    SetMovement(true);
    // Paints the locations at once; otherwise they would show their old state until the timer's
    // first step a second later.
    ValidateWindow();
    // Islands added to the map after its start (the event island) are collected as well.
    if (bottonPanelMapWindow) bottonPanelMapWindow->Init(islands);
    if (smalIslands) smalIslands->ValidateLocks();
    // Showing the window again without a close in between would otherwise leave two timers
    // running.
    if (m_Recall) m_Recall->Kill();
    engine::Ref<MapWindow> self(this);
    // A looping delayed call reports each second as a step; its own callback is for the end.
    m_Recall = tween::Tween::DelayedCall(1.0f, nullptr, true)->SetLoops(-1)->SetTarget(this)->OnStepComplete([self] {
        if (self) self->Refresh();
    });
    if (cloudRoot) cloudRoot->Show();
    if (rootWave) rootWave->AtShow();
    // A popup left from the last opening may describe a location whose state has changed since.
    if (popup) popup->Hide();
    const LocationsController* locations = LocationsController::Instance();
    if (CurrencyIndicators* row = ScreenHelpers::Indicators(); row && locations) row->SetMapStack(locations->CurrentIsland());
    mapIsOpen = true;
    // Records that this window raised mapIsOpen, so that OnDestroy can lower it even when the
    // window's object is inactive at the time.
    m_SetOpen = true;
    if (auto* producer = m_MapProducerEvent.Get()) producer->OnOpenWindow();
    Highlight();
}

// Hides the clouds as soon as closing begins; the rest of the cleanup is left to AtClose.
void MapWindow::Close() {
    if (cloudRoot) cloudRoot->Hide();
    Window::Close();
}

void MapWindow::AtClose() {
    if (rootWave) rootWave->AtClose();
    // Must happen before the next Highlight. Otherwise that would record the highlight layer as
    // the location's original parent, and the location could never return to its island.
    RestoreHighlight();
    mapIsOpen = false;
    m_SetOpen = false;
    GetGameObject()->SetActive(false);
    SetMovement(false);
    const LocationsController* locations = LocationsController::Instance();
    // Gives the wallet row back to the island the player is on, replacing the map's row set in
    // AtShow.
    if (CurrencyIndicators* row = ScreenHelpers::Indicators(); row && locations) SetDefaultStack(*row, locations->CurrentIsland());
    if (m_Recall) m_Recall->Kill();
    m_Recall = nullptr;
    // The next opening starts from the middle of the zoom.
    if (m_MapMovement)
        if (ZoomCamera* camera = m_MapMovement->ZoomCameras()) {
            camera->GetGameObject()->localPosition = {0, 0, m_MapMovement->LimitMinZoom() * 0.75f};
            camera->Apply();
        }
    if (auto* producer = m_MapProducerEvent.Get()) producer->OnCloseWindow();
}

void MapWindow::OnDestroy() {
    if (m_Recall) m_Recall->Kill();
    // Destroyed while open, even hidden under a window shown over it: the map is no longer open.
    if (m_SetOpen || GetGameObject()->ActiveSelf()) mapIsOpen = false;
}

void MapWindow::RemoveFromStack() {
    if (WindowController* windows = WindowController::Instance()) windows->RemoveWindowFromStack(this);
}

// Only dragging stops behind another window. The timer keeps running, but Refresh returns early
// while this window is not the active one.
void MapWindow::GetInBackground() { SetMovement(false); }

void MapWindow::GetOutBackground() { SetMovement(true); }

void MapWindow::SetMovement(bool on) {
    if (m_MapMovement) m_MapMovement->SetEnabled(on);
}

// Brings every entry into line with the controller: open, buyable or closed. Without the
// controller or the configs the board stays as it is. The event island is passed over, as its
// entry is not driven by these rules.
void MapWindow::ValidateWindow() {
    LocationsController* locations = LocationsController::Instance();
    auto* configs = m_LocationsConfigController.Get();
    if (!locations || !configs) return;
    for (auto& island : islands) {
        if (!island || island->GetIsland() == Island::EventLocation) continue;
        for (auto& location : island->Locations()) {
            if (!location) continue;
            const LocationKey& key = location->Key();
            auto config = configs->GetLocation(key);
            // Without a config there is nothing to show or sell, so the entry is closed and the
            // price icon step is skipped.
            if (!config) {
                location->SetClose();
                continue;
            }
            if (locations->IsLocationOpen(key)) {
                location->SetOpen(*config);
                // The current location shows no collected amount, and its price icon is hidden
                // below. If the player is in the second location, the other open ones show their
                // passive earnings and the second shows none.
                if (!locations->IsCurrentLocation(key)) location->SetAmount(locations->GetLocationPassiveCollected(key).ToShortValue());
            } else if (locations->IsLocationBuyable(key)) {
                location->SetBuy(*config, *configs);
            } else {
                location->SetClose();
            }
            location->SetActivePriceIcon(!locations->IsCurrentLocation(key));
        }
    }
}

void MapWindow::Refresh() {
    WindowController* windows = WindowController::Instance();
    // Skips the work while another window is in front; the next step after the map is active again
    // catches up.
    if (!windows || windows->ActiveWindow() != this) return;
    LocationsController* locations = LocationsController::Instance();
    auto* configs = m_LocationsConfigController.Get();
    if (!locations || !configs) return;
    // A location bought on the map may open a gate of the small islands.
    if (smalIslands) smalIslands->ValidateLocks();
    for (auto& island : islands) {
        if (!island || island->GetIsland() == Island::EventLocation) continue;
        for (auto& location : island->Locations()) {
            if (!location) continue;
            auto config = configs->GetLocation(location->Key());
            if (!config) continue;
            // Works from the state that ValidateWindow last gave the entry: an open one gets its
            // current passive amount, a buyable one gets its shake, a closed one nothing.
            if (location->State == LocationState::Open)
                location->SetAmount(locations->GetLocationPassiveCollected(location->Key()).ToShortValue());
            else if (location->State == LocationState::Buyable)
                location->ShakeRotation(*config, *configs);
        }
        ValidateWindow();
    }
}

// Moves the popup off the tapped location, in world units turned into board units. It always goes
// up, and sideways towards the island's middle: locations 2 and 5 lie on the left, so theirs
// shifts right; 3 and 4 lie on the right, so theirs shifts left. Location 1 lies in the middle and
// needs only the height.
engine::Vector3 MapWindow::PopupOffset(Location location) {
    switch (location) {
        case Location::Location1: return {0, 3 * kBoardUnit, 0};
        case Location::Location2:
        case Location::Location5: return {2 * kBoardUnit, 5 * kBoardUnit, 0};
        case Location::Location3:
        case Location::Location4: return {-2 * kBoardUnit, 5 * kBoardUnit, 0};
        default: return {};
    }
}

// Adds up local positions from the object to the board, leaving out the board's own. The first
// location of the first island gives (0, -170) + (-300, -1200) = (-300, -1370). Scale and rotation
// on the way are ignored, so the nodes between must have neither. A null object gives zero.
engine::Vector3 MapWindow::PlaceOnBoard(const engine::GameObject* object) const {
    engine::Vector3 place{};
    for (const engine::GameObject* g = object; g && g != m_MainMap.Get(); g = g->GetParent()) place = place + g->localPosition;
    return place;
}

// Fills the popup for a tapped location and moves it there. A closed location or one without a
// config leaves the popup as it was.
void MapWindow::ListenLocationClick(MapLocation* location) {
    if (!location || !popup) return;
    const LocationKey key = location->Key();
    // The event island's entry opens the event mine's window itself.
    if (key.island == Island::EventLocation) return;
    if (location->State == LocationState::Closed) return;
    LocationsController* locations = LocationsController::Instance();
    auto config = locations ? locations->GetLocationConfig(key) : nullptr;
    if (!config) return;
    const engine::Vector3 place = PlaceOnBoard(location->GetGameObject()) + PopupOffset(key.location);
    popup->GetGameObject()->SetActive(true);
    popup->Raise();
    // Only x and y come from the location; the popup keeps its own depth.
    popup->PlayActiveAnimation({place.x, place.y, popup->GetGameObject()->localPosition.z});
    popup->Target = key;
    // The wallet that pays: a location without one of its own is paid from its island's.
    popup->IsisadSoft = location->PayingIsland();
    if (location->State == LocationState::Buyable) {
        DebugExtension::Log(*this, "ListenLocationClick: config.MiniIcon.name = " + config->MiniIcon());
        // A location without a buy price is offered at the wrapper's default value.
        popup->SetBuyable(config->MiniIcon(), config->Title(), locations->GetLocationBuyPrice(key).value_or(Utility::Datas::BigIntegerWrapper()),
                          location->PayingIsland());
        return;
    }
    const IPrestigeController* prestige = m_Prestige.Get();
    const BlockController* blocks = BlockController::Instance();
    // Without a prestige controller or a known level the popup shows level 0, and without a block
    // controller it shows no barrier row and no time left.
    popup->SetOpen(config->MiniIcon(), config->Title(), prestige ? prestige->FindPrestigeLevel(key).value_or(0) : 0, key,
                   blocks && blocks->HasBlockLocation(key), blocks ? blocks->TimeLeftLocationWithAds(key) : 0.0f);
}

// Returns the entry of one location, despite its name. The first island with a matching key
// decides: an index past its list gives null, and no matching island gives null with a log line.
MapWindow::MapLocation* MapWindow::GetMapIsland(const LocationKey& key) const {
    for (const auto& island : islands) {
        if (!island || island->GetIsland() != key.island) continue;
        const auto index = static_cast<std::size_t>(key.location);
        return index < island->Locations().size() ? island->Locations()[index].Get() : nullptr;
    }
    DebugExtension::Log(*this, "No map found for " + key.ToString());
    return nullptr;
}

void MapWindow::Highlight() {
    const LocationsController* locations = LocationsController::Instance();
    // On a continent there is no location to lift on this board.
    if (!locations || !m_SelectIsland || locations->CheckIsContinent()) return;
    MapLocation* location = GetMapIsland(locations->CurrentKey());
    if (!location) return;
    engine::GameObject* object = location->GetGameObject();
    m_CurrentMapLocation = location;
    // Parent and sibling index have to be read before SetParent below, which changes both.
    m_StartParent = object->GetParent();
    m_StartSiblingIndex = object->GetSiblingIndex();
    // Lifted onto the layer above the islands, at the same place on the board.
    const engine::Vector3 place = PlaceOnBoard(object);
    object->SetParent(m_SelectIsland.Get());
    object->localPosition = place - PlaceOnBoard(m_SelectIsland.Get());
    location->SetMaterial(GetMaterial(locations->CurrentIsland()));
}

// Reverses Highlight using the parent and index it saved, and does nothing if no location was
// lifted.
void MapWindow::RestoreHighlight() {
    MapLocation* location = m_CurrentMapLocation.Get();
    if (location && m_StartParent) {
        engine::GameObject* object = location->GetGameObject();
        const engine::Vector3 place = PlaceOnBoard(object);
        object->SetParent(m_StartParent.Get());
        object->localPosition = place - PlaceOnBoard(m_StartParent.Get());
        // A place in the parent's order can only be set after the move back; it restores which
        // neighbours the location is drawn over.
        object->SetSiblingIndex(m_StartSiblingIndex);
        location->SetMaterial({});
    }
    // Clearing both references makes a second call harmless and lets the next Highlight start
    // afresh.
    m_CurrentMapLocation = nullptr;
    m_StartParent = nullptr;
}

// Moves the board so that the marker comes to the centre of the view. A hidden window is left
// alone.
void MapWindow::SetStartPosition(engine::GameObject* marker) {
    if (!marker || !m_MainMap || !GetGameObject()->ActiveSelf()) return;
    // The board's own scale turns its content's units into its parent's.
    const engine::Vector3 place = PlaceOnBoard(marker) * m_MainMap->localScale.x;
    engine::Ref<engine::GameObject> board(m_MainMap.Get());
    // The board's place is read only after the marker's layout has settled, a frame later.
    tween::Tween::DelayedCall(
        0.0f,
        [board, place] {
            // The negative place brings the marker to the parent's origin. With a board scale of
            // s, a marker at (300, -720) puts the board at (-300s, 720s); its depth is kept.
            if (board) board->localPosition = {-place.x, -place.y, board->localPosition.z};
        },
        true)
        ->SetTarget(this);
}
