/*
 * Declares the controller that holds weekend task progress by value and exchanges it with the save
 * system. Load takes a stored record in and GetSave hands a clone out, while the task methods work
 * on the held copy in between. PreInit publishes the object as the solo instance.
 */
#pragma once
// Owns the weekend task progress record.
#include <memory>
#include <string_view>
#include <vector>

#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "events/Weekend/WeekendTasksConfig.h"
#include "events/Weekend/WeekendTasksData.h"

class WeekendTasksDataController final : public SoloController<WeekendTasksDataController>,
                                         public MasterFSM::IControlEntity,
                                         public IDataController {
public:
    // Creates the island and location entries when missing; never shrinks the list.
    void UpdateTasksCount(const LocationKey& key, int count);
    // False also when the island has no entry, so false alone does not prove that the task exists.
    bool IsTaskCompleted(const LocationKey& key, int index) const;
    void AddProgressLastTask(const LocationKey& key, int index);
    void ResetLocation(const LocationKey& key);
    std::vector<bool> GetStatusesAtLocation(const LocationKey& key) const;
    bool IsCompleteAllTasks(const LocationKey& key) const;
    // Returns the start location stored in the record and looks at no progress. The overload
    // taking a config works the location out from completed mines, so the two can differ.
    LocationKey GetCurrentLocation() const { return m_TasksData.m_StartLocation; }
    LocationKey GetCurrentLocation(const WeekendTasksConfig& config) const;

    int LoadOrder() const override { return 10; }
    // The caller owns the clone; later progress does not change a save already taken.
    std::unique_ptr<::Data> GetSave() override { return m_TasksData.Clone(); }
    void Load(std::unique_ptr<::Data> data) override;
    std::string_view DataTypeName() const override { return "WeekendTasksDataController"; }
    // Asks a temporary default record for its name, so the name stays tied to the type that Load
    // casts to.
    std::string RecordTypeName() const override { return WeekendTasksData().RecordTypeName(); }

    MasterFSM::OperationStatus PreInit() override {
        SetInstance(this);
        return MasterFSM::kDone;
    }

private:
    // Null for an island without an entry. Use the pointer at once and do not keep it, since Load
    // overwrites the record it points into.
    const IslandTasksData* Find(const LocationKey& key) const;
    WeekendTasksData m_TasksData;
};

HOLLIN_CLASS(WeekendTasksDataController,
             .MonoController().Implements<MasterFSM::IControlEntity, IDataController>().Stage("GameScenePhase2", 5750));
