#pragma once
// The instant-cash effect of a line: every full 5 seconds while it runs it pays the
// location's income of 5 seconds, up to its number of rewards. Only the active location's
// lines count down; the others catch up with their missed periods when it is entered again.
#include <map>
#include <memory>
#include <optional>

#include "core/Controllers/ControllerOld.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "core/Timer/TweenTimer.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "production/ILocationChangeReciver.h"
#include "production/ILocationIncomeForTime.h"
#include "production/Managers/IEffectHandler.h"
#include "production/Managers/InstantCashHandlerData.h"
#include "production/Managers/ISoftCurrencyRewards.h"

class InstantCashEffectHandler final : public ControllerOld,
                                       public MasterFSM::IControlEntity,
                                       public IDataController,
                                       public ILocationChangeReciver,
                                       public IEffectHandler,
                                       public Hollin::Injectable {
public:
    static constexpr ProdParamType m_ProductionType = ProdParamType::InstantCash;
    static constexpr float m_TimerInterval = 5.0f;
    static constexpr int m_DefaultMaxCountRewards = 12;

    InstantCashEffectHandler();

    MasterFSM::OperationStatus PostInit() override;

    int LoadOrder() const override { return 0; }
    std::unique_ptr<Data> GetSave() override { return m_Data->Clone(); }
    void Load(std::unique_ptr<Data> data) override;
    std::string_view DataTypeName() const override { return "InstantCashEffectHandler"; }
    std::string RecordTypeName() const override { return InstantCashHandlerData().RecordTypeName(); }

    void LocationChanged(const LocationKey&) override {}
    void AfterLocationChanged(const LocationKey& key) override { AfterLocationChange(key); }

    ProdParamType ProductionType() const override { return m_ProductionType; }
    void AddEffect(const ProductionEffect& effect, const LineKey& line, const LocationKey& location) override;
    // Pays the whole periods since the current one began, then forgets the line.
    void RemovedEffect(ProdParamType type, const LineKey& line, const LocationKey& location) override;
    void CompleteCycleOfWorker(Worker&, const LineKey&, const LocationKey&) override {}

    void InitializeTimers(const LocationKey& location);
    void StopTimers();
    void AfterLocationChange(const LocationKey& location);
    // Pays the periods that have passed since `start` (the record's own start without one)
    // and counts down to the end of the current one.
    void AddTimer(const std::shared_ptr<InstantCashLineData>& record, std::optional<DateTime> start = std::nullopt);
    void CompleteTimer(const std::shared_ptr<InstantCashLineData>& record);
    // Up to `count` rewards, within the record's limit.
    void AddReward(InstantCashLineData& record, int count);
    // 12 for an effect without an end; else one per 5 seconds left, rounded up.
    static int GetMaxCountRewards(const ProductionEffect* effect);
    // The effect's end; none for an effect without a timer.
    static std::optional<DateTime> GetMaxTime(const InstantCashLineData& record);

    const InstantCashHandlerData& HandlerData() const { return *m_Data; }
    bool HasTimer(const LineKey& line) const { return m_Timers.count(line) != 0; }

protected:
    void OnDestroy() override { StopTimers(); }

private:
    std::unique_ptr<InstantCashHandlerData> m_Data;
    std::map<LineKey, std::unique_ptr<TweenTimer>> m_Timers;
    Hollin::Inject<ILocationIncomeForTime> m_LocationIncomeForTime{this};
    // Who pays the cash out; without it the rewards wait (nothing is counted unpaid).
    Hollin::InjectOptional<ISoftCurrencyRewards> m_Rewards{this};
};

HOLLIN_CLASS(InstantCashEffectHandler, .MonoController().Implements<MasterFSM::IControlEntity, IDataController, ILocationChangeReciver>().Stage("GameScenePhase2", 1500));
