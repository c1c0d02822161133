#pragma once
// Stands in for the analytics facade until player services land: every event goes to the log.
#include "core/DebugExtension.h"
#include "core/Hollin/ClassInfo.h"
#include "production/Services/IAnalyticEvents.h"

class IAnalyticEventsStandin final : public IAnalyticEvents {
public:
    void LogEvent(const std::string& name, const nlohmann::json& parameters, int analyticType) override {
        DebugExtension::Log(*this, "event " + name + " " + parameters.dump() + " to " + std::to_string(analyticType));
    }
};

HOLLIN_CLASS(IAnalyticEventsStandin, .Controller().Implements<IAnalyticEvents>());
