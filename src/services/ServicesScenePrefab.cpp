/*
 * Creates in code the objects that carry the player services, in three separate steps: the game
 * scene, its HUD and the start scene. Controllers are added as components to objects of their own,
 * while windows and HUD parts are delegated to their own builders under the root the caller passes
 * in. Nothing created here is kept or returned, so other code has to reach it by other means, as
 * SettingsController finds its window through the window manager.
 */
#include "services/ServicesScenePrefab.h"

#include "screens/RateUs/RateUsWindows.h"
#include "services/Analytics/AnalyticController.h"
#include "services/Analytics/AnalyticEvents.h"
#include "screens/Settings/SettingsWindow.h"
#include "services/Notifications/NotificationsController.h"
#include "services/Player/PlayerController.h"
#include "services/Player/PlayerStartSceneController.h"
#include "services/RateUs/RateUsController.h"
#include "services/Settings/SettingsController.h"
#include "services/Server/PlayerIdController.h"
#include "services/Server/Push/GameUpdatePushObserver.h"
#include "services/Server/Push/MessagingDataController.h"
#include "services/Server/Push/PushObserversController.h"
#include "services/Server/Push/ServerPushController.h"
#include "services/Server/UserIdController.h"
#include "services/Server/UserPropertiesController.h"
#include "services/SupportMail/SupportMailController.h"
#include "services/SupportMail/SupportMailScreensPrefab.h"
#include "services/Testing/TestingScenePrefab.h"

void ServicesScenePrefab::Build(engine::GameObject* windowsRoot) {
    using engine::GameObject;
    GameObject::Create("NotificationsController")->AddComponent<NotificationsController>();
    GameObject::Create("PlayerController")->AddComponent<PlayerController>();
    GameObject::Create("SettingsController")->AddComponent<SettingsController>();
    GameObject::Create("RateUsController")->AddComponent<Scripts::MISC::Utility::RateUs::RateUsController>();
    Meta::SupportMail::SupportMailScreensPrefab::Build(windowsRoot);
    // SettingsController looks this window up once in its Init to bind the switches and show the
    // version. The window must be registered with the window manager by then, or its switches stay
    // unbound.
    BuildSettingsWindow(windowsRoot);
    Scripts::MISC::Utility::RateUs::BuildRateUsWindow(windowsRoot);
    Scripts::MISC::Utility::RateUs::BuildStartRateUsWindow(windowsRoot);
    Scripts::MISC::Utility::RateUs::BuildLowGradeRateUsWindow(windowsRoot);
}

// The canvas goes to both builders, the support mail's first; it is a separate parent from the
// window root given to Build.
void ServicesScenePrefab::BuildHud(engine::GameObject* hudCanvas) {
    Meta::SupportMail::SupportMailScreensPrefab::BuildHudButton(hudCanvas);
    TestingScenePrefab::BuildGameScene(hudCanvas);
}

void ServicesScenePrefab::BuildStartScene() {
    using engine::GameObject;
    engine::GameObject::Create("PlayerStartSceneController")->AddComponent<PlayerStartSceneController>();
    // Both live on into the game scene.
    engine::GameObject* analytics = engine::GameObject::Create("Analytics");
    analytics->AddComponent<Analytics::AnalyticController>();
    analytics->AddComponent<Analytics::AnalyticEvents>();
    engine::GameObject* properties = GameObject::Create("UserPropertiesController");
    properties->AddComponent<UserPropertiesController>();
    // Keeping the object across scene loads keeps the component's cached dictionary too, so
    // references handed out in the start scene still point to it in the game scene.
    properties->DontDestroyOnLoad();
    TestingScenePrefab::BuildStartScene();
}
