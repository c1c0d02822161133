#include "ui/Hud/LacksPrestigePopup.h"

#include "ui/Hud/GUIController.h"
#include "ui/Hud/ToastTween.h"

void LacksPrestigePopup::ShowPopup(Island island) {
    if (GUIController* gui = GUIController::Instance())
        if (LacksPrestigePopup* popup = gui->GetLacksPrestigePopup()) popup->Show(island);
}

bool LacksPrestigePopup::IsShowing() const { return GetGameObject() && GetGameObject()->ActiveSelf(); }

void LacksPrestigePopup::Show(Island) { m_Tween = hud::PlayToast(m_Tween, GetGameObject(), m_Back, m_Scalable, m_ShowTime, m_WaitTime); }

void LacksPrestigePopup::OnDestroy() {
    if (m_Tween) m_Tween->Kill();
}
