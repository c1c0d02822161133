#include "scenes/Continents.h"

#include "scenes/GameSceneParts.h"

#include "continents/ContinentTaskBoostersHandler.h"
#include "continents/ContinentTasksConfigsParser.h"
#include "continents/ContinentTasksController.h"
#include "continents/ContinentTasksDataController.h"
#include "continents/ContinentController.h"
#include "world/Locations/PotentialBundlesChecker.h"
#include "continents/SuperManagerShopController.h"
#include "core/Hollin/Beans.h"
#include "equipment/EquipmentSuperManagersController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "screens/Continents/ContinentScreensPrefab.h"
#include "screens/Continents/ContinentButtonManager.h"
#include "screens/Continents/ContinentTasksViewController.h"
#include "screens/Continents/SuperManagerShopPrefab.h"
#include "screens/Continents/RewardWindow.h"

using ContinentViews::RewardWindow;
#include "screens/Briefcases/BriefcaseScreensController.h"
#include "screens/SuperManagers/SuperManagerPopups.h"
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
    auto* shopView = GameObject::Create("SuperManagerShopViewController")->AddComponent<SuperManagerShopViewController>();
    engine::Ref<SuperManagerShopViewController> shopViewRef(shopView);
    shopView->m_SuperManagerShopWindow = SuperManagerShopPrefab::BuildShopWindow(windowsRoot);
    // The rules are the super managers' own window.
    if (superManagerScreens) shopView->m_SuperManagerShopWindow->m_InfoWindow = superManagerScreens->m_InfoWindow;
    // Drawn under the super managers' windows and popups, which open over it.
    if (superManagerScreens && superManagerScreens->m_SuperManagersWindow)
        shopView->m_SuperManagerShopWindow->GetGameObject()->SetSiblingIndex(superManagerScreens->m_SuperManagersWindow->GetGameObject()->GetSiblingIndex());
    for (auto* got : engine::Engine::Get().FindObjectsOfType<GetSuperManagerWindow>(true)) shopView->m_GetSuperManagerWindow = got;
    {
        engine::Ref<SuperManagerScreensController> screens(superManagerScreens);
        shopView->m_SuperManagerShopWindow->m_CardBuilder = [screens](int id) -> std::optional<SuperManagerCardSettings> {
            return screens ? screens->BuildCard(id) : std::nullopt;
        };
    }
    auto openEquipment = [] {
        if (auto* equipment = Hollin::Beans::Find<EquipmentSuperManagersController>()) equipment->ShowWindow();
    };
    auto openBriefcase = [] {
        for (auto* briefcases : engine::Engine::Get().FindObjectsOfType<BriefcaseScreensController>(true)) briefcases->ShowWindow();
    };
    auto updateMines = [] {
        if (auto* continents = ContinentController::Instance()) continents->UpdateMinesWindow();
    };
    shopView->m_UpdateMinesWindow = updateMines;
    shopView->m_SuperManagerShopWindow->m_OpenMinesWindow = [shopViewRef] {
        if (shopViewRef && shopViewRef->ShopWindow()) shopViewRef->ShopWindow()->Close();
        if (auto* continents = ContinentController::Instance()) continents->OpenContinentWindow();
    };
    tasks->GetComponent<SuperManagerShopController>()->SetViewActions(
        [shopViewRef] {
            if (shopViewRef) shopViewRef->ViewBuy();
        },
        [shopViewRef] {
            if (shopViewRef) shopViewRef->ViewChange();
        },
        openBriefcase, openEquipment, updateMines,
        [shopViewRef](const SuperManagerShopViewSettings& settings) {
            if (!shopViewRef) return;
            auto* shop = SuperManagerShopController::Instance();
            shopViewRef->Initialization([shop] { return shop ? shop->GetRandomElement() : nullptr; },
                                        [shop] { return shop ? shop->PriceChange() : 0.0; }, &settings);
            shopViewRef->UpdateSettingsShopWindow();
        });
    if (view) {
        view->m_OpenEquipment = openEquipment;
        view->m_OpenBriefcase = openBriefcase;
        view->m_OpenShopWindow = [shopViewRef] {
            if (shopViewRef) shopViewRef->OpenWindow();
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
    // The continent mine to be played next and the one after it download ahead.
    for (auto* checker : engine::Engine::Get().FindObjectsOfType<PotentialBundlesChecker>(true))
        checker->m_ContinentLocations = [] {
            std::vector<LocationKey> keys;
            auto* tasks = ContinentTasksController::Instance();
            auto* data = ContinentTasksDataController::Instance();
            const AllMinesTasksConfig* config = tasks ? tasks->Config() : nullptr;
            if (!config || !data) return keys;
            const LocationKey current = data->GetCurrentLocation(*config);
            keys.push_back(current);
            const auto& all = config->MineTasksConfigs();
            for (std::size_t i = 0; i + 1 < all.size(); ++i)
                if (all[i].GetLocationKey() == current) keys.push_back(all[i + 1].GetLocationKey());
            return keys;
        };
    // What a row of the progress slider paid.
    engine::Ref<RewardWindow> rewardWindow(ContinentScreensPrefab::BuildRewardWindow(windowsRoot));
    map->SetRewardWindow([rewardWindow](const RewardView& reward) {
        if (!rewardWindow) return;
        rewardWindow->SetRewards({reward});
        rewardWindow->Show();
    });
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
