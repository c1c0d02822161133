/*
 * Adds up the passive boosts of the super managers at work, filtered by location, line or island.
 * The public getters pass a condition to Sum, which walks the controller's managers and takes each
 * holder's total for the kind. The island getter also multiplies by the effect registered for that
 * island, and answers with a factor where the others answer with a plain sum.
 */
#include "supermanagers/PassiveBoostController.h"

#include <optional>

#include "core/Hollin/Beans.h"
#include "production/Locations.h"
#include "supermanagers/SuperManagersController.h"

MasterFSM::OperationStatus PassiveBoostController::PreInit() {
    SetInstance(this);
    return MasterFSM::kDone;
}

const SuperManagersController* PassiveBoostController::Managers() const {
    // The fallback is looked up at each call and not stored, so no pointer to a scene's controller
    // is kept here.
    return m_Managers ? m_Managers : SuperManagersController::Instance();
}

template <typename Predicate>
float PassiveBoostController::Sum(PassiveBoostType type, Predicate&& counts) const {
    // Without a controller there are no boosts, and 0 leaves a sum unchanged. The condition is
    // tested last, so it runs only for owned managers in use.
    const SuperManagersController* managers = Managers();
    if (!managers) return 0;
    float sum = 0;
    for (const auto& manager : managers->AllSuperManagers()) {
        // Only owned managers on a line work; one the player gave up has left its line.
        if (!manager->IsBuy() || !manager->Data()->IsUse() || !counts(*manager)) continue;
        sum += manager->BoostsHolder().SumOfPassiveBoosts(type);
    }
    return sum;
}

bool PassiveBoostController::CheckLocation(const SuperManager& superManager, const LocationKey& location) {
    // A manager with no location set matches no location.
    const auto& placed = superManager.Data()->GetLocationKey();
    return placed && *placed == location;
}

bool PassiveBoostController::CheckIsland(const SuperManager& superManager, Island island) {
    const auto& placed = superManager.Data()->GetLocationKey();
    return placed && placed->island == island;
}

float PassiveBoostController::GetBoostAtLocation(PassiveBoostType type, const LocationKey& location) const {
    return Sum(type, [&](const SuperManager& manager) { return CheckLocation(manager, location); });
}

float PassiveBoostController::GetBoostAtLocation(PassiveBoostType type, const LineKey& line, const LocationKey& location) const {
    return Sum(type, [&](const SuperManager& manager) {
        return manager.ManagerConfig().m_ProductionGroup == line.group && manager.Data()->Line() == line && CheckLocation(manager, location);
    });
}

float PassiveBoostController::GetBoostAtIsland(PassiveBoostType type, Island island) const {
    const float sum = Sum(type, [&](const SuperManager& manager) { return CheckIsland(manager, island); });
    // Boosts of 0.2 and 0.3 with a running effect of 2 give (1 + 0.5) * 2 = 3. With no effect, or
    // one without values, the factor stays 1, so an island with no boosts yields 1.
    float factor = 1;
    if (auto it = m_MapIncreaseEffects.find(island); it != m_MapIncreaseEffects.end() && it->second && !it->second->Value().empty())
        factor = it->second->Value().front();
    return (1 + sum) * factor;
}

float PassiveBoostController::GetBoostIncrement(ProdParamType type, const LineKey& line) const {
    if (type != ProdParamType::MoveTime) return 0;
    if (line.group != ProductionGroup::Mine && line.group != ProductionGroup::Lift) return 0;
    const PassiveBoostType boost = line.group == ProductionGroup::Mine ? PassiveBoostType::SpeedMoveInShaft : PassiveBoostType::SpeedMoveInLift;
    // The income asks for this every second, mostly with no super manager at work: the current
    // location is looked up once a working manager is to be placed, not before.
    std::optional<LocationKey> current;
    return Sum(boost, [&](const SuperManager& manager) {
        if (!current) current = Locations::Current();
        return CheckLocation(manager, *current);
    });
}

void PassiveBoostController::ActivateIncreaseProductivityAtIsland(std::shared_ptr<const IActiveEffect> effect, Island island) {
    // A null effect leaves the registered one in place; only the deactivation removes it.
    if (!effect) return;
    m_MapIncreaseEffects[island] = std::move(effect);
}

// Erases by island, whichever effect is registered there; an island without one is left as it is.
void PassiveBoostController::DeactivateIncreaseProductivityAtIsland(Island island) { m_MapIncreaseEffects.erase(island); }
