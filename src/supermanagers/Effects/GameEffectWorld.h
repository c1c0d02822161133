#pragma once
// The game's side of the effect kinds: every call asks the container for the controller that
// answers it now, so a missing one (a scene without a warehouse) is a neutral answer.
#include "core/Hollin/ClassInfo.h"
#include "supermanagers/Effects/IEffectWorld.h"

class MineLine;

class GameEffectWorld final : public IEffectWorld {
public:
    LocationKey CurrentLocation() const override;
    bool HasShaft(const LineKey& line) const override { return FindShaft(line) != nullptr; }
    std::vector<Worker*> ShaftWorkers(const LineKey& line) const override;
    engine::Event<>* ShaftWorkerCountChanged(const LineKey& line) override;
    void UpdateShaftMaxCargo(const LineKey& line) override;
    BigIntegerWrapper ShaftProductionPerSecond(const LineKey& line) const override;
    ShaftCycle GetShaftCycle(const LineKey& line) const override;
    int CountOpenShafts(const LocationKey& location) const override;
    Worker* LiftWorker() const override;
    IProductContainer* LiftStorage() const override;
    BigIntegerWrapper TradeFullLoad() const override;
    void Sell(const BigIntegerWrapper& amount, const LocationKey& location) override;
    void PayAtWarehouse(const BigIntegerWrapper& amount, Island island) override;
    BigIntegerWrapper LocationIncomeForTime(const LocationKey& location, const DateTime& start, float seconds) const override;
    void GrantSoft(const BigIntegerWrapper& amount, const LocationKey& location) override;
    void ActivateIslandProductivity(std::shared_ptr<const IActiveEffect> effect, Island island) override;
    void DeactivateIslandProductivity(Island island) override;
    bool StartRobParty() override;
    engine::GameObject* ManagerFigure(const LineKey& line) const override;
    ui::ParticleSystem* WarehouseResourceBox() const override;

private:
    MineLine* FindShaft(const LineKey& line) const;
};

HOLLIN_CLASS(GameEffectWorld, .Controller().Implements<IEffectWorld>());
