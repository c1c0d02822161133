/*
 * Makes the classes used by the equipment tests known to the Hollin registry before the first test
 * runs. A namespace-scope pointer is initialised while the program loads and hands an environment
 * object to GoogleTest, which calls its SetUp once the run begins and before any fixture is set
 * up. Tests therefore need no registration of their own, but they all depend on this list being
 * complete for what their scenes and containers create.
 */
#include <gtest/gtest.h>

#include "core/Hollin/ClassInfo.h"
#include "data/Common/ConfigsProviding/ConfigsProvider.h"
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
#include "equipment/Rewards/EquipmentRewardsCollector.h"
#include "equipment/Rewards/FragmentsBriefcaseRewardViewConfigurator.h"
#include "equipment/Rewards/ReagentsRewardsCollector.h"
#include "equipment/Rewards/SuperManagerFragmentRewardViewConfigurator.h"
#include "equipment/Rewards/SuperManagerFragmentsCollector.h"
#include "equipment/SuperManagerFragmentController.h"
#include "production/Managers/ManagerController.h"
#include "supermanagers/PassiveBoostConfigParser.h"
#include "supermanagers/PassiveBoostController.h"
#include "supermanagers/SuperManagersConfigParser.h"
#include "supermanagers/SuperManagersController.h"
#include "world/Currency/ContinentCurrencyController.h"
#include "world/Rewards/RewardCollectorsContainer.h"
#include "FolderDataLoadRequester.h"

// The classes these tests' scenes and containers use, registered once for the whole program
// as the composition roots register them for the game: including a header registers nothing.
namespace equipment_tests_registered_classes_file {

// GoogleTest takes ownership of the environment and deletes it itself, so nothing here may delete
// it or keep it on the stack.
class RegisteredClasses final : public ::testing::Environment {
public:
    // Registration waits for this call instead of running in a static initialiser, so the static
    // objects of all source files linked into the program are already built when it happens.
    void SetUp() override {
        // One call takes the whole list as template arguments, so each type has to be declared by
        // a header included above. The leading :: looks each name up from the global namespace,
        // whatever the enclosing one contains. A class that a test scene or container newly comes
        // to use belongs here too, since its header alone does not register it.
        Hollin::Register<::SuperManagersController,
                         ::ContinentCurrencyController,
                         ::EquipmentEffectController,
                         ::EquipmentSuperManagersDataController,
                         ::EquipmentSuperManagersController,
                         ::BriefcaseRandomizersContainer,
                         ::BriefcaseController,
                         ::Common::ConfigsProviding::ConfigsProvider,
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
                         ::EquipmentRewardsCollector,
                         ::FragmentsBriefcaseRewardViewConfigurator,
                         ::ReagentsRewardsCollector,
                         ::SuperManagerFragmentRewardViewConfigurator,
                         ::SuperManagerFragmentController,
                         ::SuperManagerFragmentsCollector,
                         ::ManagerController,
                         ::PassiveBoostController,
                         ::RewardCollectorsContainer,
                         ::PassiveBoostConfigParser,
                         ::SuperManagersConfigParser,
                         ::FolderDataLoadRequester>();
    }
};

// Only the initialiser matters: it has to run before RUN_ALL_TESTS, and nothing reads the pointer
// afterwards, hence maybe_unused. As no other code refers to this object, the source has to be
// linked into the test program directly; from a static library the linker could leave it out, and
// then nothing would be registered.
[[maybe_unused]] ::testing::Environment* const kRegistered = ::testing::AddGlobalTestEnvironment(new RegisteredClasses);

}  // namespace equipment_tests_registered_classes_file
