/*
 * Turns analytics calls into log lines; opening a window is logged and then also handed to the
 * base class.
 */
#include "platform/services/Standins/AnalyticEventsStandin.h"

#include "platform/engine/Log.h"

namespace services {

void AnalyticEventsStandin::LogEvent(const std::string& name, const nlohmann::json& parameters, AnalyticType analyticType) {
    // The type is printed as its number, the parameters as JSON text.
    engine::Debug::Log("AnalyticEventsStandin >> event " + name + " " + parameters.dump() + " to " +
                       std::to_string(static_cast<int>(analyticType)));
}

void AnalyticEventsStandin::SendOpenWindow(const std::string& window) {
    engine::Debug::Log("Open Window : " + window);
    IAnalyticEvents::SendOpenWindow(window);
}

}  // namespace services
