/*
 * Passes a static request on to the HUD root's popup, which hands its plate, body and durations to
 * Play.
 */
#include "ui/Hud/LacksPrestigePopup.h"

#include "ui/Hud/GUIController.h"

void LacksPrestigePopup::ShowPopup(Island island) {
    if (GUIController* gui = GUIController::Instance())
        if (LacksPrestigePopup* popup = gui->GetLacksPrestigePopup()) popup->Show(island);
}

void LacksPrestigePopup::Show(Island) { Play(m_Back, m_Scalable, m_ShowTime, m_WaitTime); }
