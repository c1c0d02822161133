#pragma once
// Grants a reward through the collector registered for its exact class (a subclass does not
// reach its base class's collector). Collectors of features that are not in the game give
// their rewards no collector: such a reward is refused with an error and not reported granted.
#include <typeindex>
#include <unordered_map>

#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/MasterFSM/MasterMachine.h"
#include "production/Managers/ISoftCurrencyRewards.h"
#include "world/Rewards/IRewardCollector.h"
#include "world/Rewards/IRewardCollectorsContainer.h"

class RewardCollectorsContainer final : public SoloController<RewardCollectorsContainer>,
                                        public Hollin::Injectable,
                                        public MasterFSM::IControlEntity,
                                        public IRewardCollectorsContainer,
                                        public ISoftCurrencyRewards {
public:
    bool CollectReward(const IReward* reward) override;
    bool CollectReward(const IReward& reward) { return CollectReward(&reward); }
    // Production's timed payouts (instant cash) as a soft-currency reward of the location's island.
    void GrantSoftCurrency(const Utility::Datas::BigIntegerWrapper& value, const LocationKey& location, const std::string& shortText) override;
    // Builds the map; features that collect before this stage get it built on first use.
    void Init();

    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;

private:
    void Preload() { SetInstance(this); }

    // Every collector known to the container.
    Hollin::InjectList<IRewardCollector> m_RewardCollectors{this};
    std::unordered_map<std::type_index, IRewardCollector*> m_CollectorsMap;
    bool m_Built = false;
};

HOLLIN_CLASS(RewardCollectorsContainer, .MonoController().Implements<MasterFSM::IControlEntity, IRewardCollectorsContainer, ISoftCurrencyRewards>().Stage("GameScenePhase2", 5800));
