/*
 * Serves the effect kinds' view of the game by routing it to controllers injected one by one, so
 * an effect depends on the interface alone. The shaft lookup is shared through one private helper,
 * whose null result means the line has no shaft. The object itself stores only the injected
 * handles, with no copy of amounts, shafts or workers.
 */
#pragma once
// The game's side of the effect kinds: every call goes to the game scene's controller that
// answers it, and a missing one (a scene without a warehouse) is a neutral answer.
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/InjectOptional.h"
#include "production/ILocationIncomeForTime.h"
#include "production/ILocationsState.h"
#include "production/IMinesState.h"
#include "production/Interfaces/ISoftCurrencyController.h"
#include "production/Trade/ITradeController.h"
#include "supermanagers/Effects/IEffectWorld.h"
#include "supermanagers/PassiveBoostController.h"
#include "world/Rewards/IRewardCollectorsContainer.h"

class MineLine;

class GameEffectWorld final : public IEffectWorld, public Hollin::Injectable {
public:
    LocationKey CurrentLocation() const override;
    // Searches afresh on each call, and no field keeps the found shaft, so an earlier true is no
    // promise for a later call.
    bool HasShaft(const LineKey& line) const override { return FindShaft(line) != nullptr; }
    std::vector<Worker*> ShaftWorkers(const LineKey& line) const override;
    // Hands out a pointer to the event, so test it for null before subscribing.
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
    // The pointer is not owned and may be null. It is mutable although the method is const, so
    // queries and changes can share the lookup.
    MineLine* FindShaft(const LineKey& line) const;

    // These handles are optional: test each one before use, as a scene may leave it empty.
    Hollin::InjectOptional<ILocationsState> m_Locations{this};
    Hollin::InjectOptional<IMinesState> m_Mines{this};
    Hollin::InjectOptional<ITradeController> m_Trade{this};
    Hollin::InjectOptional<ISoftCurrencyController> m_Soft{this};
    Hollin::InjectOptional<ILocationIncomeForTime> m_Income{this};
    Hollin::InjectOptional<IRewardCollectorsContainer> m_Collectors{this};
    Hollin::InjectOptional<PassiveBoostController> m_Passive{this};
    Hollin::InjectOptional<IRobPartyStarter> m_Party{this};
};

HOLLIN_CLASS(GameEffectWorld, .Controller().Implements<IEffectWorld>());
