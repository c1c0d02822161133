#pragma once
// Shows currency rewards through the view receiver registered for their currency key.
#include <string>
#include <unordered_map>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/MasterFSM/MasterMachine.h"
#include "platform/engine/Component.h"
#include "world/Rewards/CurrencyReward.h"
#include "world/Rewards/Views/ICurrencyViewReceiver.h"
#include "world/Rewards/Views/RewardViewConfigurator.h"

class CurrencyRewardViewConfigurator final : public engine::Component,
                                             public RewardViewConfigurator<CurrencyReward>,
                                             public Hollin::Injectable,
                                             public MasterFSM::IControlEntity {
public:
    // Builds the receiver map.
    MasterFSM::OperationStatus Initing() override;

protected:
    // The empty view (with an error) before the map is built or for a key without a receiver.
    RewardView View(const CurrencyReward& reward) override;

private:
    Hollin::InjectList<ICurrencyViewReceiver> m_Receivers{this};
    std::unordered_map<std::string, ICurrencyViewReceiver*> m_ReceiversMap;
    bool m_Built = false;
};

HOLLIN_CLASS(CurrencyRewardViewConfigurator, .MonoController().Implements<IRewardViewConfigurator, MasterFSM::IControlEntity>().Stage("GameScenePhase2", 3800));
