#pragma once
// Sorts the player into a spender cohort by the list prices of everything bought in the
// store: the running total is kept in the record and grows with every purchase given.
#include <memory>
#include <string_view>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "shop/Cohort/CohortConfig.h"
#include "shop/Cohort/CohortData.h"
#include "shop/IAppConfig.h"
#include "shop/IPurchaseNotifier.h"

class IPurchaseNotifier;

namespace Сohort {

class CohortController final : public engine::Component, public MasterFSM::IControlEntity, public IDataController, public Hollin::Injectable {
public:
    int LoadOrder() const override { return 0; }
    std::unique_ptr<::Data> GetSave() override { return m_Data.Clone(); }
    void Load(std::unique_ptr<::Data> data) override;
    std::string_view DataTypeName() const override { return "Сohort.CohortController"; }
    std::string RecordTypeName() const override { return CohortData().RecordTypeName(); }

    MasterFSM::OperationStatus Initing() override;

    // In place of what the scene holds (tests).
    void SetNotifier(IPurchaseNotifier* notifier) { m_Notifier = notifier; }
    void SetConfig(std::shared_ptr<CohortConfig> config) { m_Config = std::move(config); }

    // The first row whose upper bound holds the total, or that has none; 0 when no row does
    // (and without a table).
    int GetCohort() const;
    const CohortData& Data() const { return m_Data; }

private:
    void ListenPurchase(const IAppConfig& product) { m_Data.Increase(product.CostInUSD()); }

    CohortData m_Data;
    std::shared_ptr<CohortConfig> m_Config;
    IPurchaseNotifier* m_Notifier = nullptr;
    engine::Subscription m_Purchased;
    Hollin::Inject<IPurchaseNotifier> m_PurchaseNotifier{this};
    Hollin::Inject<Common::ConfigsProviding::IConfigsProvider> m_ConfigsProvider{this};
};

HOLLIN_CLASS(CohortController, .MonoController().Implements<MasterFSM::IControlEntity, IDataController>().Stage("GameSceneEndPhase", 5500));

}  // namespace Сohort
