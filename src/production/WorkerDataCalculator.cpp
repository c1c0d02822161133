/*
 * Maps a production parameter to a research kind and turns that kind's value into a multiplier.
 * The research source is either looked up on each call or fixed at construction.
 */
#include "production/WorkerDataCalculator.h"

#include <optional>

// The other constructor clears the flag, so it is set again in the body.
WorkerDataCalculator::WorkerDataCalculator() : WorkerDataCalculator(nullptr) { m_UseRegistered = true; }

WorkerDataCalculator::WorkerDataCalculator(const IResearchBoosts* research) : m_UseRegistered(false), m_Research(research) {}

// The temporary does the one lookup. The result keeps a bare pointer, so it must not outlive that
// controller.
WorkerDataCalculator WorkerDataCalculator::RegisteredNow() { return WorkerDataCalculator(WorkerDataCalculator().Research()); }

namespace {
// The research kind read for each parameter; none for the others.
std::optional<TypeBoostInteract> BoostOf(ProdParamType type) {
    switch (type) {
        case ProdParamType::MoveTime: return TypeBoostInteract::MoveSpeed;
        case ProdParamType::RssPerSec: return TypeBoostInteract::WorkSpeed;
        case ProdParamType::CargoAmount: return TypeBoostInteract::LoadCapacity;
        default: return std::nullopt;
    }
}
}  // namespace

const IResearchBoosts* WorkerDataCalculator::Research() const { return m_UseRegistered ? Hollin::Beans::Find<IResearchBoosts>() : m_Research; }

float WorkerDataCalculator::GetBoost(ProductionGroup group, ProdParamType type) const {
    const std::optional<TypeBoostInteract> kind = BoostOf(type);
    if (!kind) return m_DefaultBoost;
    const IResearchBoosts* research = Research();
    // A research value of 0.25 gives 1.25; without a controller the result is 1.
    float value = (research ? research->GetBoostInteract(*kind, group) : 0.0f) + 1.0f;
    // A negative factor would turn times and amounts negative.
    return value < 0 ? m_DefaultBoost : value;
}
