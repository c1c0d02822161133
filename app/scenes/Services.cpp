#include "scenes/Services.h"

#include "scenes/GameSceneParts.h"
#include "services/Diagnostics/LogsReader.h"
#include "services/ServicesScenePrefab.h"
#include "services/Share/ShareManager.h"
#include "services/Statistics/ProductAnalyticsDiagnostics.h"
#include "services/Statistics/ProductAnalyticsService.h"
#include "services/Statistics/SecondAnalyticsDiagnostics.h"
#include "services/Statistics/SecondAnalyticsService.h"
#include "services/Statistics/ServiceManager.h"
#include "services/Analytics/AnalyticController.h"
#include "services/Analytics/AnalyticEvents.h"
#include "services/Notifications/NotificationsController.h"
#include "services/Settings/SettingsController.h"
#include "services/Player/PlayerController.h"
#include "services/Server/PlayerIdController.h"
#include "services/Server/Push/GameUpdatePushObserver.h"
#include "services/Server/Push/MessagingDataController.h"
#include "services/Server/Push/PushObserversController.h"
#include "services/Server/Push/ServerPushController.h"
#include "services/Server/ServerPostRequest.h"
#include "services/Server/UserIdController.h"
#include "services/Player/PlayerStartSceneController.h"
#include "services/RateUs/RateUsController.h"
#include "services/Server/UserPropertiesController.h"
#include "services/SupportMail/SupportMailController.h"
#include "services/Testing/DebugController.h"
#include "services/Testing/TestController.h"
#include "core/Hollin/ClassInfo.h"

// Plain beans the container makes at its boot: the outside services' manager and its two
// statistics services with their diagnostics, the log reader and the share stub.

namespace game::scenes {

// What this subsystem adds to the scenes (its prefabs' classes too) and the plain beans and
// configurators the container makes, in the container's scan order. Only what is listed here
// is in the container's table.
void ServicesClasses() {
    Hollin::Register<::Diagnostics::LogsReader,
                     ::ShareManagerStub,
                     ::Statistics::ProductAnalyticsService,
                     ::Statistics::ProductAnalyticsDiagnostics,
                     ::Statistics::SecondAnalyticsService,
                     ::Statistics::SecondAnalyticsDiagnostics,
                     ::ProjectConfig::ServiceManager,
                     ::Analytics::AnalyticController,
                     ::Analytics::AnalyticEvents,
                     ::NotificationsController,
                     ::SettingsController,
                     ::PlayerController,
                     ::PlayerIdController,
                     ::Server::Push::GameUpdatePushObserver,
                     ::Server::Push::TestPushObserver,
                     ::Server::Push::MessagingDataController,
                     ::Server::Push::PushObserversController,
                     ::Server::Push::ServerPushController,
                     ::Server::ServerPostRequest,
                     ::UserIdController,
                     ::PlayerStartSceneController,
                     ::Scripts::MISC::Utility::RateUs::RateUsController,
                     ::UserPropertiesController,
                     ::Meta::SupportMail::SupportMailController,
                     ::DebugController,
                     ::TestController>();
}

void ServicesStartScene(engine::Scene&) { ServicesScenePrefab::BuildStartScene(); }

void ServicesGameScene(engine::Scene&, GameSceneParts& parts) {
    ServicesScenePrefab::Build(parts.windowsRoot);
    ServicesScenePrefab::BuildHud(parts.hudCanvas);
}

}  // namespace game::scenes
