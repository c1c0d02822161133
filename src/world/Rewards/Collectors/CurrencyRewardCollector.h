#pragma once
// Grants currency rewards through the receiver registered for their currency key.
#include <string>
#include <unordered_map>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/MasterFSM/MasterMachine.h"
#include "platform/engine/Component.h"
#include "world/Rewards/Collectors/RewardCollector.h"
#include "world/Rewards/CurrencyReward.h"
#include "world/Rewards/ICurrencyRewardReceiver.h"

class CurrencyRewardCollector final : public engine::Component,
                                      public RewardCollector<CurrencyReward>,
                                      public Hollin::Injectable,
                                      public MasterFSM::IControlEntity {
public:
    // Builds the receiver map: currency rewards can be collected from here on.
    MasterFSM::OperationStatus Initing() override;

protected:
    bool Collect(const CurrencyReward& reward) override;

private:
    // Every currency receiver known to the container.
    Hollin::InjectList<ICurrencyRewardReceiver> m_Receivers{this};
    std::unordered_map<std::string, ICurrencyRewardReceiver*> m_ReceiversMap;
};

HOLLIN_CLASS(CurrencyRewardCollector, .MonoController().Implements<IRewardCollector, MasterFSM::IControlEntity>().Stage("GameScenePhase2", 4850));
