#pragma once
// Counts the player's total playtime in whole seconds over every run of the game (each new
// full hour goes to analytics) and keeps the named cool-downs, saved or in memory.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/TimeService/ContainerTimeDataCreators.h"
#include "ads/TimeService/ITimeService.h"
#include "ads/TimeService/TimeData.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace Core::Ads::TimeService {

class TimeService final : public engine::Component,
                          public Hollin::Injectable,
                          public MasterFSM::IControlEntity,
                          public IDataController,
                          public ITimeService {
public:
    bool CheckPossibilityShowing(const std::string& id) override;
    void EditOrCreateTime(TimeType kind, const std::string& id, int seconds) override;
    const RefTimer* GetTime(const std::string& id) override;
    bool CheckPossibilityShowingOrCreateTime(const std::string& id, TimeType kind, int seconds) override;

    int PlaytimeInSeconds() const { return static_cast<int>(m_TimeSpan); }
    // Whole seconds since the application started.
    int SessionPlaytime() const;
    // Developer aids: add to the running total.
    void AddHourInPlaytime() { m_TimeSpan += 3600; }
    void AddMinutesInPlaytime(int addMinutes) { m_TimeSpan += static_cast<long long>(addMinutes) * 60; }
    // One tick of the counter: a second more, stored, and a new full hour reported.
    void Tick();
    // "hh:mm:ss", or "d.hh:mm:ss" from a day on; and back (nothing for a text that is not one).
    static std::string FormatTimeSpan(long long seconds);
    static std::optional<long long> ParseTimeSpan(const std::string& text);

    void SetCreators(ContainerTimeDataCreators* creators) { m_TestCreators = creators; }
    const TimeData& Data() const { return m_TimeData; }

    int LoadOrder() const override { return 900; }
    std::unique_ptr<::Data> GetSave() override;
    void Load(std::unique_ptr<::Data> data) override;
    std::string_view DataTypeName() const override { return "Core.Ads.TimeService.TimeService"; }
    std::string RecordTypeName() const override { return TimeData().RecordTypeName(); }

    MasterFSM::OperationStatus Initing() override;

private:
    // The cool-down of that id, from those in use or else from the saved ones.
    ISimpleTime* Find(const std::string& id);
    void AddSavedTime(const std::shared_ptr<SavedTime>& time, bool isUpdated);
    ContainerTimeDataCreators* Creators();
    engine::Routine Count();

    std::map<std::string, std::shared_ptr<ISimpleTime>> m_Times;
    // The saved cool-downs, in the order they were added; the record is written from them.
    std::vector<std::shared_ptr<SavedTime>> m_Saved;
    TimeData m_TimeData;
    long long m_TimeSpan = 0;
    Hollin::Inject<ContainerTimeDataCreators> m_TimeCreator{this};
    ContainerTimeDataCreators* m_TestCreators = nullptr;
};

HOLLIN_CLASS(TimeService, .MonoController().Implements<MasterFSM::IControlEntity, IDataController, ITimeService>().Stage("GameSceneEndPhase", 5010));

}  // namespace Core::Ads::TimeService
