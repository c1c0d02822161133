/*
 * Registers with the Hollin container the controllers, config parsers, effect creators and stores
 * that the tests' scenes resolve from it. The work sits in a GoogleTest global environment: a
 * namespace-scope initializer hands the environment over during static initialization, and
 * RUN_ALL_TESTS calls its SetUp ahead of the first test. Nothing here takes the registrations
 * back, so they are shared by whichever tests run afterwards. Some fixtures register a few of the
 * same classes again, for example ManagersWindow and ConfigsProvider, so Register has to accept a
 * class it already knows.
 */
#include <gtest/gtest.h>

#include "core/Hollin/ClassInfo.h"
#include "data/Common/ConfigsProviding/ConfigsProvider.h"
#include "production/Managers/ManagerController.h"
#include "screens/Managers/ManagersWindow.h"
#include "supermanagers/Effects/BehaviourEffects.h"
#include "supermanagers/Effects/EffectSuperManagersController.h"
#include "supermanagers/Effects/GameEffectWorld.h"
#include "supermanagers/Effects/ModifierEffects.h"
#include "supermanagers/Effects/PiggyBankEffect.h"
#include "supermanagers/Effects/SuperManagersEffectsParser.h"
#include "supermanagers/Effects/TeleportEffects.h"
#include "supermanagers/ManagerRewardCollector.h"
#include "supermanagers/PassiveBoostConfigParser.h"
#include "supermanagers/PassiveBoostController.h"
#include "supermanagers/SuperManagerPricesParsers.h"
#include "supermanagers/SuperManagersConfigParser.h"
#include "supermanagers/SuperManagersController.h"
#include "world/Currency/ContinentCurrencyController.h"
#include "FolderDataLoadRequester.h"

// The classes these tests' scenes and containers use, registered once for the whole program
// as the composition roots register them for the game: including a header registers nothing.
namespace supermanagers_tests_registered_classes_file {

// Only SetUp is overridden; the inherited TearDown does nothing, which leaves the registrations in
// place until the process ends. Because the environment belongs to the program and not to a suite,
// running a single test through a filter gives it the same registrations as a full run.
class RegisteredClasses final : public ::testing::Environment {
public:
    // Runs from RUN_ALL_TESTS, after main has started, so registering does not depend on the order
    // in which statics of different source files are initialized.
    void SetUp() override {
        // The classes are template arguments, so a renamed or removed one breaks the build here
        // instead of a lookup at run time. The leading :: takes each name from the global
        // namespace, so a same-named class in this file's namespace could not be picked by
        // mistake. A new effect creator needs its own entry, since including its header is not
        // enough.
        Hollin::Register<::Windows::Managers::ManagersWindow,
                         ::SuperManagersController,
                         ::ContinentCurrencyController,
                         ::Common::ConfigsProviding::ConfigsProvider,
                         ::ManagerController,
                         ::EffectSuperManagersController,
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
                         ::EffectTeleporLiftResourcesToTraderCreator,
                         ::ManagerRewardCollector,
                         ::PassiveBoostController,
                         ::PassiveBoostConfigParser,
                         ::SuperManagersUpdatePricesParser,
                         ::SuperManagersStarPricesParser,
                         ::SuperManagersConfigParser,
                         ::FolderDataLoadRequester>();
    }
};

// The pointer is never read; only the side effect of its initializer matters, hence maybe_unused.
// It must run before RUN_ALL_TESTS, which static initialization ensures. GoogleTest takes
// ownership of the environment and deletes it, so nothing else may. No other code refers to a
// symbol of this file, so it should be linked as an object file: from a static library the linker
// could drop it, and the registrations with it.
[[maybe_unused]] ::testing::Environment* const kRegistered = ::testing::AddGlobalTestEnvironment(new RegisteredClasses);

}  // namespace supermanagers_tests_registered_classes_file
