#pragma once
// What the effect kinds that act on the game read and change of it: the location on screen,
// its shafts, lift and warehouse, money and the island boost. One interface, so the kinds
// stay free of the many controllers behind it; GameEffectWorld is the game's.
#include <memory>
#include <vector>

#include "core/BigIntegerWrapper.h"
#include "core/Timer/DateTime.h"
#include "platform/engine/Event.h"
#include "production/LocationKeys.h"
#include "production/Managers/IActiveEffect.h"

class IProductContainer;
namespace engine {
class GameObject;
}
namespace ui {
class ParticleSystem;
}
class Worker;

// A shaft's nominal rhythm: how often its miners come back and what each brings.
struct ShaftCycle {
    int workers = 0;
    float period = 0;
    Utility::Datas::BigIntegerWrapper cargo;
};

class IEffectWorld {
public:
    using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;

    virtual ~IEffectWorld() = default;
    virtual LocationKey CurrentLocation() const = 0;

    // ---- shafts of the current location ----
    virtual bool HasShaft(const LineKey& line) const = 0;
    virtual std::vector<Worker*> ShaftWorkers(const LineKey& line) const = 0;
    // Raised when miners are added or removed; null without the shaft.
    virtual engine::Event<>* ShaftWorkerCountChanged(const LineKey& line) = 0;
    // Every miner recomputes its full load (cargo bonuses changed).
    virtual void UpdateShaftMaxCargo(const LineKey& line) = 0;
    // One work and two walks per cycle, per second.
    virtual BigIntegerWrapper ShaftProductionPerSecond(const LineKey& line) const = 0;
    virtual ShaftCycle GetShaftCycle(const LineKey& line) const = 0;
    virtual int CountOpenShafts(const LocationKey& location) const = 0;

    // ---- lift and warehouse of the current location ----
    virtual Worker* LiftWorker() const = 0;
    virtual IProductContainer* LiftStorage() const = 0;
    // A full load of the first warehouse worker.
    virtual BigIntegerWrapper TradeFullLoad() const = 0;

    // ---- money ----
    // Sold at once: × the location's active income bonus, to its island's soft currency.
    virtual void Sell(const BigIntegerWrapper& amount, const LocationKey& location) = 0;
    // Straight to the island's soft currency, the coin floating over the warehouse.
    virtual void PayAtWarehouse(const BigIntegerWrapper& amount, Island island) = 0;
    virtual BigIntegerWrapper LocationIncomeForTime(const LocationKey& location, const DateTime& start, float seconds) const = 0;
    // A soft-currency reward of the location's island.
    virtual void GrantSoft(const BigIntegerWrapper& amount, const LocationKey& location) = 0;

    // ---- others ----
    virtual void ActivateIslandProductivity(std::shared_ptr<const IActiveEffect> effect, Island island) = 0;
    virtual void DeactivateIslandProductivity(Island island) = 0;
    // False when the game has no rob party to start.
    virtual bool StartRobParty() = 0;
    // The figure of the manager seated on `line` of the current location; null for an empty seat.
    virtual engine::GameObject* ManagerFigure(const LineKey& line) const = 0;
    // The warehouse's resource box, where the scientist's shots land; null without a warehouse.
    virtual ui::ParticleSystem* WarehouseResourceBox() const = 0;
};

// Started by the rob-party effect; the events library offers it once it has the mini-game.
class IRobPartyStarter {
public:
    virtual ~IRobPartyStarter() = default;
    virtual void StartRobParty() = 0;
};
