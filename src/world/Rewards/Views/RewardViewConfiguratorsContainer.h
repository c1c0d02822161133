#pragma once
// Shows a reward through the view configurator registered for its exact class.
#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/MasterFSM/MasterMachine.h"
#include "world/Rewards/Views/IRewardViewConfigurator.h"

class RewardViewConfiguratorsContainer final : public SoloController<RewardViewConfiguratorsContainer>,
                                               public Hollin::Injectable,
                                               public MasterFSM::IControlEntity {
public:
    // No view (with an error) for a missing reward or a class without a configurator.
    std::optional<RewardView> Configure(const IReward* reward);
    std::optional<RewardView> Configure(const IReward& reward) { return Configure(&reward); }
    // One entry per reward, in order; an entry without a view where a reward has none.
    std::optional<std::vector<std::optional<RewardView>>> Configure(const std::vector<std::shared_ptr<IReward>>* rewards);

    // Builds the map; a reward shown before this stage gets it built on first use.
    void Init();
    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;

private:
    void Preload() { SetInstance(this); }

    // Every view configurator known to the container.
    Hollin::InjectList<IRewardViewConfigurator> m_RewardsViewConfigurator{this};
    std::unordered_map<std::type_index, IRewardViewConfigurator*> m_ConfiguratorsMap;
    bool m_Built = false;
};

HOLLIN_CLASS(RewardViewConfiguratorsContainer, .MonoController().Implements<MasterFSM::IControlEntity>().Stage("GameScenePhase2", 3900));
