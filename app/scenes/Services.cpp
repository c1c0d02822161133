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

// Plain beans the container makes at its boot: the outside services' manager and its two
// statistics services with their diagnostics, the log reader and the share stub.

namespace game::scenes {

void ServicesStartScene(engine::Scene&) { ServicesScenePrefab::BuildStartScene(); }

void ServicesGameScene(engine::Scene&, GameSceneParts& parts) {
    ServicesScenePrefab::Build(parts.windowsRoot);
    ServicesScenePrefab::BuildHud(parts.hudCanvas);
}

}  // namespace game::scenes
