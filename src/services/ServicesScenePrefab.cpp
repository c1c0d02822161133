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

void ServicesScenePrefab::Build(engine::GameObject* windowsRoot) {
    using engine::GameObject;
    GameObject::Create("NotificationsController")->AddComponent<NotificationsController>();
    GameObject::Create("PlayerController")->AddComponent<PlayerController>();
    GameObject::Create("SettingsController")->AddComponent<SettingsController>();
    GameObject::Create("RateUsController")->AddComponent<Scripts::MISC::Utility::RateUs::RateUsController>();
    BuildSettingsWindow(windowsRoot);
    Scripts::MISC::Utility::RateUs::BuildRateUsWindow(windowsRoot);
    Scripts::MISC::Utility::RateUs::BuildStartRateUsWindow(windowsRoot);
    Scripts::MISC::Utility::RateUs::BuildLowGradeRateUsWindow(windowsRoot);
}

void ServicesScenePrefab::BuildStartScene() {
    engine::GameObject::Create("PlayerStartSceneController")->AddComponent<PlayerStartSceneController>();
    // Both live on into the game scene.
    engine::GameObject* analytics = engine::GameObject::Create("Analytics");
    analytics->AddComponent<Analytics::AnalyticController>();
    analytics->AddComponent<Analytics::AnalyticEvents>();
}
