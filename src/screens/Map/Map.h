#pragma once
// The map scene's buttons that switch cameras: the first mine back to the mine's camera, the
// expeditions to the expedition camera. The other mines and the research have no action yet.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

enum class CameraType { MainCamera = 0, MapCamera = 1, ExpeditionCamera = 2 };

class Map final : public engine::Component {
public:
    using CameraEvent = engine::Event<CameraType>;

    // ---- set in the scene ----
    engine::Ref<ui::Button> firstMine;
    engine::Ref<ui::Button> secondMine;
    engine::Ref<ui::Button> thirdMine;
    engine::Ref<ui::Button> reaserch;
    engine::Ref<ui::Button> expeditions;

    // `activeGameMod` hears which camera became active.
    void Init(engine::GameObject* mainCamera, CameraEvent* activeGameMod, engine::GameObject* mapCamera, engine::GameObject* expeditionCamera);
    static void OpenMine(engine::GameObject* mainCamera, engine::GameObject* mapCamera, CameraEvent* activeGameMod);
    static void OpenExpedition(engine::GameObject* mapCamera, engine::GameObject* expeditioncamera, CameraEvent* action);

private:
    engine::Subscription m_FirstMine;
    engine::Subscription m_Expeditions;
};
