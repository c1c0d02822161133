/*
 * Ties the two buttons together so that leaving the camera makes the choose button available
 * again.
 */
#include "screens/Expeditions/ExpeditionUI.h"

void ExpeditionUI::Init(engine::GameObject* camera, Map::CameraEvent* cameraSwitch) {
    engine::Ref<engine::GameObject> shown(camera);
    engine::Ref<ui::Button> chooser = choose;
    if (back) m_Back = back->onClick.Subscribe([shown, chooser, cameraSwitch] {
        if (shown) shown->SetActive(false);
        if (chooser) chooser->GetGameObject()->SetActive(true);
        // The event is held by a plain pointer, so it has to outlive the back button's
        // subscription.
        if (cameraSwitch) cameraSwitch->Invoke(CameraType::MapCamera);
    });
    if (choose) m_Choose = choose->onClick.Subscribe([chooser] {
        if (chooser) chooser->GetGameObject()->SetActive(false);
    });
}
