/*
 * Connects the weekend pass to its task controller, which is put together on first need.
 * StartTasks and StopTasks both go through Build, which finds the record, config, production lines
 * and location source, sizes the saved progress and creates the controller. Points then flow from
 * the controller through a callback into m_OnTaskPoints.
 */
#include "events/Weekend/WeekendTasks.h"

#include <cmath>

#include "continents/ProductionTaskLines.h"
#include "core/Hollin/Beans.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "platform/engine/Log.h"
#include "world/Locations/LocationsController.h"

WeekendTasks::WeekendTasks() = default;
WeekendTasks::~WeekendTasks() = default;

// Dropping the controller makes the next Build use the new objects, since the old one holds
// references to the earlier data and lines. Null arguments fall back to the defaults in Build.
void WeekendTasks::Set(WeekendTasksDataController* data, std::shared_ptr<const WeekendTasksConfig> config, ITaskLines* lines,
                       std::function<LocationKey()> currentLocation) {
    m_Data = data;
    m_Config = std::move(config);
    m_Lines = lines;
    m_CurrentLocation = std::move(currentLocation);
    m_Controller.reset();
}

// A failed lookup is not remembered, so the next call asks the provider again.
const WeekendTasksConfig* WeekendTasks::Config() {
    if (!m_Config)
        if (auto* provider = m_Configs.Get())
            if (auto config = provider->TryGetConfig<WeekendTasksConfig>(); config.Success) m_Config = config.Value;
    return m_Config.get();
}

bool WeekendTasks::Build() {
    if (m_Controller) return true;
    if (!m_Data) m_Data = WeekendTasksDataController::Instance();
    if (!Config()) {
        engine::Debug::LogError("WeekendTasks >> Failed to load config WeekendTasksConfig");
        return false;
    }
    if (!m_Data) {
        engine::Debug::LogError("WeekendTasks >> no weekend task record: the weekend pass earns no task points");
        return false;
    }
    if (!m_Lines) {
        m_OwnLines = std::make_unique<ProductionTaskLines>();
        m_Lines = m_OwnLines.get();
    }
    if (!m_CurrentLocation)
        m_CurrentLocation = [] {
            auto* locations = LocationsController::Instance();
            return locations ? locations->CurrentKey() : LocationKey();
        };
    // The saved lists are sized before the controller exists, because it refuses any task whose
    // index lies beyond them.
    for (const MineTasksConfig& mine : m_Config->MineTasksConfigs())
        m_Data->UpdateTasksCount(mine.GetLocationKey(), static_cast<int>(mine.Tasks().size()));
    // The controller keeps references to the data and the lines. m_OwnLines is declared before
    // m_Controller, so it is destroyed after it.
    m_Controller = std::make_unique<WeekendTasksController>(*m_Data, m_Config, *m_Lines, m_CurrentLocation,
                                                            [this](float points) { m_OnTaskPoints.Invoke(static_cast<int>(std::lround(points))); });
    return true;
}

void WeekendTasks::StartTasks() {
    if (Build()) m_Controller->Start();
}

// The pass may end in a run where it never started: a game closed during the weekend and
// opened after it goes straight to the pass's end, and the tasks done before must open again
// for the next weekend.
void WeekendTasks::StopTasks() {
    if (Build()) m_Controller->Stop();
}
