#pragma once
// The hard-currency price of opening the next shaft: it grows by a power of ten per shaft,
// shrinks as the location's income grows and stays within the shaft's bounds.
#include <memory>

#include "core/BigIntegerWrapper.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "platform/engine/Component.h"
#include "production/IProductionIncome.h"
#include "production/ShaftHardPrice/ShaftHardPriceConfig.h"

namespace CoreGameplay::ShaftHardPrice {

class ShaftHardPriceController final : public engine::Component, public MasterFSM::IControlEntity, public Hollin::Injectable {
public:
    // What a shaft costs while no price table is loaded: more than any wallet holds, so a
    // broken table never opens shafts for free.
    static constexpr long m_PriceWithoutConfig = 1000000000L;

    // The price of opening shaft `shaftNumber` (the count of shafts before the purchase).
    Utility::Datas::BigIntegerWrapper GetCost(int shaftNumber) const;

    void SetConfig(std::shared_ptr<const ShaftHardPriceConfig> config) { m_ShaftHardPriceConfig = std::move(config); }
    const std::shared_ptr<const ShaftHardPriceConfig>& Config() const { return m_ShaftHardPriceConfig; }
    // The production master registers itself here; without it the income counts as zero and
    // the raw price is not divided.
    void SetIncomeSource(const IProductionIncome* income) { m_Income = income; }
    const IProductionIncome* IncomeSource() const { return m_Income; }

    MasterFSM::OperationStatus Initing() override;

private:
    std::shared_ptr<const ShaftHardPriceConfig> m_ShaftHardPriceConfig;
    Utility::Datas::BigIntegerWrapper m_Zero;
    Hollin::Inject<Common::ConfigsProviding::IConfigsProvider> m_ConfigsProvider{this};
    const IProductionIncome* m_Income = nullptr;
};

HOLLIN_CLASS(ShaftHardPriceController, .MonoController().Implements<MasterFSM::IControlEntity>().Stage("GameScenePhase2", 3099));

}  // namespace CoreGameplay::ShaftHardPrice
