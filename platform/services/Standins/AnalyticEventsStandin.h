#pragma once
// Stands in for the analytics facade and its reporters until the player services bring the
// real ones: every event goes to the log, nothing leaves the device.
#include <string>

#include "platform/services/IAnalyticEvents.h"

namespace services {

class AnalyticEventsStandin final : public IAnalyticEvents {
public:
    void LogEvent(const std::string& name, const nlohmann::json& parameters, AnalyticType analyticType) override;
    void SendOpenWindow(const std::string& window) override;
};

}  // namespace services
