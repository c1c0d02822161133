/*
 * Shows or hides a case box sprite, by the weekend event, the current island and the controller's
 * answer for this shaft.
 */
#include "screens/Weekend/CaseBoxView.h"

#include "events/Weekend/WeekendMineController.h"
#include "platform/engine/GameObject.h"
#include "world/Locations/LocationsController.h"

void CaseBoxView::Refresh() {
    auto* weekend = WeekendMineController::Instance();
    auto* locations = LocationsController::Instance();
    const bool there = weekend && locations && weekend->IsEventEnable() && locations->CurrentIsland() == Island::WeekendIsland;
    // CheckNeedShow runs only once `there` has proved `weekend` non-null.
    SetShown(there && weekend->CheckNeedShow(m_ShaftId, this));
}

void CaseBoxView::Disable() { SetShown(false); }

void CaseBoxView::SetShown(bool shown) {
    m_Shown = shown;
    // Skips SetActive when the state already matches.
    if (m_Sprite && m_Sprite->GetGameObject()->ActiveSelf() != shown) m_Sprite->GetGameObject()->SetActive(shown);
}
