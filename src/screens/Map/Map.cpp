/*
 * Each of the two wired buttons switches the map camera off and another camera on, then reports
 * the new camera through the event. The static functions skip whatever is null, so a missing
 * camera does not hold back the event.
 */
#include "screens/Map/Map.h"

void Map::Init(engine::GameObject* mainCamera, CameraEvent* activeGameMod, engine::GameObject* mapCamera, engine::GameObject* expeditionCamera) {
    engine::Ref<engine::GameObject> main(mainCamera), map(mapCamera), expedition(expeditionCamera);
    // The cameras are held by Ref and may go empty, but the event is a bare pointer and has to
    // outlive the subscription.
    if (ui::Button* button = firstMine.Get())
        m_FirstMine = button->onClick.Subscribe([main, map, activeGameMod] { OpenMine(main.Get(), map.Get(), activeGameMod); });
    if (ui::Button* button = expeditions.Get())
        m_Expeditions = button->onClick.Subscribe([map, expedition, activeGameMod] { OpenExpedition(map.Get(), expedition.Get(), activeGameMod); });
}

// The expedition camera is left as it is.
void Map::OpenMine(engine::GameObject* mainCamera, engine::GameObject* mapCamera, CameraEvent* activeGameMod) {
    if (mainCamera) mainCamera->SetActive(true);
    if (mapCamera) mapCamera->SetActive(false);
    if (activeGameMod) activeGameMod->Invoke(CameraType::MainCamera);
}

void Map::OpenExpedition(engine::GameObject* mapCamera, engine::GameObject* expeditioncamera, CameraEvent* action) {
    if (mapCamera) mapCamera->SetActive(false);
    if (expeditioncamera) expeditioncamera->SetActive(true);
    if (action) action->Invoke(CameraType::ExpeditionCamera);
}
