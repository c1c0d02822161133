/*
 * Hands the world tests' component classes to Hollin's class table before the first test starts.
 * Control begins in static initialization, where the constant at the bottom gives googletest an
 * environment object; RUN_ALL_TESTS later calls that object's SetUp, which makes one
 * Hollin::Register call with the classes as template arguments. Nothing is returned or stored
 * here, so the effect lies wholly in the table that the fixtures then rely on. A test that wires
 * one of these classes therefore needs no registration of its own, while a class local to a test
 * has to be described by that test.
 */
#include <gtest/gtest.h>

#include "core/Hollin/ClassInfo.h"
#include "content/startup/NewVersionController.h"
#include "data/Common/ConfigsProviding/ConfigsProvider.h"
#include "data/Controllers/DataLoading/DataController.h"
#include "production/BalancePrestige/PrestigeConfigsParser.h"
#include "production/LocationsConfigController.h"
#include "production/Mines/MinesController.h"
#include "production/OpenNewLocationController.h"
#include "production/ShaftHardPrice/ShaftHardPriceController.h"
#include "world/Blockers/BlockController.h"
#include "world/Currency/ContinentCurrencyController.h"
#include "world/Currency/EventCurrencyController.h"
#include "world/Currency/HardCurrencyController.h"
#include "world/Currency/SoftCurrencyController.h"
#include "world/Locations/LocationsAssetsCollection.h"
#include "world/Locations/LocationsController.h"
#include "world/Locations/LocationsViewCollector.h"
#include "world/Locations/PotentialBundlesChecker.h"
#include "world/Locations/StartBalanceLoadRequester.h"
#include "world/Locations/StartLocationsViewLoadRequester.h"
#include "world/Prestige/PrestigeController.h"
#include "world/Rewards/Collectors/ContinentCurrencyReceiver.h"
#include "world/Rewards/Collectors/CurrencyRewardCollector.h"
#include "world/Rewards/Collectors/EventCurrencyReceiver.h"
#include "world/Rewards/Collectors/GemsRewardCollector.h"
#include "world/Rewards/Collectors/HardCurrencyReceiver.h"
#include "world/Rewards/Collectors/SoftCurrencyReceiver.h"
#include "world/Rewards/Configurators/AdvertisingTicketConfigurator.h"
#include "world/Rewards/Configurators/BattlePassPointConfigurator.h"
#include "world/Rewards/Configurators/BattlePassRewardConfigurator.h"
#include "world/Rewards/Configurators/BoosterRewardConfigurator.h"
#include "world/Rewards/Configurators/ChestRewardsConfigurator.h"
#include "world/Rewards/Configurators/ContinentTaskBoosterRewardConfigurator.h"
#include "world/Rewards/Configurators/CurrencyRewardsConfigurator.h"
#include "world/Rewards/Configurators/EquipmentConfigurator.h"
#include "world/Rewards/Configurators/FragmentsBriefcaseRewardConfigurator.h"
#include "world/Rewards/Configurators/GemsRewardsConfigurator.h"
#include "world/Rewards/Configurators/ManagerRewardsConfigurator.h"
#include "world/Rewards/Configurators/ReagentsConfigurator.h"
#include "world/Rewards/Configurators/ShopOfferRewardConfigurator.h"
#include "world/Rewards/Configurators/SuperManagerFragmentRewardConfigurator.h"
#include "world/Rewards/DailyBonus/DailyBonusParser.h"
#include "world/Rewards/RewardCollectorsContainer.h"
#include "world/Rewards/RewardConfiguratorsController.h"
#include "world/Rewards/RewardMaster.h"
#include "world/Rewards/Season/PointSeasonController.h"
#include "world/Rewards/Views/ContinentCurrencyRewardViewReceiver.h"
#include "world/Rewards/Views/EventCurrencyRewardViewReceiver.h"
#include "world/Rewards/Views/CurrencyRewardViewConfigurator.h"
#include "world/Rewards/Views/GemsRewardViewConfigurator.h"
#include "world/Rewards/Views/HardCurrencyRewardViewReceiver.h"
#include "world/Rewards/Views/HardCurrencyRewardViewReceiverDailyBonus.h"
#include "world/Rewards/Views/RewardViewConfiguratorsContainer.h"
#include "world/Rewards/Views/SoftCurrencyRewardViewReceiver.h"
#include "FolderDataLoadRequester.h"

// The classes these tests' scenes and containers use, registered once for the whole program
// as the composition roots register them for the game: including a header registers nothing.
namespace world_tests_registered_classes_file {

// A global environment fits better than a fixture here, because googletest runs its SetUp ahead of
// the tests of a run, whichever suites a filter selects. It holds no state and overrides no
// TearDown, so the registrations stay in place from one test to the next. A test that needs a
// further class for a short while uses a Hollin::ClassTable::Scoped object instead, as the reward
// configurator tests do for their local structs.
class RegisteredClasses final : public ::testing::Environment {
public:
    // Registration waits for SetUp and is not done in a constructor. The constructor runs during
    // static initialization, when statics of other source files may not exist yet, and the order
    // between source files is not defined by the language. By the time googletest calls SetUp,
    // main has been entered. A fatal assertion failure raised in here would make googletest skip
    // the tests rather than run them without their classes.
    void SetUp() override {
        // The list is made of types, not strings, so a misspelt or removed class stops the build
        // instead of failing a lookup at run time. Adding a class takes two edits: its header
        // among the includes and its name here. The leading :: starts the lookup at global scope,
        // so a name in the enclosing namespace cannot be picked up by mistake. Since C++11 the
        // characters <:: are read as an opening bracket followed by ::, so no space is needed
        // between them.
        Hollin::Register<::SoftCurrencyController,
                         ::LocationsConfigController,
                         ::CoreGameplay::Mine::OpenNewLocationController,
                         ::LocationsController,
                         ::NewVersionController,
                         ::ContinentCurrencyController,
                         ::HardCurrencyController,
                         ::RewardConfiguratorsController,
                         ::PotentialBundlesChecker,
                         ::RewardViewConfiguratorsContainer,
                         ::PrestigeController,
                         ::Common::ConfigsProviding::ConfigsProvider,
                         ::Controllers::DataLoading::DataController,
                         ::Controllers::DataLoading::FocusController,
                         ::CoreGameplay::BalancePrestige::PrestigeConfigsParser,
                         ::MinesController,
                         ::CoreGameplay::ShaftHardPrice::ShaftHardPriceController,
                         ::BlockController,
                         ::EventCurrencyController,
                         ::LocationsAssetsCollection,
                         ::LocationsViewCollector,
                         ::StartBalanceLoadRequester,
                         ::StartLocationsViewLoadRequester,
                         ::ContinentCurrencyReceiver,
                         ::CurrencyRewardCollector,
                         ::EventCurrencyReceiver,
                         ::GemsRewardCollector,
                         ::HardCurrencyReceiver,
                         ::SoftCurrencyReceiver,
                         ::AdvertisingTicketConfigurator,
                         ::BattlePassPointConfigurator,
                         ::BattlePassRewardConfigurator,
                         ::BoosterRewardConfigurator,
                         ::ChestRewardsConfigurator,
                         ::ContinentTaskBoosterRewardConfigurator,
                         ::CurrencyRewardsConfigurator,
                         ::EquipmentConfigurator,
                         ::FragmentsBriefcaseRewardConfigurator,
                         ::GemsRewardsConfigurator,
                         ::ManagerRewardsConfigurator,
                         ::ReagentsConfigurator,
                         ::ShopOfferRewardConfigurator,
                         ::SuperManagerFragmentRewardConfigurator,
                         ::DailyBonusBalance::DailyBonusParser,
                         ::RewardCollectorsContainer,
                         ::RewardMaster,
                         ::PointSeasonController,
                         ::ContinentCurrencyRewardViewReceiver,
                         ::CurrencyRewardViewConfigurator,
                         ::EventCurrencyRewardViewReceiver,
                         ::GemsRewardViewConfigurator,
                         ::HardCurrencyRewardViewReceiver,
                         ::HardCurrencyRewardViewReceiverDailyBonus,
                         ::SoftCurrencyRewardViewReceiver,
                         ::FolderDataLoadRequester>();
    }
};

// The initializer is run for its side effect, and the pointer exists because a namespace-scope
// call needs something to initialize; maybe_unused keeps the compiler quiet about it. Googletest
// owns the object from here on and deletes it, so it must come from new and must not be deleted by
// hand. As no other code refers to this constant, the object file has to be linked in directly:
// from a static library the linker could leave it out, and the registration with it.
[[maybe_unused]] ::testing::Environment* const kRegistered = ::testing::AddGlobalTestEnvironment(new RegisteredClasses);

}  // namespace world_tests_registered_classes_file
