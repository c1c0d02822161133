#pragma once
// Runs the task chain of the continent mine the player stands in: while on a continent it
// listens to the production events, checks the next open task against the live lines, pays
// its gems times the mine's booster and records it; the last task finishes the mine. Also
// answers which mine is current, which is the frontier and what a mine pays.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "continents/AllMinesTasksConfig.h"
#include "continents/ContinentTasksDataController.h"
#include "continents/IContinentMap.h"
#include "continents/IContinentTaskBoostersHandler.h"
#include "continents/IContinentTasksView.h"
#include "continents/ITaskLines.h"
#include "continents/ITaskValidator.h"
#include "continents/LocationChangeListeners.h"
#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "platform/engine/Event.h"
#include "production/ILocationsState.h"
#include "supermanagers/SuperManagerAnalytic.h"
#include "world/Currency/IContinentRewardsSource.h"
#include "world/Rewards/IRewardCollectorsContainer.h"

class ILocationsState;
class IRewardCollectorsContainer;

class ContinentTasksController final : public SoloController<ContinentTasksController>,
                                       public MasterFSM::IControlEntity,
                                       public IContinentRewardsSource, public Hollin::Injectable {
public:
    static constexpr const char* m_EnableKey = "EnableContinentTasks";
    static constexpr const char* m_EmptyReward = "0";

    // What the controller works with; the scene's start-up finds them in the container.
    struct Services {
        ContinentTasksDataController* data = nullptr;
        IContinentTaskBoostersHandler* boosters = nullptr;
        IContinentTasksView* view = nullptr;
        ITaskLines* lines = nullptr;
        ILocationsState* locations = nullptr;
        IRewardCollectorsContainer* rewards = nullptr;
        IContinentMap* map = nullptr;
        services::IAnalyticEvents* analytics = nullptr;
    };

    ContinentTasksController();
    ~ContinentTasksController() override;

    // Switches the mechanic on with the table, or off (no table, or `enabled` false).
    void Init(bool enabled, std::shared_ptr<const AllMinesTasksConfig> config, const Services& services);
    bool IsEnabled() const { return m_IsEnableTasks; }

    const AllMinesTasksConfig* Config() const { return m_AllMinesConfig.get(); }
    // The location in play changed: the listeners run exactly while it is on a continent.
    void LocationChange(const LocationKey& key);
    bool ValidateLocationKey(const LocationKey& key) const;
    void EnableTasks(std::optional<LocationKey> key = std::nullopt);
    void DisableTasks();
    // Brings the saved chains in line with the table.
    void UpdateData();
    // Completes open tasks of the current mine while the next one is met by a line of `taskType`.
    void TaskProgress(TaskType taskType);
    void Progress() { TaskProgress(TaskType::Trade); }
    bool ValidateTaskProgress(TaskType taskType);
    void AddTaskProgress();
    void CompleteTask(const LocationKey& key, int index);

    bool LocationTasksIsCompleted(const LocationKey& key) const;
    bool IsLocationWasCompleted(const LocationKey& key) const;
    void ResetLocation(const LocationKey& key);
    // The mine after the last one whose chain is finished (the first when none is, the last
    // when the last is).
    std::optional<LocationKey> GetLastNotCompletedLocation() const;
    std::optional<std::vector<std::optional<Utility::Datas::BigIntegerWrapper>>> GetAllRewardsLastActiveLocation() override;
    int GetMineIdByLocationKey(const LocationKey& key) const;
    int GetMineIdLast() const;
    void CompleteMine();
    void SendLogCompleteMine();
    std::vector<bool> GetStepsStatuses() const;
    bool GetStepStatus(int step);
    void CompleteNextStep();
    void CompleteAllSteps();
    // Developer panel: completes the current mine's next task.
    void CompleteTaskCheat();

    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;
    MasterFSM::OperationStatus PostInit() override;

private:
    LocationKey CurrentKey() const;
    const MineTasksConfig* CurrentMine() const;

    SuperManagerAnalytic m_SuperManagerAnalytic;
    ContinentTasksDataController* m_DataController = nullptr;
    IContinentTaskBoostersHandler* m_BoosterHandler = nullptr;
    std::unique_ptr<ILocationChangeService> m_LocationChangeService;
    std::map<TaskType, std::unique_ptr<ITaskValidator>> m_ValidatorsTaskProgressMap;
    std::shared_ptr<const AllMinesTasksConfig> m_AllMinesConfig;
    IContinentTasksView* m_ViewController = nullptr;
    bool m_IsEnableTasks = false;
    IContinentMap* m_ContinentController = nullptr;
    ITaskLines* m_Lines = nullptr;
    ILocationsState* m_Locations = nullptr;
    IRewardCollectorsContainer* m_Rewards = nullptr;
    std::unique_ptr<ITaskLines> m_OwnLines;
    std::optional<engine::Subscription> m_LocationChangeSubscription;
    Hollin::Inject<Common::ConfigsProviding::IConfigsProvider> m_ConfigsProvider{this};
    Hollin::Inject<IContinentTaskBoostersHandler> m_ContinentTaskBoostersHandler{this};
    Hollin::Inject<ILocationsState> m_LocationsState{this};
    Hollin::Inject<IRewardCollectorsContainer> m_RewardCollectorsContainer{this};
    Hollin::Inject<IContinentMap> m_ContinentMap{this};
    // The tasks' windows and pop-ups; without them the tasks run unseen.
    Hollin::InjectOptional<IContinentTasksView> m_View{this};
};

HOLLIN_CLASS(ContinentTasksController,
             .MonoController().Implements<MasterFSM::IControlEntity, IContinentRewardsSource>().Stage("GameScenePhase2", 400));
