#pragma once
// The controller of one kind of production line: the mines, the lift or the warehouse.
#include <vector>

#include "core/BigIntegerWrapper.h"
#include "platform/engine/Event.h"
#include "production/EffectAtLine.h"
#include "production/LocationKeys.h"

class Worker;
class LineUpgradeButton;
namespace Utility::UIElements {
class CustomEventTrigger;
}

class IProductionController {
public:
    virtual ~IProductionController() = default;
    // (line id, new level)
    virtual engine::Event<int, int>& OnUpgraded() = 0;
    virtual ProductionGroup Group() const = 0;
    // The line's first worker.
    virtual Worker* GetWorker(int lineId) = 0;
    // Base productivity per second of the group at a location.
    virtual Utility::Datas::BigIntegerWrapper GetProductivity(const LocationKey& location) = 0;
    // The same in tenths, the fraction of a line's rate kept to its tenth (the income counter's
    // precision; the whole-number rate drops up to one a second).
    virtual Utility::Datas::BigIntegerWrapper GetProductivityTenths(const LocationKey& location) {
        return GetProductivity(location) * Utility::Datas::BigIntegerWrapper(10);
    }
    virtual LineUpgradeButton* GetUpgradeButton(int lineId) = 0;
    // The tap area that starts the line's workers.
    virtual Utility::UIElements::CustomEventTrigger* GetProductionTrigger(int lineId) = 0;
    // -1 for an invalid line id.
    virtual int GetLevelAtLine(int lineId) = 0;
    virtual int GetMaxLevel(int lineId) = 0;
    // The amount in the line's container.
    virtual Utility::Datas::BigIntegerWrapper GetValueAtLine(int lineId) = 0;
    virtual std::vector<EffectAtLine> GetAllEffects() = 0;
};
