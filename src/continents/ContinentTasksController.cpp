/*
 * Drives the task chain of the mine in play. Initing collects the services and calls Init, which
 * builds the listeners and validators; PostInit and later location changes then start or stop
 * listening. A production event runs TaskProgress, which validates the open task, pays and records
 * it through AddTaskProgress and CompleteTask, and repeats while the next task is met too.
 * Progress lives in the data controller and the tasks in the shared config, so most methods look
 * up the current key and index afresh. Init has to succeed before events have any effect, because
 * m_IsEnableTasks guards the path.
 */
#include "continents/ContinentTasksController.h"

#include <array>
#include <string>

#include "continents/ProductionTaskLines.h"
#include "continents/TaskValidators.h"
#include "core/Hollin/Beans.h"
#include "data/Common/ConfigsProviding/ConfigOf.h"
#include "data/ConstantsBalance/ConstantsConfig.h"
#include "platform/engine/Log.h"
#include "production/ILocationsState.h"
#include "world/Locations/LocationsController.h"
#include "world/Rewards/CurrencyReward.h"
#include "world/Rewards/IRewardCollectorsContainer.h"

namespace {
constexpr std::array<Island, 3> kTargetIslands{Island::Continent1, Island::Continent2, Island::Continent3};
}  // namespace

ContinentTasksController::ContinentTasksController() = default;
ContinentTasksController::~ContinentTasksController() = default;

// Can be called again: it tears down the earlier listeners and validators, takes over the new
// service pointers and ends either fully on or off. The pointers in Services are not owned, so
// those objects must outlive their use here. The boosters, view, rewards and map may be null, as
// each use checks them; the records and the locations state are required for the mechanic to run.
void ContinentTasksController::Init(bool enabled, std::shared_ptr<const AllMinesTasksConfig> config, const Services& services) {
    // The listeners and validators of an earlier start hold its lines: they go first.
    if (m_LocationChangeService) m_LocationChangeService->Stop();
    m_LocationChangeService.reset();
    m_ValidatorsTaskProgressMap.clear();
    m_DataController = services.data;
    m_BoosterHandler = services.boosters;
    m_ViewController = services.view;
    m_Locations = services.locations;
    m_Rewards = services.rewards;
    m_SuperManagerAnalytic = SuperManagerAnalytic(services.analytics);
    m_ContinentController = services.map;
    if (!m_ContinentController) engine::Debug::LogError("ContinentTasksController >> no continent map, finished mines are not handed back");
    m_Lines = services.lines;
    // Initing sets no lines, so a start through it comes here and the controller owns the lines
    // that its listeners and validators refer to.
    if (!m_Lines) {
        m_OwnLines = std::make_unique<ProductionTaskLines>();
        m_Lines = m_OwnLines.get();
    }
    // Being switched off by the flag is a normal outcome and logs no error; being enabled without
    // the table or a required service does.
    if (!enabled || !config || !m_DataController || !m_Locations) {
        if (enabled) engine::Debug::LogError(std::string("ContinentTasksController >> ") + (config ? "the task records are missing" : "the table ContinentTasks is missing"));
        m_IsEnableTasks = false;
        // With the config gone, the mine lookups answer null, 0 or nullopt. The records pointer is
        // kept, so questions about finished chains and steps still work.
        m_AllMinesConfig.reset();
        engine::Debug::Log("ContinentTasksController >> OFF mechanic");
        return;
    }
    m_AllMinesConfig = std::move(config);
    engine::Debug::Log("ContinentTasksController >> ON mechanic");
    std::vector<std::unique_ptr<ILocationChangeListener>> listeners;
    // Both shaft listeners report the same task type, so either kind of shaft event checks the
    // open shaft task.
    listeners.push_back(std::make_unique<ShaftLocationChangeListener>(*m_Lines, [this] { TaskProgress(TaskType::Shaft); }));
    listeners.push_back(std::make_unique<UpgradeShaftLocationChangeListener>(*m_Lines, [this] { TaskProgress(TaskType::Shaft); }));
    listeners.push_back(std::make_unique<UpgradeLiftLocationChangeListener>(*m_Lines, [this] { TaskProgress(TaskType::Lift); }));
    listeners.push_back(std::make_unique<UpgradeTradeLocationChangeListener>(*m_Lines, [this] { TaskProgress(TaskType::Trade); }));
    m_LocationChangeService = std::make_unique<LocationChangeService>(std::move(listeners));
    // TaskType::All gets no entry of its own: ValidateTaskProgress answers it by asking these
    // three.
    m_ValidatorsTaskProgressMap.emplace(TaskType::Shaft, std::make_unique<ShaftTaskValidator>(*m_Lines));
    m_ValidatorsTaskProgressMap.emplace(TaskType::Lift, std::make_unique<LiftTaskValidator>(*m_Lines));
    m_ValidatorsTaskProgressMap.emplace(TaskType::Trade, std::make_unique<TradeTaskValidator>(*m_Lines));
    // Set after the service, validators and config are in place, because methods such as
    // EnableTasks test this flag and then use them without a null check.
    m_IsEnableTasks = true;
    UpdateData();
}

// Without a locations state the answer is a default-built key.
LocationKey ContinentTasksController::CurrentKey() const { return m_Locations ? m_Locations->CurrentKey() : LocationKey(); }

// Null when the mechanic is off or the table has no entry for the place in play, so callers have
// to check it.
const MineTasksConfig* ContinentTasksController::CurrentMine() const {
    return m_AllMinesConfig ? m_AllMinesConfig->GetMineConfigs(CurrentKey()) : nullptr;
}

void ContinentTasksController::LocationChange(const LocationKey& key) {
    if (!m_IsEnableTasks) return;
    if (ValidateLocationKey(key)) EnableTasks();
    else DisableTasks();
}

// Looks at the island alone. A continent location that is absent from the table still passes, and
// the later lookup of its mine then finds nothing.
bool ContinentTasksController::ValidateLocationKey(const LocationKey& key) const {
    for (Island island : kTargetIslands)
        if (key.island == island) return true;
    return false;
}

// The task counts are refreshed before the listeners start, so an event finds records that match
// the table. The optional key affects just what the view shows; progress goes by the current
// location.
void ContinentTasksController::EnableTasks(std::optional<LocationKey> key) {
    if (!m_IsEnableTasks) return;
    UpdateData();
    m_LocationChangeService->Start();
    if (m_ViewController) {
        m_ViewController->EnableTasks();
        m_ViewController->UpdateView(*m_DataController, *m_AllMinesConfig, key.value_or(CurrentKey()));
    }
}

// Does not test the enable flag, so it can be called while the mechanic is off. Config, validators
// and records stay, ready for the next EnableTasks.
void ContinentTasksController::DisableTasks() {
    if (m_LocationChangeService) m_LocationChangeService->Stop();
    if (m_ViewController) m_ViewController->DisableTasks();
}

// Covers every mine in the table, not just the current one, so the records know each chain's
// length before the player gets there.
void ContinentTasksController::UpdateData() {
    if (!m_AllMinesConfig || !m_DataController) return;
    for (const auto& mine : m_AllMinesConfig->MineTasksConfigs())
        m_DataController->UpdateTasksCount(mine.GetLocationKey(), static_cast<int>(mine.Tasks().size()));
}

// One event can finish several tasks. If it meets tasks 0 and 1 but not 2, the index goes 0, 1, 2
// and the loop ends. A next task of another type also ends it and waits for its own event.
void ContinentTasksController::TaskProgress(TaskType taskType) {
    while (ValidateTaskProgress(taskType)) {
        // Kept for the comparison below. After the last task the index becomes empty, which
        // differs from this value, and the next validation then ends the loop.
        const std::optional<int> before = m_DataController->GetCurrentTaskIndex(CurrentKey());
        AddTaskProgress();
        // A task that could not be recorded would be met again at once, for ever.
        if (m_DataController->GetCurrentTaskIndex(CurrentKey()) == before) break;
    }
}

// A pure check: it pays and records nothing. An empty index means a finished chain, which is
// logged as information and not as an error.
bool ContinentTasksController::ValidateTaskProgress(TaskType taskType) {
    if (!m_IsEnableTasks) return false;
    auto validator = m_ValidatorsTaskProgressMap.find(taskType);
    if (validator == m_ValidatorsTaskProgressMap.end()) {
        engine::Debug::LogError(std::string("ContinentTasksController >> map of validators doesn't contain validator") + "with task type " +
                                std::to_string(static_cast<int>(taskType)));
        return false;
    }
    const LocationKey key = CurrentKey();
    const std::optional<int> index = m_DataController->GetCurrentTaskIndex(key);
    if (!index) {
        engine::Debug::Log("ContinentTasksController >> all tasks at current location is completed");
        return false;
    }
    const MineTasksConfig* mine = m_AllMinesConfig->GetMineConfigs(key);
    if (!mine) return false;
    // The index comes from the saved records and the size from the table, so they can disagree.
    // With 12 tasks the last valid index is 11, and 12 is refused here before it is used on the
    // vector.
    if (*index >= static_cast<int>(mine->Tasks().size())) {
        engine::Debug::LogError("ContinentTasksController >> wrong task index [" + std::to_string(*index) + "]");
        return false;
    }
    const TaskConfig& task = mine->Tasks()[static_cast<std::size_t>(*index)];
    if (task.GetTaskType() == taskType) return validator->second->ValidateTask(&task);
    // An event of any of the three types may trigger such a task, but it counts as met when all
    // three validators accept it, whichever event came in.
    if (task.GetTaskType() == TaskType::All) {
        for (TaskType type : {TaskType::Shaft, TaskType::Lift, TaskType::Trade}) {
            auto it = m_ValidatorsTaskProgressMap.find(type);
            if (it == m_ValidatorsTaskProgressMap.end() || !it->second->ValidateTask(&task)) return false;
        }
        return true;
    }
    return false;
}

// Does not check whether the task is met; TaskProgress does so beforehand and CompleteTaskCheat
// skips it on purpose. Key and index are taken first because recording moves the chain on, and the
// view must be told which task was just finished.
void ContinentTasksController::AddTaskProgress() {
    const LocationKey key = CurrentKey();
    const std::optional<int> index = m_DataController->GetCurrentTaskIndex(key);
    if (!index) return;
    CompleteTask(key, *index);
    if (m_ViewController) {
        m_ViewController->UpdateView(*m_DataController, *m_AllMinesConfig, key);
        m_ViewController->CompleteTask(*index, *m_AllMinesConfig, key);
    }
    // Finishing the mine and logging it are handed to the view as callbacks rather than run here.
    if (m_DataController->IsCompleteAllTasks(CurrentKey()) && m_ViewController)
        m_ViewController->CompleteMine([this] { CompleteMine(); }, [this] { SendLogCompleteMine(); });
}

// Pays the task's rewards, records the progress, then sends the analytics event. The record call
// receives the key and no index, so the index passed in must be that of the open task.
void ContinentTasksController::CompleteTask(const LocationKey& key, int index) {
    const MineTasksConfig* mine = m_AllMinesConfig ? m_AllMinesConfig->GetMineConfigs(CurrentKey()) : nullptr;
    if (!mine) return;
    if (index < 0 || index >= static_cast<int>(mine->Tasks().size())) {
        engine::Debug::LogError("ContinentTasksController >>> CompleteTask >>> Out of Range");
        return;
    }
    std::array<std::string, 3> texts;
    const auto& rewards = mine->Tasks()[static_cast<std::size_t>(index)].Rewards();
    for (std::size_t p = 0; p < rewards.size(); ++p) {
        // The boost is paid by collecting the same reward several times. A reward of 50 with
        // multiplier 2 is collected twice and reported as "100"; without a handler the multiplier
        // is 1.
        const int multiplier = m_BoosterHandler ? m_BoosterHandler->GetBoostForLocation(CurrentKey()) : 1;
        for (int i = 0; i < multiplier; ++i)
            if (m_Rewards) m_Rewards->CollectReward(rewards[p].get());
        // Just currency rewards have an amount to report, and the event has room for three. Other
        // rewards are still collected, but their text becomes "0" below.
        if (auto* currency = dynamic_cast<const CurrencyReward*>(rewards[p].get()); currency && p < texts.size())
            texts[p] = (currency->RewardValue() * Utility::Datas::BigIntegerWrapper(multiplier)).ToString();
    }
    // Recorded once paid: the record reaches disk with the next save pass.
    m_DataController->AddProgressLastTask(key);
    for (auto& text : texts)
        if (text.empty()) text = m_EmptyReward;
    const int starts = m_ContinentController ? m_ContinentController->GetCountStartLocation(key) : 0;
    m_SuperManagerAnalytic.LogEvenContinentTask(GetMineIdByLocationKey(key), starts, texts[0], texts[1],
                                                texts[2], index);
}

// False also when there are no records, so it does not by itself prove that a chain is open.
bool ContinentTasksController::LocationTasksIsCompleted(const LocationKey& key) const {
    return m_DataController && m_DataController->IsCompleteAllTasks(key);
}

bool ContinentTasksController::IsLocationWasCompleted(const LocationKey& key) const {
    return m_DataController && m_DataController->IsLocationWasCompleted(key);
}

void ContinentTasksController::ResetLocation(const LocationKey& key) {
    if (m_DataController) m_DataController->ResetLocation(key);
}

// Walks back from the last mine to the nearest completed one and returns the mine after it. With
// five mines and the first two completed, it passes 5, 4 and 3, stops at 2 and returns 3. Gaps are
// not looked for: if 1 and 3 are completed and 2 is not, the answer is 4.
std::optional<LocationKey> ContinentTasksController::GetLastNotCompletedLocation() const {
    if (!m_AllMinesConfig || m_AllMinesConfig->MineTasksConfigs().empty() || !m_DataController) return std::nullopt;
    const auto& mines = m_AllMinesConfig->MineTasksConfigs();
    LocationKey answer = mines.back().GetLocationKey();
    for (auto it = mines.rbegin(); it != mines.rend(); ++it) {
        if (m_DataController->LocalizationIsCompleted(it->GetLocationKey())) break;
        answer = it->GetLocationKey();
    }
    return answer;
}

// Answers for the mine the records call current, which need not be the one in play. Nullopt means
// no answer at all, while an empty entry inside the vector marks a reward group that no task of
// the mine uses.
std::optional<std::vector<std::optional<Utility::Datas::BigIntegerWrapper>>> ContinentTasksController::GetAllRewardsLastActiveLocation() {
    if (!m_AllMinesConfig || !m_DataController) return std::nullopt;
    const LocationKey key = m_DataController->GetCurrentLocation(*m_AllMinesConfig);
    const MineTasksConfig* mine = m_AllMinesConfig->GetMineConfigs(key);
    if (!mine) {
        engine::Debug::LogError("ContinentTasksController >> config for location key " + key.ToString() + " is null");
        return std::nullopt;
    }
    return std::vector<std::optional<Utility::Datas::BigIntegerWrapper>>(mine->SumAllRewards().begin(), mine->SumAllRewards().end());
}

// 0 stands both for a missing config and for a key that is not in the table.
int ContinentTasksController::GetMineIdByLocationKey(const LocationKey& key) const {
    if (!m_AllMinesConfig) return 0;
    for (const auto& mine : m_AllMinesConfig->MineTasksConfigs())
        if (mine.GetLocationKey() == key) return mine.MineIndex();
    return 0;
}

int ContinentTasksController::GetMineIdLast() const {
    if (!m_DataController || !m_AllMinesConfig) return 0;
    return GetMineIdByLocationKey(m_DataController->GetCurrentLocation(*m_AllMinesConfig));
}

void ContinentTasksController::CompleteMine() {
    if (m_ContinentController) m_ContinentController->CompleteLocation();
}

// CalculationTime has to come before GetTimeSpentLocation is read at the end. The amounts are the
// table's sums, without the booster multiplier that CompleteTask includes in its texts.
void ContinentTasksController::SendLogCompleteMine() {
    if (!m_ContinentController) return;
    m_ContinentController->CalculationTime();
    const MineTasksConfig* mine = CurrentMine();
    std::array<std::string, 3> texts{m_EmptyReward, m_EmptyReward, m_EmptyReward};
    if (mine)
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (const auto& sum = mine->SumAllRewards()[i]) texts[i] = sum->ToString();
    const LocationKey key = CurrentKey();
    m_SuperManagerAnalytic.LogEvenContinentMineFinish(GetMineIdByLocationKey(key), m_ContinentController->GetCountStartLocation(key), texts[0],
                                                      texts[1], texts[2], m_ContinentController->GetTimeSpentLocation());
}

std::vector<bool> ContinentTasksController::GetStepsStatuses() const {
    std::vector<bool> out;
    if (!m_DataController) return out;
    for (const auto& step : m_DataController->GetSteps()) out.push_back(step.IsCompletedStep());
    return out;
}

bool ContinentTasksController::GetStepStatus(int step) { return m_DataController && m_DataController->GetStepStatus(step); }
void ContinentTasksController::CompleteNextStep() {
    if (m_DataController) m_DataController->CompleteNextStep();
}
void ContinentTasksController::CompleteAllSteps() {
    if (m_DataController) m_DataController->CompleteAllSteps();
}

// Completes the open task without asking the validators, yet pays, records and logs it like a real
// one. It does nothing off the continents or once the chain is finished.
void ContinentTasksController::CompleteTaskCheat() {
    if (!m_IsEnableTasks || !IsContinent(CurrentKey().island)) return;
    if (!m_DataController->GetCurrentTaskIndex(CurrentKey())) return;
    AddTaskProgress();
}

MasterFSM::OperationStatus ContinentTasksController::PreInit() {
    SetInstance(this);
    return MasterFSM::kDone;
}

// Gathers the injected services and hands them to Init. Missing constants or a missing key count
// as disabled, and the task table is then not requested at all.
MasterFSM::OperationStatus ContinentTasksController::Initing() {
    auto* provider = m_ConfigsProvider.Get();
    auto constants = Common::ConfigsProviding::ConfigOf<const ConstantsBalance::ConstantsConfig>(provider);
    const bool enabled = constants && constants->GetValue<bool>(m_EnableKey, false);
    Services services;
    services.data = ContinentTasksDataController::Instance();
    services.boosters = m_ContinentTaskBoostersHandler.Get();
    services.view = m_View.Get();
    services.locations = m_LocationsState.Get();
    services.rewards = m_RewardCollectorsContainer.Get();
    services.map = m_ContinentMap.Get();
    Init(enabled, enabled ? Common::ConfigsProviding::ConfigOf<const AllMinesTasksConfig>(provider) : nullptr, services);
    // Subscribed after Init and just when it succeeded, so a location change cannot arrive before
    // the listeners exist.
    if (m_IsEnableTasks)
        if (auto* locations = LocationsController::Instance())
            m_LocationChangeSubscription.emplace(locations->OnLocationChange().Subscribe([this](LocationKey key) { LocationChange(key); }));
    return MasterFSM::kDone;
}

// Treats the present location as a change, so the tasks start even if the player is already on a
// continent when the scene loads.
MasterFSM::OperationStatus ContinentTasksController::PostInit() {
    if (m_IsEnableTasks) LocationChange(CurrentKey());
    return MasterFSM::kDone;
}
