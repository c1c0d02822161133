/*
 * Builds the passes once and then routes points, purchases and ownership checks to them by id.
 * Init gathers the outside services into one struct, creates the observers and one parameter set
 * per pass, and connects the offers and the counters. The check states are asked last; when one
 * gives the go, Launch selects the state of that pass's state machine. A parameter set owns the
 * pass's config copy, manager and state machine, which refer to one another, so it lives on the
 * heap and stays at one address.
 */
#include "battlepass/Orchestration/AllBattlePassController.h"

#include "battlepass/Skins/BattlePassSkinConfigController.h"

#include "battlepass/Config/BattlePassConstants.h"
#include "battlepass/Config/DefaultConfigConfigurator.h"
#include "battlepass/Data/BattlePassDataContainer.h"
#include "battlepass/Orchestration/WeekendBattlePassCheckState.h"
#include "battlepass/Points/BoosterBattlePassObserver.h"
#include "battlepass/Points/TraningBattlePassObserver.h"
#include "battlepass/Points/WeekendBattlePassObserver.h"
#include "battlepass/Timing/BattlePassWeekendTimeGenerator.h"
#include "core/Hollin/Beans.h"
#include "core/Timer/TimeMaster.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/ConstantsBalance/ConstantsConfig.h"
#include "platform/engine/Log.h"
#include "production/IMinesState.h"
#include "production/Interfaces/IPrestigeController.h"
#include "progression/Boosters/BoosterController.h"
#include "ui/Windows/IWindowsBundlesLoader.h"
#include "world/Locations/LocationsController.h"
#include "world/Prestige/PrestigeController.h"
#include "world/Rewards/IRewardCollectorsContainer.h"

AllBattlePassController::AllBattlePassController() = default;

AllBattlePassController::~AllBattlePassController() {
    // The subscribed callback captures this; left in place, it could call Init on a destroyed
    // controller.
    if (auto* loader = m_WindowsBundlesLoader.Get()) loader->Unsubscribe(this);
}

MasterFSM::OperationStatus AllBattlePassController::PreInit() {
    Preload();
    return MasterFSM::kDone;
}

MasterFSM::OperationStatus AllBattlePassController::Initing() {
    // Initing reports done whether or not the callback has run. Until Init runs the map of passes
    // is empty, so AddPoints and BuyBattlePass return false.
    if (auto* loader = m_WindowsBundlesLoader.Get()) loader->Subscribe(this, [this] { Init(); });
    else Init();
    return MasterFSM::kDone;
}

// A source that is not found leaves its field at the default and the gathering goes on, so a scene
// without some of these services still gets its passes built.
BattlePassServices AllBattlePassController::Gather() {
    using Common::ConfigsProviding::IConfigsProvider;
    BattlePassServices s;
    s.m_Configs = m_BattlePassConfigController.Get();
    for (std::size_t i = 0; i < m_DataControllers.Size(); ++i) s.m_Data.push_back(m_DataControllers[i]);
    s.m_ViewManager = m_BattlePassViewManager.Get();
    s.m_OfferController = m_BattlePassOfferController.Get();
    s.m_IconController = m_BattlePassIconController.Get();
    s.m_PushController = m_BattlePassPushController.Get();
    s.m_NotificationsManager = m_BattlePassNotificationsManager.Get();
    s.m_TimeController = m_BattlePassTimeController.Get();
    s.m_Collectors = &m_PointsCollectors;
    if (auto* provider = m_ConfigsProvider.Get()) {
        if (auto constants = provider->TryGetConfig<ConstantsBalance::ConstantsConfig>(); constants.Success)
            s.m_MinDaysRunSoonOver = constants.Value->GetValue<int>(BattlePassConstants::MinDaysRunSoonOverKey, BattlePassConstants::MinDaysRunSoonOverDefault);
        if (auto points = provider->TryGetConfig<BattlePassPointsSettingsConfig>(); points.Success) s.m_PointsSettings = points.Value;
    }
    m_PointsCollectors.SetSettings(s.m_PointsSettings);
    if (auto* boosters = BoosterController::Instance()) s.m_OnBoosterActivate = &boosters->OnBoosterActivate;
    if (auto* locations = LocationsController::Instance()) {
        s.m_OnLocationBuy = &locations->OnLocationBuy();
        // The controller is looked up again at each call, so the count is 0, and no old pointer is
        // used, when it no longer exists.
        s.m_CountBoughtMinesAtIsland = [](Island island) {
            auto* current = LocationsController::Instance();
            return current ? current->GetCountBoughtMinesAtIsland(island) : 0;
        };
    }
    if (auto* prestige = PrestigeController::Instance()) s.m_ResetPrestigeLocation = &prestige->ResetPrestigeLocation;
    s.m_WeekendTasks = m_WeekendTasksBean.Get();
    s.m_WeekendMine = m_WeekendMineState.Get();
    // Captured by value in the lambdas below, because they are called after this function has
    // returned.
    const LocationKey firstMine(Island::Island1, Location::Location1);
    // The check states live in this controller's parameters, so they may read its fields.
    s.m_FirstMine.m_OpenShafts = [this, firstMine] {
        // Read at the time of the call, so a check sees the current number of shafts and not the
        // number at gathering time; without a mines state it is 0.
        auto* mines = m_MinesState.Get();
        return mines ? mines->GetCountOpenShaftInMine(firstMine) : 0;
    };
    s.m_FirstMine.m_PrestigeLevel = [this, firstMine] {
        auto* prestige = m_Prestige.Get();
        return prestige ? prestige->FindPrestigeLevel(firstMine).value_or(0) : 0;
    };
    if (auto* mines = m_MinesState.Get()) s.m_FirstMine.m_OnMineAdded = &mines->OnMineAdded();
    return s;
}

void AllBattlePassController::Init() { Init(Gather()); }

void AllBattlePassController::Init(BattlePassServices services) {
    // A repeated call must not build again: it would replace parameter sets that callbacks still
    // point into and append every id to m_Order a second time.
    if (m_Built) return;
    m_Built = true;
    m_Services = std::move(services);
    if (!m_CounterController) m_CounterController = std::make_unique<BattlePassCounterController>();
    m_Observers.clear();
    // The observers have to exist before the loop below, since BuildParameters stores raw pointers
    // to them. This map owns them.
    m_Observers["booster_pass"] = std::make_unique<BoosterBattlePassObserver>(m_Services.m_OnBoosterActivate);
    m_Observers["traning_pass"] = std::make_unique<TraningBattlePassObserver>(
        TraningBattlePassObserver::Sources{m_Services.m_OnLocationBuy, m_Services.m_FirstMine.m_OnMineAdded, m_Services.m_ResetPrestigeLocation,
                                           m_Services.m_CountBoughtMinesAtIsland},
        m_Services.m_PointsSettings);
    m_Observers["weekend_pass"] = std::make_unique<WeekendBattlePassObserver>(m_Services.m_WeekendTasks);

    for (const auto& id : m_CounterController->GetIndexBattlePass()) {
        auto parameters = BuildParameters(id);
        // An id without a data controller has no record to work on. It is left out of both m_Order
        // and the map, so later calls treat it as unknown.
        if (!parameters) continue;
        // m_Order keeps the sequence in which the counter controller lists the ids; the offers and
        // the closing checks go by it.
        m_Order.push_back(id);
        m_MapBattlePassParameters[id] = std::move(parameters);
    }
    if (m_Services.m_OfferController) {
        BattlePassOfferSettings settings;
        // The pointers lead into the parameter set and its record, not to copies, so the offers
        // see later changes. Both are null for an unknown id.
        settings.m_Find = [this](const std::string& id) -> std::pair<const BattlePassData*, const BattlePassConfig*> {
            auto* parameters = GetParameters(id);
            if (!parameters) return {nullptr, nullptr};
            return {parameters->m_BattlePassData, &parameters->m_BattlePassConfig};
        };
        settings.m_OnBuy = [this](const ::BattlePassReward& reward) { BuyBattlePassOffer(reward); };
        settings.m_Indexes = [this] { return m_Order; };
        settings.m_SkinLabel = [this](const std::string& id) {
            auto* skins = m_SkinConfigs.Get();
            const IBattlePassSkinConfig* skin = skins ? skins->GetConfig(id) : nullptr;
            return skin ? skin->Label() : std::string();
        };
        m_Services.m_OfferController->SetSetting(std::move(settings));
    }
    m_CounterController->SetSetting([this](const std::string& id, int points) { AddPoints(id, points); });
    // Comes last because a check state that calls back at once runs Launch right here, and the
    // offers and counters have to be connected by then.
    for (const auto& id : m_Order) m_MapBattlePassParameters[id]->m_BattlePassCheckState->CheckState();
}

std::unique_ptr<BattlePassParameters> AllBattlePassController::BuildParameters(const std::string& id) {
    BattlePassDataContainer data(m_Services.m_Data);
    auto* controller = data.GetBattlePassDataController(id);
    if (!controller) return nullptr;
    auto parameters = std::make_unique<BattlePassParameters>();
    // The record stays with its data controller. The manager, the checkers and the state machine
    // all work on this one object, so a change made by one is seen by the others.
    parameters->m_BattlePassData = &controller->Data();
    BattlePassData& record = *parameters->m_BattlePassData;
    const BattlePassConfig* config = m_Services.m_Configs ? m_Services.m_Configs->GetConfig(id) : nullptr;
    if (config) {
        // Copied into the parameter set, because the objects built below keep references to the
        // config; they refer to this copy and not to the table.
        parameters->m_BattlePassConfig = *config;
    } else {
        // The pass keeps its record but never runs until the table has it.
        engine::Debug::LogError("BattlePass >> no config for " + id + ", the pass does not run");
        parameters->m_BattlePassConfig = DefaultConfigConfigurator::Configure();
        // The default config needs the pass's id, since the manager addresses the view and writes
        // the journal with it.
        parameters->m_BattlePassConfig.m_Id = id;
    }
    const BattlePassConfig& passConfig = parameters->m_BattlePassConfig;
    parameters->m_BattlePassCounter = m_CounterController->GetCounter(id);
    if (auto it = m_Observers.find(id); it != m_Observers.end()) {
        parameters->m_Observer = it->second.get();
        parameters->m_Observer->SetSetting(parameters->m_BattlePassCounter);
    }

    BattlePassManager::Options options;
    options.m_Collectors = m_Services.m_Collectors;
    // Without an offer controller the action stays an empty function, so whoever calls it has to
    // test it first.
    if (auto* offers = m_Services.m_OfferController) options.m_OpenOffer = [offers](const ::BattlePassReward& reward) { offers->ShowOfferBattlePass(reward); };
    options.m_CheckBuyPass = [this](const std::string& pass) { return CheckBuyPass(pass); };
    options.m_RewardCollector = m_Services.m_LevelRewardCollector;
    options.m_RewardsBuilder = m_Services.m_RewardsBuilder;
    parameters->m_BattlePassManager = std::make_unique<BattlePassManager>(record, passConfig, m_Services.m_ViewManager, std::move(options));

    parameters->m_TimerChecker = std::make_shared<BattlePassTimeChecker>(record, passConfig);
    parameters->m_Generator = m_Generators.TryGetGenerator(id, record, passConfig);
    // The replacement is decided by the generator's type and not by the pass id. It has to come
    // before the parts and the state selector are filled, so that both share the generator that
    // reads the weekend mine.
    if (auto* weekend = dynamic_cast<BattlePassWeekendTimeGenerator*>(parameters->m_Generator.get()); weekend && m_Services.m_WeekendMine)
        parameters->m_Generator = std::make_shared<BattlePassWeekendTimeGenerator>(m_Services.m_WeekendMine);

    BattlePassStateMachineParts parts;
    parts.m_TimeChecker = parameters->m_TimerChecker;
    parts.m_ShowChecker = std::make_shared<BattlePassShowChecker>(record, passConfig);
    // A raw pointer: the manager remains owned by the parameter set and has to live as long as the
    // state machine uses it.
    parts.m_Manager = parameters->m_BattlePassManager.get();
    parts.m_Observer = parameters->m_Observer;
    parts.m_ViewManager = m_Services.m_ViewManager;
    parts.m_OfferController = m_Services.m_OfferController;
    parts.m_IconController = m_Services.m_IconController;
    parts.m_TimeController = m_Services.m_TimeController;
    parts.m_Generator = parameters->m_Generator;
    parts.m_PushController = m_Services.m_PushController;
    parts.m_MinDaysRunSoonOver = m_Services.m_MinDaysRunSoonOver;
    parameters->m_StateMachine = std::make_unique<BattlePassStateMachineConfigurator>(record, passConfig, std::move(parts));
    parameters->m_StateMachine->Configure();

    parameters->m_TargetMinShaft = passConfig.m_TargetMinShaft;
    parameters->m_StateMachineStateSelector = std::make_unique<BattlePassStateMachineStateSelector>(record, parameters->m_TimerChecker, parameters->m_Generator);
    // The last branch takes every id other than the two named ones, so a newly added pass gets the
    // training check unless it is given a branch here.
    if (id == "weekend_pass") parameters->m_BattlePassCheckState = std::make_unique<WeekendBattlePassCheckState>(m_Services.m_WeekendMine);
    else if (id == "booster_pass") parameters->m_BattlePassCheckState = std::make_unique<BoosterBattlePassCheckState>(passConfig.m_TargetMinShaft, m_Services.m_FirstMine);
    else parameters->m_BattlePassCheckState = std::make_unique<TrainingBattlePassCheckState>(passConfig.m_TargetMinShaft, m_Services.m_FirstMine);
    // Returning the unique_ptr moves the owner and not the object, so raw stays valid. The set
    // owns the check state that holds this callback.
    BattlePassParameters* raw = parameters.get();
    parameters->m_BattlePassCheckState->SetSetting([this, raw] { Launch(*raw); });
    return parameters;
}

void AllBattlePassController::Launch(BattlePassParameters& parameters) {
    // The state is selected while the record still holds the time of the previous entry;
    // SetLastEnter then overwrites it. In the reverse order the selection would find the current
    // time there.
    parameters.m_StateMachineStateSelector->SelectState(*parameters.m_StateMachine->Machine());
    parameters.m_BattlePassData->SetLastEnter(Utils::Timer::TimeMaster::Now());
    if (m_Services.m_NotificationsManager)
        m_Services.m_NotificationsManager->Init(parameters.m_BattlePassConfig, *parameters.m_BattlePassData, *parameters.m_TimerChecker);
}

BattlePassParameters* AllBattlePassController::GetParameters(const std::string& index) {
    auto it = m_MapBattlePassParameters.find(index);
    return it == m_MapBattlePassParameters.end() ? nullptr : it->second.get();
}

// True means that the pass exists, not that the points counted: the manager drops them silently
// for the caller when the pass is not running.
bool AllBattlePassController::AddPoints(const std::string& index, int count) {
    auto* parameters = GetParameters(index);
    if (!parameters) return false;
    parameters->m_BattlePassManager->AddPoints(count);
    return true;
}

bool AllBattlePassController::BuyBattlePass(const ::BattlePassReward& battlePassReward) {
    if (!GetParameters(battlePassReward.IndexBattlePass())) return false;
    // Called for its side effect of refreshing the bought flag before the window opens; its result
    // does not decide whether the window is shown.
    CheckBuyPass(battlePassReward.IndexBattlePass());
    if (m_Services.m_ViewManager) m_Services.m_ViewManager->ShowBattlePassRewardOfferWindow(battlePassReward.IndexBattlePass());
    return true;
}

// Works ownership out afresh and writes it to the record, where CollectPremium and CollectRewards
// read it. Asking is therefore also an update, and it can clear a flag that was set.
bool AllBattlePassController::CheckBuyPass(const std::string& index) {
    auto* parameters = GetParameters(index);
    if (!parameters) return false;
    const BattlePassConfig& config = parameters->m_BattlePassConfig;
    bool owned = false;
    // A pass that sells no offer of its premium product has nothing to buy: its premium
    // track is open to everyone.
    if (!config.FindOffer(config.m_PassOffer)) {
        owned = true;
    } else if (m_Services.m_OfferController) {
        // An offer that may still be shown counts as not bought. Without an offer controller owned
        // stays false for a pass that has such an offer.
        owned = !m_Services.m_OfferController->CheckShowOffer(::BattlePassReward(index, config.m_PassOffer));
    }
    parameters->m_BattlePassData->InappData().SetWasBought(owned);
    return owned;
}

// A grant function supplied with the services takes precedence over the scene's collectors. With
// neither, the result is false and the caller logs the reward.
bool AllBattlePassController::Grant(const IReward& reward) const {
    if (m_Services.m_GrantReward) return m_Services.m_GrantReward(reward);
    auto* collectors = m_RewardCollectorsContainer.Get();
    return collectors && collectors->CollectReward(&reward);
}

void AllBattlePassController::BuyBattlePassOffer(const ::BattlePassReward& battlePassReward) {
    auto* parameters = GetParameters(battlePassReward.IndexBattlePass());
    if (!parameters) return;
    const BattlePassConfig& config = parameters->m_BattlePassConfig;
    BattlePass::Core::RewardList rewards;
    // An offer that is not in the config, or has no rewards, skips the building but is still
    // counted as a purchase below.
    if (const auto* offer = config.FindOffer(battlePassReward.InAppType()); offer && !offer->m_Rewards.empty()) {
        BattlePassSettingsConfigurator::RewardsBuilder build =
            m_Services.m_RewardsBuilder ? m_Services.m_RewardsBuilder : BattlePassSettingsConfigurator::RewardsBuilder(&BattlePassSettingsConfigurator::BuildWithConfigurators);
        rewards = build(offer->m_Rewards);
    }
    // Counted before the grant, so that a premium reward in the offer sees the purchase.
    parameters->m_BattlePassData->AddBuyCount(battlePassReward.InAppType(), 1);
    // A reward that fails is logged and the remaining ones are still tried; the purchase count is
    // not taken back.
    for (const auto& reward : rewards)
        if (reward && !Grant(*reward)) engine::Debug::LogError("BattlePass >> a reward of the offer " + ToString(battlePassReward.InAppType()) + " was not granted");
    // The view and then the offers are refreshed after the count and the grants, so both show the
    // state that follows the purchase.
    parameters->m_BattlePassManager->UpdateState();
    if (m_Services.m_OfferController) m_Services.m_OfferController->UpdateState(battlePassReward);
}
