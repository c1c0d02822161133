#pragma once
// Owns the continent task progress record and answers the questions about it that need the
// task table.
#include <memory>
#include <optional>
#include <vector>

#include "continents/AllMinesTasksConfig.h"
#include "continents/ContinentTasksData.h"
#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Controllers/DataLoading/SaveContracts.h"

class ContinentTasksDataController final : public SoloController<ContinentTasksDataController>,
                                           public MasterFSM::IControlEntity,
                                           public IDataController {
public:
    ContinentTasksDataController();

    // False for a mine without tasks or without a record.
    bool IsCompleteAllTasks(const LocationKey& key) const;
    // The first mine of the table whose chain was never finished; (Island1, Location1) when
    // every chain was.
    LocationKey GetCurrentLocation(const AllMinesTasksConfig& config) const;
    // The mine has no open task.
    bool LocalizationIsCompleted(const LocationKey& key) const;
    // Completes the first open task of the mine.
    void AddProgressLastTask(const LocationKey& key);
    // Creates the steps up to `step` first.
    bool GetStepStatus(int step);

    std::optional<int> GetCurrentTaskIndex(const LocationKey& key) const { return m_Data->GetCurrentTaskIndex(key); }
    std::vector<bool> GetStatusesAtLocation(const LocationKey& key) const { return m_Data->GetLocationTasksStatuses(key); }
    void UpdateTasksCount(const LocationKey& key, int count) { m_Data->UpdateTasksCount(key, count); }
    bool IsLocationWasCompleted(const LocationKey& key) const { return m_Data->IsLocationWasCompleted(key); }
    const std::vector<ContinentStepData>& GetSteps() const { return m_Data->GetSteps(); }
    void CompleteNextStep() { m_Data->CompleteNextStep(); }
    void CompleteAllSteps() { m_Data->CompleteAllSteps(); }
    void ResetLocation(const LocationKey& key) { m_Data->ResetLocation(key); }
    void CompleteTask(const LocationKey& key, int index) { m_Data->CompleteTask(key, index); }

    ContinentTasksData& Record() { return *m_Data; }
    const ContinentTasksData& Record() const { return *m_Data; }

    int LoadOrder() const override { return 10; }
    std::unique_ptr<Data> GetSave() override { return m_Data->Clone(); }
    void Load(std::unique_ptr<Data> data) override;
    std::string_view DataTypeName() const override { return "CoreGameplay.Manager.ContinentTasks.ContinentTasksDataController"; }
    std::string RecordTypeName() const override { return ContinentTasksData().RecordTypeName(); }

    MasterFSM::OperationStatus PreInit() override;

private:
    std::unique_ptr<ContinentTasksData> m_Data;
};

HOLLIN_CLASS(ContinentTasksDataController,
             .MonoController().Implements<MasterFSM::IControlEntity, IDataController>().Stage("GameScenePhase2", 5700));
