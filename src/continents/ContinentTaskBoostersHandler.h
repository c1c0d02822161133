/*
 * One object serves as save controller, booster lookup and reward collector, so rewards,
 * completions and saving all meet in a single record. Load swaps that record as a whole, and
 * PreInit publishes the object as the shared instance.
 */
#pragma once
// Keeps the continent task boosters per mine, answers a mine's gem multiplier and spends a use
// of its boosters whenever the mine is completed or replaced. Collects booster rewards.
#include <memory>

#include "continents/ContinentTaskBoostersData.h"
#include "continents/IContinentTaskBoostersHandler.h"
#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "world/Rewards/IRewardCollector.h"

class ContinentTaskBoostersHandler final : public SoloController<ContinentTaskBoostersHandler>,
                                           public MasterFSM::IControlEntity,
                                           public IDataController,
                                           public IContinentTaskBoostersHandler,
                                           public IRewardCollector {
public:
    ContinentTaskBoostersHandler();

    // The result is at least 1, also for a mine without boosters.
    int GetBoostForLocation(const LocationKey& key) const override;
    // Takes one use per call, so call it once per completion.
    void CompleteLocation(const LocationKey& key) override;

    const std::type_info& GetRewardType() const override;
    // False means the record was left unchanged: a null or foreign reward, or a multiplier or
    // amount of 0 or less.
    bool CollectReward(const IReward* reward) override;

    int LoadOrder() const override { return 10; }
    // Hands out a clone, so the caller owns its copy apart from the live record.
    std::unique_ptr<Data> GetSave() override { return m_Data->Clone(); }
    void Load(std::unique_ptr<Data> data) override;
    std::string_view DataTypeName() const override { return "CoreGameplay.Manager.ContinentTasks.ContinentTaskBoostersHandler"; }
    std::string RecordTypeName() const override { return ContinentTaskBoostersData().RecordTypeName(); }

    MasterFSM::OperationStatus PreInit() override;

    const ContinentTaskBoostersData& Record() const { return *m_Data; }

private:
    // Set by the constructor and by each Load, so it is used without null checks.
    std::unique_ptr<ContinentTaskBoostersData> m_Data;
};

HOLLIN_CLASS(ContinentTaskBoostersHandler, .MonoController()
                                               .Implements<MasterFSM::IControlEntity, IDataController, IContinentTaskBoostersHandler, IRewardCollector>()
                                               .Stage("GameScenePhase2", 5500));
