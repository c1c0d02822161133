/*
 * Enters the super managers' classes in the container's table and sets up their controllers in the
 * game scene. Registration has two entries: the effect engine with its creators can be entered
 * alone, and the full list calls that entry between its own two blocks, so it already covers the
 * effects. The scene step comes separately: it makes one object for the main controller and the
 * passive boosts, fills the controller's fields from constants, and adds the reward collector to
 * an object that GameSceneParts brings along. The registered types and the components added to the
 * scene overlap but are not the same set, so a new class may need a line in both places.
 */
#include "scenes/SuperManagers.h"

#include "platform/engine/GameObject.h"
#include "scenes/GameSceneParts.h"
#include "screens/SuperManagers/HudPigCoinTarget.h"
#include "screens/SuperManagers/SuperManagerFigureLooks.h"
#include "supermanagers/Effects/EffectKinds.h"
#include "supermanagers/ManagerRewardCollector.h"
#include "supermanagers/PassiveBoostController.h"
#include "supermanagers/SuperManagersController.h"
#include "screens/SuperManagers/SuperManagerPopups.h"
#include "screens/SuperManagers/SuperManagersWindow.h"
#include "screens/SuperManagers/UpGradeManagerWindow.h"
#include "screens/SuperManagers/SuperManagerScreensController.h"
#include "supermanagers/Effects/EffectSuperManagersController.h"
#include "supermanagers/Effects/ModifierEffects.h"
#include "supermanagers/Effects/GameEffectWorld.h"
#include "supermanagers/Effects/BehaviourEffects.h"
#include "supermanagers/Effects/PiggyBankEffect.h"
#include "supermanagers/Effects/SuperManagersEffectsParser.h"
#include "supermanagers/Effects/TeleportEffects.h"
#include "supermanagers/PassiveBoostConfigParser.h"
#include "supermanagers/SuperManagerPricesParsers.h"
#include "supermanagers/SuperManagersConfigParser.h"
#include "core/Hollin/ClassInfo.h"

namespace game::scenes {

// The effect engine, the kinds' creators and what they share: the part of the table the
// super-manager bonus needs on its own (the benchmarks of a location under every effect).
void SuperManagerEffectsClasses() {
    // A creator enters the table here by being named as a template argument, so a new effect kind
    // needs its own entry as well as its header among the includes. The leading :: looks each name
    // up from the global namespace, so a class of the same name inside game::scenes could not be
    // picked up by mistake.
    Hollin::Register<::EffectSuperManagersController,
                     ::EffectActiveCooldownDoctorCreator,
                     ::EffectBarrierCoastDolfVanDerGanCreator,
                     ::EffectBarrierCoastClownNimbleCreator,
                     ::EffectBarrierCoastJackCreator,
                     ::EffectBarrierCoastElementalGreenCreator,
                     ::EffectBlockerOpenTimeDoctorCreator,
                     ::EffectDurationAbilityBlueCreator,
                     ::EffectDurationAbilityFreemanCreator,
                     ::EffectDurationAbilityGreenCreator,
                     ::EffectDurationAbilityPirateCreator,
                     ::EffectDurationAbilityRedCreator,
                     ::EffectReducedCostUpgradeDwayneCreator,
                     ::EffectReducedCostUpgradeEliasPennyCreator,
                     ::EffectReducedCostUpgradeMissHarrisCreator,
                     ::EffectReducedCostUpgradeRobertaCreator,
                     ::EffectReducedCostUpgradeShaftBlueCreator,
                     ::EffectReducedCostUpgradeShaftDragonCreator,
                     ::EffectReducedCostUpgradeShaftGreenCreator,
                     ::EffectReducedCostUpgradeShaftPirateCreator,
                     ::EffectReducedCostUpgradeShaftRedCreator,
                     ::EffectSpeedElevatorPirateCreator,
                     ::EffectSpeedMoveDolfVanDerGanCreator,
                     ::EffectSpeedMoveJackCreator,
                     ::EffectSpeedMoveMrCooperCreator,
                     ::EffectSpeedWorkAndMaxWorkersJackCreator,
                     ::EffectSpeedWorkAndMoveCreator,
                     ::EffectSpeedWorkAndMoveClownNimbleCreator,
                     ::EffectSpeedWorkAndMoveDwayneCreator,
                     ::EffectSpeedWorkAndMoveFreemanCreator,
                     ::EffectSpeedWorkAndMoveMissHarrisCreator,
                     ::EffectSpeedWorkAndMoveRobertaCreator,
                     ::EffectSpeedWorkMrCooperCreator,
                     ::EffectUpgradeCostCreator,
                     ::EffectWorkersCountDragonCreator,
                     ::EffectWorkersCountElementalBlueCreator,
                     ::GameEffectWorld,
                     ::EffectCargoAmountEliasPennyCreator,
                     ::EffectCargoAmountMineDragonCreator,
                     ::EffectIncreaseProductivityAllShaftsInMinesAtIslandClownNimbleCreator,
                     ::EffectIncreaseProductivityAllShaftsInMinesAtIslandDolfVanDerGanCreator,
                     ::EffectInstantCashCreator,
                     ::EffectMiningSpeedCapacityMinersAroundCreator,
                     ::EffectSpeedWorkAndMoveForTradeAndLiftAndDeepestMineCreator,
                     ::EffectSpeedWorkAndMoveElementalBlueCreator,
                     ::EffectSpeedWorkAndMoveElementalGreenCreator,
                     ::EffectSpeedWorkAndMoveElementalRedCreator,
                     ::EffectEmergenceMolePartyCreator,
                     ::PiggyBankStore,
                     ::EffectPiggyBankCreator,
                     ::SuperManagersEffectsParser,
                     ::EffectTeleportToTradeClownNimbleCreator,
                     ::EffectTeleportToTradeDolfVanDerGanCreator,
                     ::EffectTeleportToTradeEliasPennyCreator,
                     ::EffectTeleporLiftResourcesToTraderCreator>();
}

// The manager controller's module for their kind, and their passive boosts; the piggy bank's
// coins fly to the HUD (HudPigCoinTarget); particular super managers' figures carry their own
// effects (SuperManagerFigureLooks).
// What this subsystem adds to the scenes (its prefabs' classes too) and the plain beans and
// configurators the container makes, in the container's scan order. Only what is listed here
// is in the container's table.
void SuperManagersClasses() {
    // The list is cut into two calls so that the effects' classes land between them. The order of
    // the arguments and of the three calls together gives the scan order described above; joining
    // the two blocks, or moving an entry across the cut, changes that order.
    Hollin::Register<::SuperManagersController,
                     ::GetSuperManagerWindow,
                     ::SuperManagerInfoWindow,
                     ::SuperManagerAlreadyAssignedPopup,
                     ::MineCompletionPopup,
                     ::MineRestartPopup,
                     ::GemsShortagePopup,
                     ::SuperManagersRarityViewController,
                     ::SuperManagersWindow,
                     ::UpGradeManagerWindow,
                     ::SuperManagerScreensController,
                     ::HudPigCoinTarget,
                     ::SuperManagerFigureLooks>();
    // Reuses the shorter entry instead of repeating its creators, so an effect kind added there
    // reaches the full game and the benchmarks alike.
    SuperManagerEffectsClasses();
    // PassiveBoostController and ManagerRewardCollector are also added as components by
    // SuperManagersGameScene below. The four parsers are entered here but get no scene object in
    // that function.
    Hollin::Register<::ManagerRewardCollector,
                     ::PassiveBoostController,
                     ::PassiveBoostConfigParser,
                     ::SuperManagersUpdatePricesParser,
                     ::SuperManagersStarPricesParser,
                     ::SuperManagersConfigParser>();
}

// Needs parts.rewards to point at an existing object, since it is dereferenced without a test;
// whatever fills the parts has to run earlier. The scene argument is unnamed because nothing here
// uses it: objects are made through GameObject::Create.
void SuperManagersGameScene(engine::Scene&, GameSceneParts& parts) {
    using engine::GameObject;
    GameObject* superManagers = GameObject::Create("SuperManagersController");
    // The pointer is kept because the fields below are filled on the component after it is
    // created. Code that runs inside AddComponent itself therefore cannot see those values yet.
    auto* controller = superManagers->AddComponent<SuperManagersController>();
    controller->m_EffectButtonSprite = "button_blue";
    // One row for each of four rarities, pairing the rarity with a glow name and four floats
    // between 0 and 1. The second row reaches its rarity by casting the number 1, so it follows
    // the enum's numeric value and not a name: renumbering ManagerRarity would silently shift this
    // row while the other three kept their meaning.
    controller->m_EffectConfigs = {{ManagerRarity::Common, "manager_glow_common", {0.8f, 0.8f, 0.8f, 1}, ""},
                                   {static_cast<ManagerRarity>(1), "manager_glow_rary", {0.3f, 0.6f, 1, 1}, ""},
                                   {ManagerRarity::Zedo, "manager_glow_zedo", {0.7f, 0.3f, 0.9f, 1}, ""},
                                   {ManagerRarity::Legendary, "manager_glow_legendary", {1, 0.8f, 0.2f, 1}, ""}};
    // Sits on the same object as the controller and is added after it, when the controller's
    // fields are already filled.
    superManagers->AddComponent<PassiveBoostController>();
    // The collector goes on the rewards object handed in through the parts, not on the super
    // managers' own object, and this function does not create that object.
    parts.rewards->AddComponent<ManagerRewardCollector>();
}

}  // namespace game::scenes
