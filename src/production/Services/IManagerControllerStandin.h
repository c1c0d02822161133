#pragma once
// Stands in for the manager controller until managers land: no line has a manager, so every
// worker stops after its cycle until the player taps the line.
#include "core/Hollin/ClassInfo.h"
#include "production/Services/IManagerController.h"

class IManagerControllerStandin final : public IManagerController {
public:
    bool HasPlacedManager(const LineKey&) const override { return false; }
    bool HasPlacedManager(const LocationKey&, const LineKey&) const override { return false; }
    engine::Event<LineKey, const ProductionEffect*>& OnEffectActivated() override { return m_Activated; }
    engine::Event<LineKey, const ProductionEffect*, std::string>& OnEffectEnded() override { return m_Ended; }
    engine::Event<LineKey, bool>& OnManagerPlaced() override { return m_Placed; }
    void RemoveAllEffects() override {}
    void ResetPrestige(const LocationKey&) override {}

private:
    engine::Event<LineKey, const ProductionEffect*> m_Activated;
    engine::Event<LineKey, const ProductionEffect*, std::string> m_Ended;
    engine::Event<LineKey, bool> m_Placed;
};

HOLLIN_CLASS(IManagerControllerStandin, .Controller().Implements<IManagerController>());
