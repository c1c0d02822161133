#include "scenes/SuperManagers.h"

#include "platform/engine/GameObject.h"
#include "scenes/GameSceneParts.h"
#include "screens/SuperManagers/HudPigCoinTarget.h"
#include "supermanagers/Effects/EffectKinds.h"
#include "supermanagers/ManagerRewardCollector.h"
#include "supermanagers/PassiveBoostController.h"
#include "supermanagers/SuperManagersController.h"

namespace game::scenes {

// The manager controller's module for their kind, and their passive boosts; the piggy bank's
// coins fly to the HUD (HudPigCoinTarget).
void SuperManagersGameScene(engine::Scene&, GameSceneParts& parts) {
    using engine::GameObject;
    GameObject* superManagers = GameObject::Create("SuperManagersController");
    auto* controller = superManagers->AddComponent<SuperManagersController>();
    controller->m_EffectButtonSprite = "button_blue";
    controller->m_EffectConfigs = {{ManagerRarity::Common, "manager_glow_common", {0.8f, 0.8f, 0.8f, 1}, ""},
                                   {static_cast<ManagerRarity>(1), "manager_glow_rary", {0.3f, 0.6f, 1, 1}, ""},
                                   {ManagerRarity::Zedo, "manager_glow_zedo", {0.7f, 0.3f, 0.9f, 1}, ""},
                                   {ManagerRarity::Legendary, "manager_glow_legendary", {1, 0.8f, 0.2f, 1}, ""}};
    superManagers->AddComponent<PassiveBoostController>();
    parts.rewards->AddComponent<ManagerRewardCollector>();
}

}  // namespace game::scenes
