/*
 * Registers the component, window and controller classes with the Hollin container layer before
 * the first test of the program runs. A namespace-scope constant hands an environment object to
 * GoogleTest during static initialization, and GoogleTest later calls its SetUp, which makes one
 * Register call with the whole list. The test files therefore need no registration code of their
 * own, but they depend on this file being linked into the same program.
 */
#include <gtest/gtest.h>

#include "core/Hollin/ClassInfo.h"
#include "ads/NoAds/NoAdsDataController.h"
#include "ads/NoAds/NoAdsSmartOfferModule.h"
#include "ads/Tickets/AdvertisingTicketController.h"
#include "data/Common/ConfigsProviding/ConfigsProvider.h"
#include "production/BalancePrestige/PrestigeConfigsParser.h"
#include "production/LocationsConfigController.h"
#include "production/Managers/ManagerController.h"
#include "production/Mines/MinesController.h"
#include "production/OpenNewLocationController.h"
#include "progression/Achievements/AchievementController.h"
#include "progression/Achievements/AchievementParser.h"
#include "progression/Boosters/BoosterController.h"
#include "progression/Cards/CardsController.h"
#include "screens/Achievements/AchievementWindow.h"
#include "screens/Achievements/NewAchievementTopPopup.h"
#include "screens/Ads/NoAdsSmartOfferWindow.h"
#include "screens/Boosters/BoostRoot.h"
#include "screens/Boosters/BoostersWindow.h"
#include "screens/Cards/CardsWindow.h"
#include "screens/CollectMoney/CollectMoneyWindow.h"
#include "screens/CollectMoney/InstantCollectionWindow.h"
#include "screens/DailyBonus/DailyBonusWindow.h"
#include "screens/DailyBonus/GetDailyRewardPopap.h"
#include "screens/Jackpot/JackpotRewardWindow.h"
#include "screens/Jackpot/JackpotRobPartyWindow.h"
#include "screens/Jackpot/JackpotWindow.h"
#include "screens/Managers/ManagersWindow.h"
#include "screens/Map/DownloadBundleNowWindow.h"
#include "screens/Map/OpenLocationWindow.h"
#include "screens/Offers/ButtonSlider.h"
#include "screens/Offers/OverviewInappWindow.h"
#include "screens/Offers/RewardOfferWindow.h"
#include "screens/Offers/SmartOfferWindow.h"
#include "screens/Offers/SuperOfferButton.h"
#include "screens/Prestige/PrestigeConfirmWindow.h"
#include "screens/Shop/CheastInfoWindow.h"
#include "screens/Shop/GetShopBoostPopap.h"
#include "screens/Shop/OpenCheastWindow.h"
#include "screens/Shop/ShopWindow.h"
#include "screens/Shop/SuperBoosterInfoWindow.h"
#include "screens/Tutorial/TutorialArrowClickPool.h"
#include "screens/Upgrade/UpgradeProductionWindow.h"
#include "ui/Map/MapProducer.h"
#include "ui/Windows/WindowController.h"
#include "world/Currency/ContinentCurrencyController.h"
#include "world/Currency/HardCurrencyController.h"
#include "world/Currency/SoftCurrencyController.h"
#include "world/Locations/LocationsAssetsCollection.h"
#include "world/Locations/LocationsController.h"
#include "world/Locations/LocationsViewCollector.h"
#include "world/Prestige/PrestigeController.h"
#include "FolderDataLoadRequester.h"

// The classes these tests' scenes and containers use, registered once for the whole program
// as the composition roots register them for the game: including a header registers nothing.
namespace screens_tests_registered_classes_file {

// Being a global environment rather than a fixture, it does its work ahead of the suites instead
// of before each test, so fixtures can build scenes in their own SetUp without caring which suite
// comes first. There is no TearDown: nothing here takes the registrations back between tests.
class RegisteredClasses final : public ::testing::Environment {
public:
    void SetUp() override {
        // The list is fixed at compile time, so a class that a scene or container newly needs must
        // be added here together with the header that declares it. Not every entry has a header of
        // its own name above: RewardMineWindow arrives through one of the other includes, so
        // removing an include that looks unused can break this list. The leading :: makes lookup
        // start at the global namespace, so a nested namespace with a similar name, such as
        // Windows or UI, cannot capture an entry.
        Hollin::Register<::SoftCurrencyController,
                         ::LocationsConfigController,
                         ::CoreGameplay::Mine::OpenNewLocationController,
                         ::LocationsController,
                         ::NoAdsDataController,
                         ::NoAdsSmartOfferModule,
                         ::AdvertisingTicketController,
                         ::BoostersWindow,
                         ::MapProducer,
                         ::UpgradeProductionWindow,
                         ::ShopWindow,
                         ::WindowController,
                         ::Windows::Managers::ManagersWindow,
                         ::ContinentCurrencyController,
                         ::HardCurrencyController,
                         ::PrestigeController,
                         ::Common::ConfigsProviding::ConfigsProvider,
                         ::JackpotRewardWindow,
                         ::JackpotRobPartyWindow,
                         ::JackpotWindow,
                         ::CoreGameplay::BalancePrestige::PrestigeConfigsParser,
                         ::ManagerController,
                         ::MinesController,
                         ::PlayerTask::AchievementController,
                         ::BoosterController,
                         ::CardsController,
                         ::NewAchievementTopPopup,
                         ::UI::MainScreen::BoostRoot,
                         ::CollectMoneyWindow,
                         ::InstantCollectionWindow,
                         ::OpenLocationWindow,
                         ::DownloadBundleNowWindow,
                         ::LocationsAssetsCollection,
                         ::LocationsViewCollector,
                         ::NoAdsSmartOfferWindow,
                         ::AchievementWindow,
                         ::OverviewInappWindow,
                         ::GetDailyRewardPopap,
                         ::DailyBonusWindow,
                         ::CardsWindow,
                         ::RewardOfferWindow,
                         ::RewardMineWindow,
                         ::Tutorial::TutorialArrowClickPool,
                         ::PrestigeConfirmWindow,
                         ::ButtonSlider,
                         ::SmartOfferWindow,
                         ::SuperOfferButton,
                         ::CheastInfoWindow,
                         ::OpenCheastWindow,
                         ::GetShopBoostPopap,
                         ::SuperBoosterInfoWindow,
                         ::PlayerTask::AchievementParser,
                         ::FolderDataLoadRequester>();
    }
};

// The initializer is what matters here, not the pointer: its call runs while static objects are
// set up, before main starts the tests. Nothing reads the constant afterwards, hence maybe_unused,
// which silences the warning. GoogleTest takes ownership of the environment and deletes it, so it
// must come from new and must not be deleted elsewhere. Since no other code refers to this object,
// a linker may leave it out if the file is packed into a static library; it has to be linked in
// directly.
[[maybe_unused]] ::testing::Environment* const kRegistered = ::testing::AddGlobalTestEnvironment(new RegisteredClasses);

}  // namespace screens_tests_registered_classes_file
