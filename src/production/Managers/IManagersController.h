#pragma once
// The manager operations that the cards of the managers window call. "Hire" here means
// putting a manager of the roster on a line; buying a new one is another operation.
#include <memory>

#include "production/LocationKeys.h"

class IManagerData;
class ManagerViewSettings;

class IManagersController {
public:
    virtual ~IManagersController() = default;
    // The card of one manager; null for none.
    virtual std::shared_ptr<ManagerViewSettings> ConfigureViewSettings(const std::shared_ptr<IManagerData>& manager) = 0;
    // Starts the manager's ability when it is ready.
    virtual void ActivateManager(const std::shared_ptr<IManagerData>& manager, const LineKey& line) = 0;
    // Places the manager on the line, taking off the one standing there.
    virtual void HireManager(const std::shared_ptr<IManagerData>& manager, const LineKey& line) = 0;
    // Takes the manager off its line.
    virtual void DiscardManager(const std::shared_ptr<IManagerData>& manager, const LineKey& line) = 0;
    // Regular managers can't be sold: nothing happens.
    virtual void SellManager(const std::shared_ptr<IManagerData>& manager, const LineKey& line) = 0;
};
