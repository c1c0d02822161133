#pragma once
// The back and choose buttons of the expeditions' own camera: back leaves that camera for the
// map's and brings the choose button back; choose hides itself once tapped.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "screens/Map/Map.h"

class ExpeditionUI final : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Button> back;
    engine::Ref<ui::Button> choose;

    // `camera` is the expeditions' camera; `cameraSwitch` hears the camera that takes over.
    void Init(engine::GameObject* camera, Map::CameraEvent* cameraSwitch);

private:
    engine::Subscription m_Back;
    engine::Subscription m_Choose;
};
