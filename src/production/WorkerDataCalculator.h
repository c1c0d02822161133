#pragma once
// Turns the research lab's boosts into worker multipliers: 1 plus the research value of the
// matching kind, never below 1; 1 for every parameter research does not touch.
#include <map>

#include "production/IResearchBoosts.h"
#include "core/Hollin/Beans.h"
#include "production/IWorkerDataCalculator.h"

class WorkerDataCalculator final : public IWorkerDataCalculator {
public:
    static constexpr float m_DefaultBoost = 1.0f;

    // Reads the research controller registered at the time of each call.
    WorkerDataCalculator();
    // Reads the given research controller (null: no research).
    explicit WorkerDataCalculator(const IResearchBoosts* research);
    // Reads the research controller registered now, from then on: for a count over many lines
    // in one go, which need not look it up again for each parameter of each line.
    static WorkerDataCalculator RegisteredNow();

    float GetBoost(ProductionGroup group, ProdParamType type) const override;

private:
    const IResearchBoosts* Research() const;

    bool m_UseRegistered = true;
    const IResearchBoosts* m_Research = nullptr;
};
