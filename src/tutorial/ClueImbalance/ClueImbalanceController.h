#pragma once
// A standing hint for the whole game: when the lift or the warehouse carries less than a
// third of what another part of the chain produces, and it can still be upgraded, a pointer
// shows over its upgrade button and its upgrade window says why. Shafts are only compared
// against, never flagged. Tested again whenever production changes; nothing of it is saved.
#include <map>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "production/IMinesState.h"
#include "production/IProductionControllersContainer.h"
#include "production/Interfaces/IClueImbalance.h"
#include "production/Interfaces/IManagerController.h"
#include "production/LocationKeys.h"
#include "tutorial/ClueImbalance/IClueImbalanceView.h"
#include "world/Locations/ICurrentLocation.h"

class IProductionController;

namespace Tutorial::ClueImbalance {

class ClueImbalanceController final : public engine::Component, public MasterFSM::IControlEntity, public IClueImbalance, public Hollin::Injectable {
public:
    static constexpr const char* m_EnableClueImbalance = "EnableClueImbalance";

    MasterFSM::OperationStatus Initing() override;
    MasterFSM::OperationStatus PostInit() override;

    // The flag of the last check; false, with an error, for a group never tested (the shafts).
    bool CheckStatus(ProductionGroup group) override;
    void CheckImbalance() override;
    bool IsEnabled() const { return m_IsEnableClueImbalance; }

private:
    void Init();
    void SetStatus(IProductionController* controller, bool status);

    std::vector<IProductionController*> m_Productivities;
    std::map<ProductionGroup, bool> m_MapStatus;
    bool m_IsEnableClueImbalance = false;
    std::vector<engine::Subscription> m_Subscriptions;
    Hollin::Inject<Common::ConfigsProviding::IConfigsProvider> m_ConfigsProvider{this};
    Hollin::Inject<ICurrentLocation> m_CurrentLocation{this};
    Hollin::Inject<IClueImbalanceView> m_ClueImbalanceView{this};
    Hollin::Inject<IManagerController> m_ManagerController{this};
    Hollin::Inject<IMinesState> m_MinesState{this};
    Hollin::Inject<IProductionControllersContainer> m_ProductionControllersContainer{this};
};

HOLLIN_CLASS(ClueImbalanceController, .MonoController().Implements<MasterFSM::IControlEntity, IClueImbalance>().Stage("GameScenePhase2", 7400));

}  // namespace Tutorial::ClueImbalance
