#include "production/WorkerDataCalculator.h"

WorkerDataCalculator::WorkerDataCalculator() : WorkerDataCalculator(nullptr) { m_UseRegistered = true; }

WorkerDataCalculator::WorkerDataCalculator(const IResearchBoosts* research)
    : m_UseRegistered(false),
      m_Research(research),
      m_MapBoosts{{ProdParamType::MoveTime, TypeBoostInteract::MoveSpeed},
                  {ProdParamType::RssPerSec, TypeBoostInteract::WorkSpeed},
                  {ProdParamType::CargoAmount, TypeBoostInteract::LoadCapacity}} {}

const IResearchBoosts* WorkerDataCalculator::Research() const { return m_UseRegistered ? Hollin::Beans::Find<IResearchBoosts>() : m_Research; }

float WorkerDataCalculator::GetBoost(ProductionGroup group, ProdParamType type) const {
    auto it = m_MapBoosts.find(type);
    if (it == m_MapBoosts.end()) return m_DefaultBoost;
    const IResearchBoosts* research = Research();
    float value = (research ? research->GetBoostInteract(it->second, group) : 0.0f) + 1.0f;
    // A negative factor would turn times and amounts negative.
    return value < 0 ? m_DefaultBoost : value;
}
