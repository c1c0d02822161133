/*
 * Lists the equipment and briefcase classes for the container, then builds their share of the game
 * scene. Controllers and reward handlers become components on new scene objects, while parsers,
 * randomizers and effect creators are only listed, for the container to make. The windows come
 * last: they hang on the windows' root from the scene parts, and both window builders receive the
 * same super manager screens controller, which is looked up in the scene instead of being created
 * here. The briefcase windows' build result then goes to the HUD button.
 */
#include "scenes/Equipment.h"

#include "scenes/GameSceneParts.h"

#include "equipment/Briefcases/BriefcaseConfigParser.h"
#include "equipment/Briefcases/BriefcaseController.h"
#include "equipment/Briefcases/BriefcaseRandomizer.h"
#include "equipment/Briefcases/BriefcaseRandomizersContainer.h"
#include "equipment/Briefcases/BriefcaseZedoRandomizer.h"
#include "equipment/Effects/EquipmentEffectController.h"
#include "equipment/Effects/EquipmentEffectTypes.h"
#include "equipment/EquipmentSuperManagersController.h"
#include "equipment/FragmentsBriefcaseController.h"
#include "equipment/Items/EquipmentEffectsParser.h"
#include "equipment/Items/EquipmentSuperManagersDataController.h"
#include "equipment/Items/EquipmentSuperManagersParser.h"
#include "equipment/Items/EquipmentSuperManagersViewParser.h"
#include "equipment/Items/ResourceSuperManagersParser.h"
#include "equipment/NewManagerObserver.h"
#include "equipment/Offer/EquipmentOfferConfigParser.h"
#include "equipment/Rewards/BriefcaseFragmentsCollector.h"
#include "equipment/Rewards/EquipmentOfferRewardViewConfigurators.h"
#include "equipment/Rewards/EquipmentRewardsCollector.h"
#include "equipment/Rewards/FragmentsBriefcaseRewardViewConfigurator.h"
#include "equipment/Rewards/ReagentsRewardsCollector.h"
#include "equipment/Rewards/SuperManagerFragmentRewardViewConfigurator.h"
#include "equipment/Rewards/SuperManagerFragmentsCollector.h"
#include "equipment/SuperManagerFragmentController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Engine.h"
#include "screens/Briefcases/BriefcaseScreensPrefab.h"
#include "screens/Equipment/EquipmentOfferController.h"
#include "screens/Equipment/EquipmentScreensPrefab.h"
#include "screens/SuperManagers/SuperManagerScreensController.h"
#include "screens/Briefcases/BriefcaseResultView.h"
#include "screens/Briefcases/BriefcaseWindow.h"
#include "screens/Briefcases/OpenBriefcaseAnimation.h"
#include "screens/Briefcases/BriefcaseScreensController.h"
#include "screens/Equipment/ListAllEquipmentAndUsedManagerWindow.h"
#include "screens/Equipment/ListAllManagerAndUsedEquipmentWindow.h"
#include "screens/Equipment/MakingEquipmentWindow.h"
#include "screens/Equipment/RemovingEquipmentWindow.h"
#include "screens/Equipment/SuperManagerEquipmentWindow.h"
#include "screens/Equipment/EquipmentSuperManagersView.h"
#include "core/Hollin/ClassInfo.h"

namespace game::scenes {

// What this subsystem adds to the scenes (its prefabs' classes too) and the plain beans and
// configurators the container makes, in the container's scan order. Only what is listed here
// is in the container's table.
void EquipmentClasses() {
    // The component classes that EquipmentGameScene adds by hand are listed here as well as the
    // beans, so a new component needs an entry in both functions. A class that appears only here,
    // such as a parser or an effect creator, gets no scene object from this file. Several window
    // and view headers above are included just for this list. The order of the entries is the scan
    // order, so keep it in mind when inserting one.
    Hollin::Register<::EquipmentEffectController,
                     ::EquipmentSuperManagersDataController,
                     ::EquipmentSuperManagersController,
                     ::BriefcaseRandomizersContainer,
                     ::BriefcaseController,
                     ::BriefcaseResultView,
                     ::BriefcaseWindow,
                     ::OpenBriefcaseAnimation,
                     ::BriefcaseScreensController,
                     ::BriefcaseConfigParser,
                     ::BriefcaseRandomizer,
                     ::BriefcaseZedoRandomizer,
                     ::equipment_effects::EffectActiveAbilityTimeCreator,
                     ::equipment_effects::EffectCargoAmountCreator,
                     ::equipment_effects::EffectMoveTimeCreator,
                     ::equipment_effects::EffectRssPerSecCreator,
                     ::equipment_effects::EffectSpeedCooldownCreator,
                     ::equipment_effects::EffectActiveAbilityTimeToCountLineCreator,
                     ::equipment_effects::EffectRssPerSecToCountActiveSuperManagerCreator,
                     ::equipment_effects::EffectSpeedCooldownAllRegularManagersCreator,
                     ::FragmentsBriefcaseController,
                     ::EquipmentEffectsParser,
                     ::EquipmentSuperManagersParser,
                     ::EquipmentSuperManagersViewParser,
                     ::ResourceSuperManagersParser,
                     ::NewManagerObserver,
                     ::EquipmentOfferConfigParser,
                     ::EquipmentOfferViewConfigParser,
                     ::BriefcaseFragmentsCollector,
                     ::ReagentsRewardViewConfigurator,
                     ::EquipmentRewardViewConfigurator,
                     ::EquipmentRewardsCollector,
                     ::FragmentsBriefcaseRewardViewConfigurator,
                     ::ReagentsRewardsCollector,
                     ::SuperManagerFragmentRewardViewConfigurator,
                     ::SuperManagerFragmentController,
                     ::SuperManagerFragmentsCollector,
                     ::EquipmentOfferController,
                     ::ListAllEquipmentAndUsedManagerWindow,
                     ::ListAllManagerAndUsedEquipmentWindow,
                     ::MakingEquipmentWindow,
                     ::RemovingEquipmentWindow,
                     ::SuperManagerEquipmentWindow,
                     ::EquipmentSuperManagersView>();
}

// Needs the windows' root and the HUD canvas already set in the parts, and the super manager
// screens controller already in the scene, because the lookup further down runs once and its
// result is passed on as it is. The scene argument is unnamed because objects are made through
// GameObject::Create.
void EquipmentGameScene(engine::Scene&, GameSceneParts& parts) {
    using engine::GameObject;
    // The controllers come before the windows, so they are already in the scene when the screen
    // builders run.
    GameObject::Create("FragmentsBriefcaseController")->AddComponent<FragmentsBriefcaseController>();
    auto* fragments = GameObject::Create("SuperManagerFragmentController")->AddComponent<SuperManagerFragmentController>();
    // Assigned after AddComponent has returned, so whatever the component does while it is being
    // added runs before the 3 is in place. Code that depends on this id has to read it later than
    // that.
    fragments->m_DeveloperManagerId = 3;
    GameObject::Create("NewManagerObserver")->AddComponent<NewManagerObserver>();
    // Only the controller itself is added; the briefcase config parser and the randomizers are
    // entries in EquipmentClasses and get no object here.
    GameObject::Create("BriefcaseController")->AddComponent<BriefcaseController>();
    // The fragment and token rewards of the shared reward model.
    GameObject* rewards = GameObject::Create("EquipmentRewards");
    // The four collectors and four view configurators of this subsystem's rewards share this one
    // object, so destroying it would take all eight away together.
    rewards->AddComponent<SuperManagerFragmentsCollector>();
    rewards->AddComponent<BriefcaseFragmentsCollector>();
    // Reagents and items; the equipment controller, its record, tables and effects are beans
    // of the container (EquipmentClasses lists them).
    rewards->AddComponent<ReagentsRewardsCollector>();
    rewards->AddComponent<EquipmentRewardsCollector>();
    // The view configurators follow the order of the collectors above: super manager fragments,
    // briefcase fragments, reagents, equipment. Keeping the two runs parallel makes a missing
    // partner easy to spot when a reward kind is added.
    rewards->AddComponent<SuperManagerFragmentRewardViewConfigurator>();
    rewards->AddComponent<FragmentsBriefcaseRewardViewConfigurator>();
    rewards->AddComponent<ReagentsRewardViewConfigurator>();
    rewards->AddComponent<EquipmentRewardViewConfigurator>();
    // The equipment offers' cards in the shop (their tables' parsers are beans).
    GameObject::Create("EquipmentOfferController")->AddComponent<EquipmentOfferController>();
    // The briefcase windows, opened from the HUD and from the super managers' windows.
    auto* superManagerScreens = engine::Engine::Get().FindObjectOfType<SuperManagerScreensController>();
    // The inner Build runs first, since its result is an argument of the outer call: the windows
    // are hung on the windows' root, and only then is the button made on the HUD canvas with that
    // result. Splitting the line is fine as long as this order stays.
    BriefcaseScreensPrefab::BuildHudButton(parts.hudCanvas, BriefcaseScreensPrefab::Build(parts.windowsRoot, superManagerScreens));
    // The equipment windows, opened from the super managers' collection and their upgrade window.
    EquipmentScreensPrefab::Build(parts.windowsRoot, superManagerScreens);
}

}  // namespace game::scenes
