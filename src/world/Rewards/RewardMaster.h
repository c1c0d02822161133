#pragma once
// Grants rewards of the older path: each reward kind goes to the one controller that handles it.
#include <unordered_map>
#include <vector>

#include "core/MasterFSM/MasterMachine.h"
#include "platform/engine/Component.h"
#include "world/Rewards/IExtendedRewardController.h"
#include "world/Rewards/IRewardController.h"

class RewardMaster final : public engine::Component, public MasterFSM::IControlEntity {
public:
    // Every reward controller known to the container, in its order.
    void SetRewardControllers(std::vector<IRewardController*> controllers);

    // A kind without a handler is refused with an error.
    void AddReward(const RewardRef& reward, int amount, bool needRefrash);
    IRewardController* GetHandler(::RewardType type) const;

    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;
    MasterFSM::OperationStatus PostInit() override;

private:
    void Add(::RewardType type, IRewardController* controller);

    std::unordered_map<::RewardType, IRewardController*> dict;
    std::vector<IRewardController*> m_RewardControllers;
    bool m_HasRewardControllers = false;
};

MASTER_STAGES(RewardMaster, MasterFSM::Stage("GameScenePhase2", 600));
