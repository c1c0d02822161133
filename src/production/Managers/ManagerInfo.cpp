/*
 * Turns a manager kind's stored ability into a timed effect, asking the calculator how long it
 * runs for this manager on this line.
 */
#include "production/Managers/ManagerInfo.h"

#include "production/Managers/IManagerDataCalculator.h"

std::unique_ptr<ProductionEffectTemp> ManagerInfo::GetEffect(const IManagerDataCalculator& calculator, const LineKey& line) const {
    return std::make_unique<ProductionEffectTemp>(EffectSource::Manager, EffectType, Influence, static_cast<double>(param.effect),
                                                  RefTimer(calculator.GetActiveTime(*this, line)));
}
