#pragma once
// The task lines read off the mines, lift and warehouse controllers of the scene.
#include "continents/ITaskLines.h"

class ProductionTaskLines final : public ITaskLines {
public:
    int ShaftsCount() const override;
    bool ShaftActive(int shaft) const override;
    int ShaftLevel(int shaft) const override;
    int ShaftMaxLevel(int shaft) const override;
    int MaxShaftsCount() const override;
    int LiftLevel() const override;
    int LiftMaxLevel() const override;
    int TradeLevel() const override;
    int TradeMaxLevel() const override;
    engine::Event<int>& OnShaftAdded() override;
    engine::Event<int, int>& OnShaftUpgraded() override;
    engine::Event<int, int>& OnLiftUpgraded() override;
    engine::Event<int, int>& OnTradeUpgraded() override;

private:
    // Raised by nobody: what a listener subscribes to while a controller is missing.
    engine::Event<int> m_NoShaftAdded;
    engine::Event<int, int> m_NoUpgrade;
};
