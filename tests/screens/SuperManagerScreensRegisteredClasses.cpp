/*
 * Registers, in one step, the classes that the super manager screens' scenes and containers work
 * with, so that tests build on a filled registry. Control starts before main: initialising the
 * constant at the bottom hands an environment object to GoogleTest. RUN_ALL_TESTS then calls that
 * object's SetUp before the first test, and SetUp passes the whole list to Hollin::Register as
 * template arguments. The registration belongs to the program and not to a fixture, so the tests
 * linked into the same binary share it. Nothing here undoes it after the last test.
 */
#include <gtest/gtest.h>

#include "core/Hollin/ClassInfo.h"
#include "content/bundles/NoInternetPopup.h"
#include "continents/ContinentController.h"
#include "continents/ContinentRewardsConfigParser.h"
#include "continents/ContinentSliderController.h"
#include "continents/ContinentTasksController.h"
#include "continents/ContinentTasksDataController.h"
#include "data/Common/ConfigsProviding/ConfigsProvider.h"
#include "data/Controllers/DataLoading/DataController.h"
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
#include "equipment/SuperManagerFragmentController.h"
#include "production/BalanceSettings/LocationsBalanceHolder.h"
#include "production/Characters/CharacterController.h"
#include "production/Lift/LiftController.h"
#include "production/LocationsConfigController.h"
#include "production/Managers/ManagerController.h"
#include "production/Mines/MinesController.h"
#include "production/OpenNewLocationController.h"
#include "production/ProductionMaster.h"
#include "production/ShaftHardPrice/ShaftHardPriceController.h"
#include "production/Trade/TradeController.h"
#include "progression/Cards/CardsController.h"
#include "screens/Briefcases/BriefcaseResultView.h"
#include "screens/Briefcases/BriefcaseScreensController.h"
#include "screens/Briefcases/BriefcaseWindow.h"
#include "screens/Briefcases/OpenBriefcaseAnimation.h"
#include "screens/Equipment/EquipmentOfferController.h"
#include "screens/Equipment/EquipmentSuperManagersView.h"
#include "screens/Equipment/ListAllEquipmentAndUsedManagerWindow.h"
#include "screens/Equipment/ListAllManagerAndUsedEquipmentWindow.h"
#include "screens/Equipment/MakingEquipmentWindow.h"
#include "screens/Equipment/RemovingEquipmentWindow.h"
#include "screens/Equipment/SuperManagerEquipmentWindow.h"
#include "screens/Offers/OverviewInappWindow.h"
#include "screens/Offers/RewardOfferWindow.h"
#include "screens/Offers/SmartOfferWindow.h"
#include "screens/SuperManagers/SuperManagerPopups.h"
#include "screens/SuperManagers/SuperManagerScreensController.h"
#include "screens/SuperManagers/SuperManagersWindow.h"
#include "screens/SuperManagers/UpGradeManagerWindow.h"
#include "shop/Offers/ShopOfferController.h"
#include "shop/ShopController.h"
#include "shop/StorePurchasesController.h"
#include "supermanagers/Effects/BehaviourEffects.h"
#include "supermanagers/Effects/EffectSuperManagersController.h"
#include "supermanagers/Effects/GameEffectWorld.h"
#include "supermanagers/Effects/ModifierEffects.h"
#include "supermanagers/Effects/PiggyBankEffect.h"
#include "supermanagers/Effects/SuperManagersEffectsParser.h"
#include "supermanagers/Effects/TeleportEffects.h"
#include "supermanagers/PassiveBoostConfigParser.h"
#include "supermanagers/PassiveBoostController.h"
#include "supermanagers/SuperManagerPricesParsers.h"
#include "supermanagers/SuperManagersConfigParser.h"
#include "supermanagers/SuperManagersController.h"
#include "ui/Hud/GUIController.h"
#include "ui/Map/MapProducer.h"
#include "ui/Windows/WindowController.h"
#include "ui/Windows/WindowsBundlesLoader.h"
#include "world/Blockers/BlockController.h"
#include "world/Currency/ContinentCurrencyController.h"
#include "world/Currency/HardCurrencyController.h"
#include "world/Currency/SoftCurrencyController.h"
#include "world/FlyCurrency/FlyCurrencyController.h"
#include "world/Locations/LocationsController.h"
#include "world/Rewards/RewardCollectorsContainer.h"
#include "world/Rewards/RewardConfiguratorsController.h"
#include "world/Rewards/RewardMaster.h"
#include "world/Rewards/Views/RewardViewConfiguratorsContainer.h"
#include "FolderDataLoadRequester.h"

// The classes these tests' scenes and containers use, registered once for the whole program
// as the composition roots register them for the game: including a header registers nothing.
namespace supermanager_screens_tests_registered_classes_file {

// Carries the registration as a GoogleTest environment, which runs once around the whole set of
// tests, where a fixture's SetUp would run again for every test. There is no TearDown override, so
// the registrations stay in place until the process ends. The class sits in a namespace named
// after its file: another source file may define its own RegisteredClasses, and two different
// classes of one full name in a program would break the one-definition rule.
class RegisteredClasses final : public ::testing::Environment {
public:
    // Runs inside RUN_ALL_TESTS, ahead of every test suite and fixture. A container started from a
    // fixture's SetUp therefore meets the complete list, while one started by a static initialiser
    // would come too early. Registering here and not in the constructor also keeps the work out of
    // static initialisation, whose order between source files is not fixed. If GoogleTest repeats
    // the run and recreates the environments, this body runs again with the same list.
    void SetUp() override {
        // To add a class, include its header above and name it in this list; either step alone is
        // not enough. Names start with :: so that lookup begins at the global namespace and not
        // inside the namespace of this file. Keep the qualifiers exact, because effect creators
        // come both from equipment_effects and from the global namespace under similar names. Some
        // entries, such as GetSuperManagerWindow and PiggyBankStore, have no include of their own
        // name. C++ allows no comma after the last template argument, so a new entry is easiest to
        // insert before the final one.
        Hollin::Register<::Common::BundlesManagement::NoInternetPopup,
                         ::ProductionMaster,
                         ::GUIController,
                         ::SoftCurrencyController,
                         ::LocationsConfigController,
                         ::CoreGameplay::Mine::OpenNewLocationController,
                         ::LocationsController,
                         ::MapProducer,
                         ::WindowController,
                         ::ContinentTasksDataController,
                         ::ContinentTasksController,
                         ::ContinentSliderDataController,
                         ::ContinentController,
                         ::StorePurchasesController,
                         ::SuperManagersController,
                         ::ContinentCurrencyController,
                         ::HardCurrencyController,
                         ::FlyCurrencyController,
                         ::RewardConfiguratorsController,
                         ::EquipmentEffectController,
                         ::EquipmentSuperManagersDataController,
                         ::EquipmentSuperManagersController,
                         ::GetSuperManagerWindow,
                         ::SuperManagerInfoWindow,
                         ::SuperManagerAlreadyAssignedPopup,
                         ::MineCompletionPopup,
                         ::MineRestartPopup,
                         ::GemsShortagePopup,
                         ::SuperManagersRarityViewController,
                         ::RewardViewConfiguratorsContainer,
                         ::BriefcaseRandomizersContainer,
                         ::BriefcaseController,
                         ::BriefcaseResultView,
                         ::BriefcaseWindow,
                         ::OpenBriefcaseAnimation,
                         ::BriefcaseScreensController,
                         ::SuperManagersWindow,
                         ::UpGradeManagerWindow,
                         ::SuperManagerScreensController,
                         ::Common::ConfigsProviding::ConfigsProvider,
                         ::Controllers::DataLoading::DataController,
                         ::Controllers::DataLoading::FocusController,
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
                         ::SuperManagerFragmentController,
                         ::EquipmentOfferController,
                         ::CoreGameplay::BalanceSettings::LocationsBalanceHolder,
                         ::ManagerController,
                         ::LiftController,
                         ::MinesController,
                         ::TradeController,
                         ::CoreGameplay::ShaftHardPrice::ShaftHardPriceController,
                         ::CardsController,
                         ::ShopOfferController,
                         ::ShopController,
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
                         ::PassiveBoostController,
                         ::BlockController,
                         ::RewardCollectorsContainer,
                         ::RewardMaster,
                         ::OverviewInappWindow,
                         ::CharacterController,
                         ::ListAllEquipmentAndUsedManagerWindow,
                         ::ListAllManagerAndUsedEquipmentWindow,
                         ::MakingEquipmentWindow,
                         ::RemovingEquipmentWindow,
                         ::SuperManagerEquipmentWindow,
                         ::EquipmentSuperManagersView,
                         ::RewardOfferWindow,
                         ::RewardMineWindow,
                         ::SmartOfferWindow,
                         ::ContinentRewardsConfigParser,
                         ::PassiveBoostConfigParser,
                         ::SuperManagersUpdatePricesParser,
                         ::SuperManagersStarPricesParser,
                         ::SuperManagersConfigParser,
                         ::WindowsBundlesLoader,
                         ::FolderDataLoadRequester>();
    }
};

// The initialiser is the point of this line: the call must happen before RUN_ALL_TESTS, and a
// namespace-scope variable makes it happen without any code in main. GoogleTest takes ownership of
// the object and deletes it, so it must not be deleted here or given static storage. Nothing reads
// the pointer, hence maybe_unused, which keeps unused-variable warnings quiet. Nothing else refers
// to this file either, so it has to be linked as an object of the test program: a linker may leave
// an unreferenced member of a static library out, and the registration with it.
[[maybe_unused]] ::testing::Environment* const kRegistered = ::testing::AddGlobalTestEnvironment(new RegisteredClasses);

}  // namespace supermanager_screens_tests_registered_classes_file
