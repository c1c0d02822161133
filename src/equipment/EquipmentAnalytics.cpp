/*
 * Reports fragment, token and briefcase events to the analytics service through one shared helper.
 */
#include "equipment/EquipmentAnalytics.h"

#include "core/Hollin/Beans.h"
#include "platform/services/IAnalyticEvents.h"

namespace {
// The service is looked up anew for each event, so callers need no set-up; without a service the
// event is dropped silently. The parameter names are part of what is sent, so renaming a key
// changes the reported data.
void SendEquipmentEvent(const std::string& name, const nlohmann::json& parameters) {
    if (auto* analytics = Hollin::Beans::Find<services::IAnalyticEvents>()) analytics->LogEvent(name, parameters, services::AnalyticType::ProductAnalytics);
}
}  // namespace

void EquipmentAnalytics::SendGetFragments(int id, int count, const std::string& source) {
    SendEquipmentEvent("GetFragment", {{"Amount", count}, {"Source", source}, {"SuperId", id}});
}

void EquipmentAnalytics::SendGetToken(const std::string& key, int count, const std::string& source) {
    SendEquipmentEvent("GetToken", {{"Amount", count}, {"Source", source}, {"Rary", key}});
}

void EquipmentAnalytics::SendOpenBriefcase(int count, const std::string& id) { SendEquipmentEvent("OpenDiplomat", {{"Try", count}, {"Source", id}}); }
