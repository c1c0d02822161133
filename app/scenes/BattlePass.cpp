#include "scenes/BattlePass.h"

#include <memory>

#include "battlepass/Config/BattlePassConfigController.h"
#include "battlepass/Config/BattlePassConfigParser.h"
#include "battlepass/Data/BattlePassBoosterDataController.h"
#include "battlepass/Data/BattlePassTraningDataController.h"
#include "battlepass/Data/BattlePassWeekendDataController.h"
#include "battlepass/Data/OldPassSaveTakeover.h"
#include "battlepass/Orchestration/AllBattlePassController.h"
#include "battlepass/Points/BattlePassPointsSettingsParser.h"
#include "battlepass/Rewards/BattlePassPointCollector.h"
#include "battlepass/Rewards/BattlePassPremiumCollector.h"
#include "battlepass/Standins/IBattlePassIconControllerStandin.h"
#include "battlepass/Standins/IBattlePassNotificationsManagerStandin.h"
#include "battlepass/Standins/IBattlePassOfferControllerStandin.h"
#include "battlepass/Standins/IBattlePassPushControllerStandin.h"
#include "battlepass/Standins/IBattlePassViewManagerStandin.h"
#include "battlepass/Timing/BattlePassTimeController.h"
#include "platform/engine/GameObject.h"

// The parsers, the config controller, the countdowns and the stand-ins are plain beans the
// container makes; including their headers here registers them.
namespace game::scenes {

void BattlePassGameScene(engine::Scene&) {
    using engine::GameObject;
    GameObject* passes = GameObject::Create("BattlePass");
    passes->AddComponent<BattlePassBoosterDataController>();
    // The two passes that may take over the single-pass save share one takeover, so only
    // the first of them gets it.
    auto takeover = std::make_shared<OldPassSaveTakeover>();
    passes->AddComponent<BattlePassTraningDataController>()->SetTakeover(takeover);
    passes->AddComponent<BattlePassWeekendDataController>()->SetTakeover(takeover);
    passes->AddComponent<AllBattlePassController>();
    passes->AddComponent<BattlePassPointCollector>();
    passes->AddComponent<BattlePassPremiumCollector>();
}

}  // namespace game::scenes
