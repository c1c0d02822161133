/*
 * Fills the notice for one mine and holds it back until no other window is closing. AtInit hands
 * the window to the new-location controller; Set fills in name and picture and returns the window,
 * so Show can be chained to it. Show merely schedules ShowWhenFree, which either schedules another
 * try or opens the window.
 */
#include "screens/Map/OpenLocationWindow.h"

#include "core/CompositeFormat.h"
#include "core/Hollin/Beans.h"
#include "core/TextLocalizer.h"
#include "production/OpenNewLocationController.h"
#include "platform/tween/Tween.h"
#include "screens/Common/WindowClose.h"
#include "ui/Windows/WindowController.h"
#include "world/Locations/LocationsController.h"

void OpenLocationWindow::AtInit() {
    m_Continue = WindowClose::WhileHeld(continueButton, this);
    if (auto* newLocations = m_OpenNewLocationController.Get()) newLocations->SetNewLocationWindow(this);
}

OpenLocationWindow& OpenLocationWindow::Set(const LocationKey& key) {
    // Island 1, location 2 gives the key Mine_Name_1_2, which is localized below.
    const std::string name = CompositeFormat::Format(m_LocationMainKey, {std::to_string(static_cast<int>(key.island)), std::to_string(static_cast<int>(key.location))});
    if (titlePopap)
        titlePopap->SetText(TextLocalizer::Localize(name) + CompositeFormat::Format("\n {0}", {TextLocalizer::Localize(m_IsOpenString)}));
    if (ui::Image* picture = icon.Get()) {
        LocationsController* locations = LocationsController::Instance();
        const auto config = locations ? locations->GetLocationConfig(key) : nullptr;
        // Without a config the sprite is emptied and the picture hidden, so an earlier mine's icon
        // can't linger.
        picture->sprite = config ? config->MiniIcon() : std::string();
        picture->GetGameObject()->SetActive(!picture->sprite.empty());
    }
    return *this;
}

void OpenLocationWindow::Show() {
    // Asked during a switch of location, while the map is still in front and about to close:
    // the notice comes once the switch is over and no window is on its way out.
    engine::Ref<OpenLocationWindow> self(this);
    tween::Tween::DelayedCall(
        0.05f,
        [self] {
            if (self) self->ShowWhenFree();
        },
        true)
        ->SetTarget(this);
}

void OpenLocationWindow::ShowWhenFree() {
    WindowController* windows = WindowController::Instance();
    Window* active = windows ? windows->ActiveWindow() : nullptr;
    // Another window that is active but no longer open is still closing, so the wait starts over,
    // as often as needed. An active window that is open does not delay the notice.
    if (active && active != this && !active->IsOpen()) {
        Show();
        return;
    }
    // Qualified on purpose: a plain Show() would only start the delay again.
    Window::Show();
}
