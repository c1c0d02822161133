/*
 * Keeps two kinds of currency icon in step with the place the player is in. Both set their sprite
 * once at the beginning and again after each location change that LocationsController reports.
 * IconEventCurrency is set up by the controller at the end, through Init, and shows the current
 * location's currency; the instant-cash icon sets itself up in Start and picks one of several
 * sprites by its index.
 */
#include "events/EventMine/EventCurrencyIcons.h"

#include "core/Hollin/Beans.h"
#include "events/EventMine/EventMineController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "world/Locations/LocationsController.h"

// ---------------------------------------------------------------- the event-currency icon

void IconEventCurrency::Init() {
    if (!m_Icon) m_Icon = GetGameObject()->GetComponent<ui::Image>();
    if (!m_Icon) {
        engine::Debug::LogError("IconEvent >> event image is null");
        return;
    }
    if (LocationsController* locations = LocationsController::Instance()) return Subscribe(*locations);
    // The locations may not exist yet during start-up, so Update tries again.
    m_WaitsForController = true;
}

void IconEventCurrency::Update() {
    if (!m_WaitsForController) return;
    // Cleared before the lookup, so there is one retry and at most one error, not one per frame.
    m_WaitsForController = false;
    LocationsController* locations = LocationsController::Instance();
    if (!locations) {
        engine::Debug::LogError("IconEvent >> controller is null");
        return;
    }
    Subscribe(*locations);
}

void IconEventCurrency::Subscribe(LocationsController& locations) {
    m_LocationChanged = locations.OnAfterLocationChange().Subscribe([this](const LocationKey&) { SetIcon(); });
    // The event tells only of later changes, so the present location's sprite is set by hand.
    SetIcon();
}

void IconEventCurrency::SetIcon() {
    ui::Image* image = m_Icon.Get();
    if (!image) {
        engine::Debug::LogError("IconEventCurrency >> icon is null.");
        return;
    }
    if (LocationsController* locations = LocationsController::Instance()) image->sprite = locations->GetCurrentSpriteCurrency();
}

std::string IconEventCurrency::Sprite() const {
    const ui::Image* image = m_Icon.Get();
    return image ? image->sprite : std::string();
}

// ---------------------------------------------------------------- the instant-cash icon

void IconEventCurrencyInstantCash::Start() {
    LocationsController* locations = LocationsController::Instance();
    if (!locations) return;
    m_LocationChanged = locations->OnAfterLocationChange().Subscribe([this](const LocationKey& key) { SetSprite(key); });
    SetSprite(locations->CurrentKey());
}

// Sets the sprite again for the present location, for use when something other than the location
// has changed.
void IconEventCurrencyInstantCash::UpdateSprite() {
    if (LocationsController* locations = LocationsController::Instance()) SetSprite(locations->CurrentKey());
}

void IconEventCurrencyInstantCash::SetSprite(const LocationKey& key) {
    auto* image = GetGameObject()->GetComponent<ui::Image>();
    if (!image) {
        engine::Debug::LogError(GetGameObject()->GetName() + " not contained Image");
        return;
    }
    if (key.island == Island::EventLocation) {
        // The running event's coins; an index past its list keeps the sprite it has.
        const EventMineController* events = EventMineController::Instance();
        const EventConfig* config = events ? events->GetCurrentEventConfig() : nullptr;
        // Without a running event the image keeps its sprite.
        if (!config) return;
        const auto& icons = config->GetIconsEvent().CurrencyIcons;
        if (m_IconIndex >= 0 && m_IconIndex < static_cast<int>(icons.size())) image->sprite = icons[static_cast<std::size_t>(m_IconIndex)];
        return;
    }
    // Outside the event location the sprite depends on the key as well as on the index.
    if (LocationsController* locations = LocationsController::Instance()) image->sprite = locations->GetCurrentCurrencyIconByIndex(key, m_IconIndex);
}

// ---------------------------------------------------------------- the controller

MasterFSM::OperationStatus IconEventCurrencyController::Initing() {
    // An icon whose Init is still waiting for the locations finishes in its own Update, so this
    // step need not wait for it.
    for (IIconEventCurrency* icon : m_IconEventCurrencys.Items()) icon->Init();
    return MasterFSM::kDone;
}
