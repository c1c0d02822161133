/*
 * Holds the start-up plan of both scenes as two constant tables and answers lookups by class name.
 * The registrars that SCENE_PARTICIPANT declares call ParticipantStages() and IgnoresOtherStages()
 * while globals are still being initialised, so nothing here may depend on a global that needs
 * run-time construction. Both lookups scan the start table first and compare names as text. A row
 * therefore has to spell a class just as the macro passes it, with the same capitals and odd
 * spellings, as in DontDesctroyObject.
 */
#include "core/SceneStart/SceneParticipants.h"

#include <climits>

namespace Scenes {

namespace {

// Constant-initialised, so the registrars of other files can read them during start-up.
constexpr ParticipantEntry kStartScene[] = {
    {"HollinController", "StartScenePhase0", -1000000, false},
    {"RegionController", "RegionLoadPhase", 0, true},
    {"RodovWebRequestSceneController", "RegionLoadPhase", 52, true},
    {"AssetBundleController", "StartScenePhaseBundles", 0, true},
    {"BundlesDataLoadRequester", "StartScenePhaseBundles", 100, true},
    {"DontDesctroyObject", "StartScenePhase1", -20000, true},
    {"AnalyticController", "StartScenePhase1", 100, true},
    {"ForceUpdateController", "StartScenePhase1", 150, false},
    {"AdsController", "StartScenePhase1", 300, true},
    {"AnalyticEvents", "StartScenePhase1", 400, true},
    {"StartBundlesManager", "StartScenePhase2", 0, false},
    {"TestController", "StartScenePhase2", 300, true},
    {"NewVersionController", "StartScenePhase2_LoadOtherBundles", 0, false},
    {"SceneLoader", "StartSceneEndPhase", -10000, false},
};

// Order numbers count within one stage: PotentialBundlesChecker at 5000 in GameSceneEndPhase comes
// after SupportMailController at 7600 in GameScenePhase2. Within a stage the rows ascend, and gaps
// between the numbers leave room to slot a class in without renumbering others. Some rows share a
// number, such as HardTutorialController and TutorialController at 3600, and the numbers set no
// rank between them. Moving a row alone does not change the stage and order handed out for it; the
// order value has to change too.
constexpr ParticipantEntry kGameScene[] = {
    {"HollinSecondaryController", "GameScenePhase0", -1000000, false},

    {"DataController", "GameScenePhase1", 0, false},
    {"PointSeasonController", "GameScenePhase1", 100, false},
    {"CameraController", "GameScenePhase1", 200, false},

    {"BalanceController", "GameScenePhase2", -7900, false},
    {"HardCurrencyRewardViewReceiver", "GameScenePhase2", -7050, false},
    {"CardsController", "GameScenePhase2", 0, false},
    {"NotificationsController", "GameScenePhase2", 10, false},
    {"ManagerController", "GameScenePhase2", 100, false},
    {"SuperManagersController", "GameScenePhase2", 200, false},
    {"ContinentTasksController", "GameScenePhase2", 400, false},
    {"NoAdsDataController", "GameScenePhase2", 490, false},
    {"PlayerController", "GameScenePhase2", 500, false},
    {"RewardMaster", "GameScenePhase2", 600, false},
    {"ControllerPreset", "GameScenePhase2", 700, false},
    {"EventMineController", "GameScenePhase2", 700, false},
    {"ContinentCurrencyRewardViewReceiver", "GameScenePhase2", 800, false},
    {"EventCurrencyRewardViewReceiver", "GameScenePhase2", 900, false},
    {"SoftCurrencyController", "GameScenePhase2", 1000, false},
    {"HardCurrencyController", "GameScenePhase2", 1100, false},
    {"ContinentCurrencyController", "GameScenePhase2", 1200, false},
    {"GemsRewardViewConfigurator", "GameScenePhase2", 1250, false},
    {"ShopRewardViewConfigurator", "GameScenePhase2", 1275, false},
    {"LocationsController", "GameScenePhase2", 1300, false},
    {"ParalaxController", "GameScenePhase2", 1400, false},
    {"InstantCashEffectHandler", "GameScenePhase2", 1500, false},
    {"SoftCurrencyRewardViewReceiver", "GameScenePhase2", 1600, false},
    {"EventCurrencyController", "GameScenePhase2", 1700, false},
    {"PrestigeController", "GameScenePhase2", 1800, false},
    {"EffectHandlersCollector", "GameScenePhase2", 1900, false},
    {"BoosterRewardViewConfigurator", "GameScenePhase2", 2100, false},
    {"ResearchController", "GameScenePhase2", 2200, false},
    {"ResearchRewardViewConfigurator", "GameScenePhase2", 2300, false},
    {"AdsBonusController", "GameScenePhase2", 2400, false},
    {"TasksEventController", "GameScenePhase2", 2500, false},
    {"ExpeditionController", "GameScenePhase2", 2600, false},
    {"ContentBlockerController", "GameScenePhase2", 2700, false},
    {"DebugController", "GameScenePhase2", 2800, false},
    {"TradeController", "GameScenePhase2", 2900, false},
    {"LiftController", "GameScenePhase2", 3000, false},
    {"ShaftHardPriceController", "GameScenePhase2", 3099, false},
    {"MinesController", "GameScenePhase2", 3100, false},
    {"LocationsBalanceHolder", "GameScenePhase2", 3200, false},
    {"CharacterController", "GameScenePhase2", 3300, false},
    {"WindowController", "GameScenePhase2", 3400, false},
    {"RateUsController", "GameScenePhase2", 3450, false},
    {"SettingsController", "GameScenePhase2", 3500, false},
    {"HardTutorialController", "GameScenePhase2", 3600, false},
    {"TutorialController", "GameScenePhase2", 3600, false},
    {"GUIController", "GameScenePhase2", 3700, false},
    {"BoosterController", "GameScenePhase2", 3750, false},
    {"CurrencyRewardViewConfigurator", "GameScenePhase2", 3800, false},
    {"RewardViewConfiguratorsContainer", "GameScenePhase2", 3900, false},
    {"DailyBonusController", "GameScenePhase2", 4000, false},
    {"NoAdsController", "GameScenePhase2", 4200, false},
    {"PassiveBoostController", "GameScenePhase2", 4300, false},
    {"BlockController", "GameScenePhase2", 4400, false},
    {"BackWallController", "GameScenePhase2", 4500, false},
    {"ProductionMaster", "GameScenePhase2", 4600, false},
    {"PointsCollectorsContainer", "GameScenePhase2", 4800, false},
    {"CurrencyRewardCollector", "GameScenePhase2", 4850, false},
    {"AllBattlePassController", "GameScenePhase2", 4900, false},
    {"WeekendMineController", "GameScenePhase2", 4901, false},
    {"ShopOfferController", "GameScenePhase2", 5100, false},
    {"AdvertisingTicketController", "GameScenePhase2", 5150, false},
    {"ShopController", "GameScenePhase2", 5200, false},
    {"ChestRewardViewConfigurator", "GameScenePhase2", 5300, false},
    {"EquipmentRewardViewConfigurator", "GameScenePhase2", 5300, false},
    {"ReagentsRewardViewConfigurator", "GameScenePhase2", 5300, false},
    {"ContinentCurrencyOfferController", "GameScenePhase2", 5400, false},
    {"ContinentTaskBoostersHandler", "GameScenePhase2", 5500, false},
    {"ContinentTasksViewController", "GameScenePhase2", 5600, false},
    {"ContinentTasksDataController", "GameScenePhase2", 5700, false},
    {"WeekendTasksDataController", "GameScenePhase2", 5750, false},
    {"RewardCollectorsContainer", "GameScenePhase2", 5800, false},
    {"SuperManagerShopController", "GameScenePhase2", 6000, false},
    {"SuperManagersFragmentsOfferController", "GameScenePhase2", 6000, false},
    {"SuperManagersRarityViewController", "GameScenePhase2", 6100, false},
    {"SuperManagersElementalsOfferController", "GameScenePhase2", 6100, false},
    {"SuperManagerShopViewController", "GameScenePhase2", 6200, false},
    {"ContinentController", "GameScenePhase2", 6300, false},
    {"JackpotController", "GameScenePhase2", 6500, false},
    {"SkinOfferController", "GameScenePhase2", 6500, false},
    {"ChestDataController", "GameScenePhase2", 6600, false},
    {"ChestsShopModule", "GameScenePhase2", 6700, false},
    {"FlyCurrencyController", "GameScenePhase2", 6900, false},
    {"HardCurrencyRewardViewReceiverDailyBonus", "GameScenePhase2", 7000, false},
    {"FocusController", "GameScenePhase2", 7100, false},
    {"TestController", "GameScenePhase2", 7200, false},
    {"IconEventCurrencyController", "GameScenePhase2", 7300, false},
    {"OpenNewLocationController", "GameScenePhase2", 7400, false},
    {"ClueImbalanceController", "GameScenePhase2", 7400, false},
    {"FortuneWheelController", "GameScenePhase2", 7500, false},
    {"SupportMailController", "GameScenePhase2", 7600, false},

    {"PotentialBundlesChecker", "GameSceneEndPhase", 5000, false},
    {"TimeService", "GameSceneEndPhase", 5010, false},
    {"InterstitialController", "GameSceneEndPhase", 5020, false},
    {"TopBannerController", "GameSceneEndPhase", 5020, false},
    {"AchievementController", "GameSceneEndPhase", 5030, false},
    {"FragmentsBriefcaseController", "GameSceneEndPhase", 5450, false},
    {"SuperManagerFragmentController", "GameSceneEndPhase", 5460, false},
    {"NewManagerObserver", "GameSceneEndPhase", 5470, false},
    {"CohortController", "GameSceneEndPhase", 5500, false},
    {"BriefcaseController", "GameSceneEndPhase", 5500, false},
    {"CoreSceneLoadScreenController", "GameSceneEndPhase", 1000000, true},
};

// Appends a stage for each matching row and does not stop at the first, so a class listed twice in
// a table would get two entries. It adds to `out` without clearing it, which lets
// ParticipantStages() join both tables in one vector. The array is taken by reference so that its
// length N is deduced, as the two tables differ in size.
template <std::size_t N>
void Collect(const ParticipantEntry (&table)[N], std::string_view name, std::vector<MasterFSM::Stage>& out) {
    // The string_view compares whole contents, not pointers: HardCurrencyRewardViewReceiver does
    // not match the row HardCurrencyRewardViewReceiverDailyBonus, though that begins with the same
    // text.
    for (const ParticipantEntry& entry : table)
        if (name == entry.name) out.emplace_back(entry.stage, entry.order);
}

// One flagged row is enough. The scan goes on past a matching row whose flag is off, since a later
// row of the same name could still carry it.
template <std::size_t N>
bool AnyIgnores(const ParticipantEntry (&table)[N], std::string_view name) {
    for (const ParticipantEntry& entry : table)
        if (name == entry.name && entry.ignoreOtherStages) return true;
    // Reached both for a name without a row and for one whose rows all have the flag off; the
    // caller cannot tell the two apart.
    return false;
}

}  // namespace

// The span views a table with static storage, so it stays valid for the whole run; its rows are
// read-only.
std::span<const ParticipantEntry> StartSceneParticipants() { return kStartScene; }
std::span<const ParticipantEntry> GameSceneParticipants() { return kGameScene; }

// TestController is in both tables, so its result is StartScenePhase2 at 300, then GameScenePhase2
// at 7200. SceneLoader has a row in the start table alone and gets one entry. A name with no row
// gives an empty vector and no message from here, so a class renamed without its row loses its
// stages.
std::vector<MasterFSM::Stage> ParticipantStages(std::string_view name) {
    std::vector<MasterFSM::Stage> stages;
    Collect(kStartScene, name, stages);
    Collect(kGameScene, name, stages);
    return stages;
}

// The answer is for the class, not for one scene's row. TestController is flagged in the start
// table and not in the game table, and the result is true. CoreSceneLoadScreenController is
// flagged in the game table only, so the second scan finds it.
bool IgnoresOtherStages(std::string_view name) { return AnyIgnores(kStartScene, name) || AnyIgnores(kGameScene, name); }

}  // namespace Scenes
