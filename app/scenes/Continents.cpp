#include "scenes/Continents.h"

#include "scenes/GameSceneParts.h"

#include "continents/ContinentTaskBoostersHandler.h"
#include "continents/ContinentTasksConfigsParser.h"
#include "continents/ContinentTasksController.h"
#include "continents/ContinentTasksDataController.h"
#include "continents/ContinentController.h"
#include "continents/SuperManagerShopController.h"
#include "core/Hollin/Beans.h"
#include "equipment/EquipmentSuperManagersController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "screens/Continents/ContinentScreensPrefab.h"
#include "screens/Continents/ContinentButtonManager.h"
#include "screens/Continents/ContinentTasksViewController.h"
#include "screens/Map/MapWindow.h"
#include "ui/Windows/WindowController.h"
#include "world/Prestige/PrestigeController.h"
#include "screens/SuperManagers/SuperManagerScreensController.h"

namespace game::scenes {

void ContinentsGameScene(engine::Scene&, GameSceneParts& parts) {
    engine::GameObject* windowsRoot = parts.windowsRoot;
    engine::GameObject* hudCanvas = parts.hudCanvas;
    using engine::GameObject;
    GameObject* tasks = GameObject::Create("ContinentTasks");
    tasks->AddComponent<ContinentTasksController>();
    tasks->AddComponent<ContinentTasksDataController>();
    tasks->AddComponent<ContinentTaskBoostersHandler>();
    tasks->AddComponent<ContinentSliderDataController>();
    tasks->AddComponent<SuperManagerShopController>();
    auto* map = GameObject::Create("ContinentMap")->AddComponent<ContinentController>();
    SuperManagerScreensController* superManagerScreens = nullptr;
    for (auto* screens : engine::Engine::Get().FindObjectsOfType<SuperManagerScreensController>(true)) superManagerScreens = screens;
    ContinentTasksViewController* view = ContinentScreensPrefab::Build(windowsRoot, hudCanvas, superManagerScreens);
    if (view) {
        view->m_OpenEquipment = [] {
            if (auto* equipment = Hollin::Beans::Find<EquipmentSuperManagersController>()) equipment->ShowWindow();
        };
        map->SetViewActions([view] { view->CloseAllWindows(); }, [view](std::function<void()> confirm) { view->ShowMineConfirmationPopup(std::move(confirm)); },
                            [view] { view->OpenContinentWindow(); });
        map->SetMinesWindow([view](const ContinentMinesWindowSettings& settings, bool cheats) { view->UpdateContinentWindow(settings, cheats); },
                            [view](std::function<void()> complete, std::function<void()> enter, const LocationKey& key) {
                                view->OpenTasksWindow(std::move(complete), std::move(enter), key);
                            });
        map->SetSceneActions(
            [] {
                if (auto* windows = WindowController::Instance()) windows->CloseAll();
            },
            [](const LocationKey& key) {
                if (auto* prestige = PrestigeController::Instance()) prestige->ResetLocation(key);
            },
            [view](const std::string& text) { view->ShowContinentAlertTape(text); });
    }
    engine::Ref<ContinentController> mapRef(map);
    map->SetMapButton(
        [mapRef] {
            if (!mapRef) return;
            for (auto* window : engine::Engine::Get().FindObjectsOfType<MapWindow>(true)) {
                ContinentButtonManager* button = ContinentButtonManager::Build(window->GetGameObject());
                if (!button) continue;
                ContinentController* controller = mapRef.Get();
                button->Init([controller] { controller->ClickMapContinentOpen(); }, [controller] { return controller->IsOpen(); }, controller->PriceOpenType(),
                             controller->PriceToOpen());
                button->ShowButton();
            }
        },
        [] {
            for (auto* button : engine::Engine::Get().FindObjectsOfType<ContinentButtonManager>(true)) button->CloseMapWindow();
        });
}

}  // namespace game::scenes
