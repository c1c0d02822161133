/*
 * Fills the expedition window before showing it, and does nothing when the window controller or
 * the window is missing.
 */
#include "screens/Expeditions/ExpeditionScreens.h"

#include "screens/Expeditions/ExpeditionWindow.h"
#include "ui/Windows/WindowController.h"

void ExpeditionScreens::ShowWindow() {
    WindowController* windows = WindowController::Instance();
    ExpeditionWindow* window = windows ? windows->GetWindow<ExpeditionWindow>() : nullptr;
    if (!window) return;
    window->SetWindow();
    window->Show();
}
