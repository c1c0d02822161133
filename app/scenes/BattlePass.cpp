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
#include "battlepass/Services/BattlePassNotificationController.h"
#include "battlepass/Services/BattlePassNotificationsManager.h"
#include "battlepass/Services/BattlePassPushController.h"
#include "battlepass/Services/BoosterBattlePassPushGenerator.h"
#include "battlepass/Skins/BattlePassSkinConfigController.h"
#include "battlepass/Skins/BattlePassSkinConfigParser.h"
#include "battlepass/Timing/BattlePassTimeController.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "screens/BattlePass/BattlePassBeans.h"
#include "screens/BattlePass/BattlePassScreensPrefab.h"
#include "screens/BattlePass/BattlePassViewManager.h"
#include "screens/Shop/ShopBattlePassGroup.h"
#include "screens/Shop/ShopWindow.h"
#include "ui/Windows/WindowController.h"
#include "core/Hollin/ClassInfo.h"

// The parsers, the config controllers, the countdowns, the pushes, the HUD notifications and
// icons and the pass offers are plain beans the container makes, as BattlePassClasses lists them.
namespace game::scenes {

// What this subsystem adds to the scenes (its prefabs' classes too) and the plain beans and
// configurators the container makes, in the container's scan order. Only what is listed here
// is in the container's table.
void BattlePassClasses() {
    Hollin::Register<::BattlePassConfigController,
                     ::BattlePassConfigParser,
                     ::BattlePassBoosterDataController,
                     ::BattlePassTraningDataController,
                     ::BattlePassWeekendDataController,
                     ::AllBattlePassController,
                     ::BattlePassPointsSettingsParser,
                     ::BattlePassPointCollector,
                     ::BattlePassPremiumCollector,
                     ::BattlePassNotificationController,
                     ::BattlePassNotificationsManager,
                     ::BattlePassPushController,
                     ::BoosterBattlePassPushGenerator,
                     ::BattlePassSkinConfigController,
                     ::BattlePassSkinConfigParser,
                     ::BattlePassTimeController,
                     ::BattlePassIconController,
                     ::BattlePassOfferController,
                     ::BattlePassViewManager>();
}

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
    // The windows of the passes, under the windows root of the window manager.
    auto* view = passes->AddComponent<BattlePassViewManager>();
    auto* windows = engine::Engine::Get().FindObjectOfType<WindowController>();
    // The passes' store offers, and the equipment's, go into a section of the shop page.
    ShopBattlePassGroup::Build(engine::Engine::Get().FindObjectOfType<ShopWindow>(true));
    BattlePassScreensPrefab::Build(windows ? windows->GetParent() : nullptr, *view);
    view->m_OfferInfoWindowConfig = BattlePassViewManager::LoadOfferInfoWindowConfig();
    view->Init([](const std::string& index) {
        BattlePassViewManager::PassParts parts;
        if (auto* all = AllBattlePassController::Instance())
            if (auto* parameters = all->GetParameters(index)) {
                parts.m_Data = parameters->m_BattlePassData;
                parts.m_Config = &parameters->m_BattlePassConfig;
                parts.m_Engine = parameters->m_BattlePassManager.get();
            }
        if (auto* skins = Hollin::Beans::Find<BattlePassSkinConfigController>()) parts.m_SkinConfig = skins->GetConfig(index);
        return parts;
    });
}

}  // namespace game::scenes
