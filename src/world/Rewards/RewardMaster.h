#pragma once
// Grants rewards of the older path: each reward kind goes to the one controller that handles it.
#include <unordered_map>

#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/MasterFSM/MasterMachine.h"
#include "world/Rewards/IExtendedRewardController.h"
#include "world/Rewards/IRewardController.h"

class RewardMaster final : public SoloController<RewardMaster>, public Hollin::Injectable, public MasterFSM::IControlEntity {
public:
    // A kind without a handler is refused with an error.
    void AddReward(const RewardRef& reward, int amount, bool needRefrash);
    IRewardController* GetHandler(::RewardType type) const;

    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;

private:
    void Preload() { SetInstance(this); }
    void Add(::RewardType type, IRewardController* controller);

    std::unordered_map<::RewardType, IRewardController*> dict;
    // Every reward controller known to the container, in its order.
    Hollin::InjectList<IRewardController> m_RewardControllers{this};
};

HOLLIN_CLASS(RewardMaster, .MonoController().Implements<MasterFSM::IControlEntity>().Stage("GameScenePhase2", 600));
