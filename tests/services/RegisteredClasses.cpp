/*
 * Fills the container's class register before the first test runs. Static initialization hands
 * GoogleTest an environment object, GoogleTest calls its SetUp ahead of the fixtures, and SetUp
 * registers the whole list in a single call. Contexts that tests create later can then build these
 * classes by type. No test refers to this code by name: it takes effect simply by being linked
 * into the test program.
 */
#include <gtest/gtest.h>

#include "core/Hollin/ClassInfo.h"
#include "services/Analytics/AnalyticController.h"
#include "services/Analytics/AnalyticEvents.h"
#include "services/Diagnostics/LogsReader.h"
#include "services/Notifications/NotificationsController.h"
#include "services/Player/PlayerController.h"
#include "services/Player/PlayerStartSceneController.h"
#include "services/RateUs/RateUsController.h"
#include "services/Server/PlayerIdController.h"
#include "services/Server/Push/GameUpdatePushObserver.h"
#include "services/Server/Push/MessagingDataController.h"
#include "services/Server/Push/PushObserversController.h"
#include "services/Server/Push/ServerPushController.h"
#include "services/Server/ServerPostRequest.h"
#include "services/Server/UserIdController.h"
#include "services/Settings/SettingsController.h"
#include "services/Share/ShareManager.h"
#include "services/Statistics/ProductAnalyticsDiagnostics.h"
#include "services/Statistics/ProductAnalyticsService.h"
#include "services/Statistics/SecondAnalyticsDiagnostics.h"
#include "services/Statistics/SecondAnalyticsService.h"
#include "services/Statistics/ServiceManager.h"
#include "services/SupportMail/SupportMailController.h"
#include "services/Testing/TestController.h"
#include "ui/Windows/WindowController.h"
#include "world/Currency/ContinentCurrencyController.h"
#include "world/Currency/HardCurrencyController.h"
#include "world/Currency/SoftCurrencyController.h"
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
#include "world/Rewards/Views/CurrencyRewardViewConfigurator.h"
#include "world/Rewards/Views/GemsRewardViewConfigurator.h"
#include "world/Rewards/Views/HardCurrencyRewardViewReceiver.h"
#include "world/Rewards/Views/HardCurrencyRewardViewReceiverDailyBonus.h"
#include "world/Rewards/Views/RewardViewConfiguratorsContainer.h"
#include "world/Rewards/Views/SoftCurrencyRewardViewReceiver.h"

// The classes these tests' scenes and containers use, registered once for the whole program
// as the composition roots register them for the game: including a header registers nothing.
namespace services_tests_registered_classes_file {

// An Environment belongs to the whole test program rather than to a suite or a test, which suits a
// register shared by fixtures that know nothing of each other. There is no TearDown here, so this
// class undoes nothing at the end, and what it registers is there for the tests whatever order
// they run in. It holds no state of its own.
class RegisteredClasses final : public ::testing::Environment {
public:
    // GoogleTest calls this from RUN_ALL_TESTS, ahead of the suites' and fixtures' own set-up, so
    // a fixture may create an ApplicationContext in its SetUp and count on the list. Registering
    // here rather than in the initializer of a global also keeps the call away from static
    // initialization, where the order between source files is not fixed and the container's own
    // globals might not be ready yet.
    void SetUp() override {
        // The list is one pack of template arguments. A class added here needs its header included
        // above, and a class left out is no compile error: it would show only when a test needs
        // the container to know it. The leading :: starts the lookup at the global namespace, so
        // nothing declared in this file's namespace can take a name over. Since C++11 the opening
        // "<::" is read as "<" followed by "::", not as the digraph "<:" that stands for "[".
        Hollin::Register<::SoftCurrencyController,
                         ::WindowController,
                         ::ContinentCurrencyController,
                         ::HardCurrencyController,
                         ::RewardConfiguratorsController,
                         ::RewardViewConfiguratorsContainer,
                         ::Diagnostics::LogsReader,
                         ::ShareManagerStub,
                         ::Statistics::ProductAnalyticsService,
                         ::Statistics::ProductAnalyticsDiagnostics,
                         ::Statistics::SecondAnalyticsService,
                         ::Statistics::SecondAnalyticsDiagnostics,
                         ::ProjectConfig::ServiceManager,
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
                         ::GemsRewardViewConfigurator,
                         ::HardCurrencyRewardViewReceiver,
                         ::HardCurrencyRewardViewReceiverDailyBonus,
                         ::SoftCurrencyRewardViewReceiver,
                         ::Analytics::AnalyticController,
                         ::Analytics::AnalyticEvents,
                         ::NotificationsController,
                         ::SettingsController,
                         ::PlayerController,
                         ::PlayerIdController,
                         ::Server::Push::GameUpdatePushObserver,
                         ::Server::Push::TestPushObserver,
                         ::Server::Push::MessagingDataController,
                         ::Server::Push::PushObserversController,
                         ::Server::Push::ServerPushController,
                         ::Server::ServerPostRequest,
                         ::UserIdController,
                         ::PlayerStartSceneController,
                         ::Scripts::MISC::Utility::RateUs::RateUsController,
                         ::Meta::SupportMail::SupportMailController,
                         ::TestController>();
    }
};

// The initializer is what counts: AddGlobalTestEnvironment runs while globals are being
// initialized, which is before main reaches RUN_ALL_TESTS, as GoogleTest requires. GoogleTest
// takes ownership of the new object and deletes it itself, so it must not be deleted here or live
// on the stack. The pointer is not read again, hence maybe_unused. If this object file sat in a
// static library, a linker could leave it out because nothing refers to it, and the registration
// would vanish silently.
[[maybe_unused]] ::testing::Environment* const kRegistered = ::testing::AddGlobalTestEnvironment(new RegisteredClasses);

}  // namespace services_tests_registered_classes_file
