#pragma once
// What every line the upgrade window drives keeps alike, a shaft as the lift and the
// warehouse: its key, its parameter unit and the two events the window listens to.
#include <memory>

#include "platform/engine/Event.h"
#include "production/IUpgradable.h"
#include "production/LocationKeys.h"
#include "production/ProductionParamsUnit.h"

class UpgradableLine : public IUpgradable {
public:
    engine::Event<int>& OnMaxLevelsToUpgradeChanged() override { return m_OnMaxLevelsToUpgradeChanged; }
    engine::Event<>& OnUpgradePriceChanged() override { return m_OnUpgradePriceChanged; }
    ProductionParamsUnit* ParametresUnit() const override { return m_ParametresUnit.get(); }
    const std::shared_ptr<ProductionParamsUnit>& SharedParametresUnit() const { return m_ParametresUnit; }
    ::LineKey LineKey() const override { return m_LineKey; }

protected:
    explicit UpgradableLine(::LineKey key) : m_LineKey(key) {}

    std::shared_ptr<ProductionParamsUnit> m_ParametresUnit;
    ::LineKey m_LineKey;
    engine::Event<int> m_OnMaxLevelsToUpgradeChanged;
    engine::Event<> m_OnUpgradePriceChanged;
};
