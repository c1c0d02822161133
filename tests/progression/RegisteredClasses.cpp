/*
 * Registers the component and bean classes used by the progression tests before any of them runs.
 * A namespace-scope initialiser hands an environment object to GoogleTest, which calls its SetUp
 * at the start of the test run, ahead of the fixtures. Tests therefore find the classes known to
 * the container without registering them one by one.
 */
#include <gtest/gtest.h>

#include "core/Hollin/ClassInfo.h"
#include "data/Common/ConfigsProviding/ConfigsProvider.h"
#include "production/BalanceSettings/LocationsBalanceHolder.h"
#include "production/Characters/CharacterController.h"
#include "production/LocationsConfigController.h"
#include "production/Mines/MinesController.h"
#include "production/OpenNewLocationController.h"
#include "production/ProductionMaster.h"
#include "production/ShaftHardPrice/ShaftHardPriceController.h"
#include "progression/Achievements/AchievementController.h"
#include "progression/Achievements/AchievementParser.h"
#include "progression/Boosters/BoosterController.h"
#include "progression/Boosters/BoosterRewardCollector.h"
#include "progression/Boosters/BoosterRewardViewConfigurator.h"
#include "progression/Cards/CardRewardCollector.h"
#include "progression/Cards/CardsController.h"
#include "progression/Expeditions/ExpeditionController.h"
#include "progression/PlayerTasks/PlayerTaskObserverCreators.h"
#include "progression/PlayerTasks/PlayerTaskObserversController.h"
#include "progression/Research/ResearchController.h"
#include "progression/Research/ResearchRewards.h"
#include "world/Currency/HardCurrencyController.h"
#include "world/Currency/SoftCurrencyController.h"
#include "world/Locations/LocationsController.h"
#include "world/Rewards/RewardCollectorsContainer.h"
#include "world/Rewards/RewardMaster.h"
#include "world/Rewards/Views/RewardViewConfiguratorsContainer.h"
#include "FolderDataLoadRequester.h"

// The classes these tests' scenes and containers use, registered once for the whole program
// as the composition roots register them for the game: including a header registers nothing.
namespace progression_tests_registered_classes_file {

// Being a global environment rather than a fixture, it is set up for the whole run and not for
// each test. Registration takes place after main has started, when the static objects of the
// program's own source files have already been initialised.
class RegisteredClasses final : public ::testing::Environment {
public:
    void SetUp() override {
        // A class that a test scene or container newly depends on needs its header above and an
        // entry here. The twelve observer creators equal in number the twelve keys the observer
        // tests look up, so a new key calls for a creator in this list too. ConfigsProvider and
        // FolderDataLoadRequester are registered again by each call of Wire, so registration has
        // to tolerate repeats.
        Hollin::Register<::ProductionMaster,
                         ::SoftCurrencyController,
                         ::LocationsConfigController,
                         ::CoreGameplay::Mine::OpenNewLocationController,
                         ::LocationsController,
                         ::HardCurrencyController,
                         ::Common::ConfigsProviding::ConfigsProvider,
                         ::CoreGameplay::BalanceSettings::LocationsBalanceHolder,
                         ::MinesController,
                         ::CoreGameplay::ShaftHardPrice::ShaftHardPriceController,
                         ::PlayerTask::AchievementController,
                         ::BoosterController,
                         ::BoosterRewardCollector,
                         ::BoosterRewardViewConfigurator,
                         ::CardRewardCollector,
                         ::CardsController,
                         ::ExpeditionController,
                         ::ResearchController,
                         ::ResearchCurrencyReceiver,
                         ::ResearchRewardViewConfigurator,
                         ::RewardCollectorsContainer,
                         ::RewardMaster,
                         ::RewardViewConfiguratorsContainer,
                         ::CharacterController,
                         ::PlayerTask::AchievementParser,
                         ::PlayerTask::PlayerTaskObserversController,
                         ::PlayerTask::AchievementObserverCreator,
                         ::PlayerTask::BoosterObserverCreator,
                         ::PlayerTask::EventShaftObserverCreator,
                         ::PlayerTask::HardCurrencyObserverCreator,
                         ::PlayerTask::InAppObserverCreator,
                         ::PlayerTask::LevelsSuperManagerObserverCreator,
                         ::PlayerTask::LevelUpResearchObserverCreator,
                         ::PlayerTask::LevelUpTrunkObserverCreator,
                         ::PlayerTask::MineObserverCreator,
                         ::PlayerTask::PrestigeObserverCreator,
                         ::PlayerTask::ShaftObserverCreator,
                         ::PlayerTask::SuperManagerObserverCreator,
                         ::FolderDataLoadRequester>();
    }
};

// The variable exists for its initialiser, which must run before RUN_ALL_TESTS; nothing reads it,
// hence maybe_unused. GoogleTest takes ownership of the environment and deletes it, so it must not
// be deleted here. The const pointer has internal linkage and no other source can refer to it, so
// this object file has to be linked in directly: from a static library the linker could leave it
// out, and the registration with it.
[[maybe_unused]] ::testing::Environment* const kRegistered = ::testing::AddGlobalTestEnvironment(new RegisteredClasses);

}  // namespace progression_tests_registered_classes_file
