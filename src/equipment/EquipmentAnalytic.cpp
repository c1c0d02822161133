/*
 * Reports equipment events to the analytics service and computes two figures from the player's
 * equipment record. The events go through one helper, which looks the service up at the time of
 * sending and drops the event when there is none. The figures are read afresh from the shared
 * parameters at each call and are 0 while no record is attached.
 */
#include "equipment/EquipmentAnalytic.h"

#include "core/Hollin/Beans.h"
#include "equipment/Items/EquipmentSuperManagersConstants.h"
#include "equipment/ParametersEquipment.h"
#include "platform/services/IAnalyticEvents.h"

namespace {
void Send(const std::string& name, const nlohmann::json& parameters) {
    if (auto* analytics = Hollin::Beans::Find<services::IAnalyticEvents>())
        analytics->LogEvent(name, parameters, services::AnalyticType::ProductAnalytics);
}
}  // namespace

void EquipmentAnalytic::SendReagentsAdd(const std::string& type, const std::string& rarity, int amount) const {
    Send(EquipmentSuperManagersConstants::EventReagentsAdd, {{"type", type}, {"rarity", rarity}, {"amount", amount}});
}

void EquipmentAnalytic::SendItem(const std::string& event, const std::string& item) const { Send(event, {{"item", item}}); }

void EquipmentAnalytic::SendAssignment(const std::string& item, const std::string& superManager) const {
    Send(EquipmentSuperManagersConstants::EventItemAssignment, {{"item", item}, {"supermanager", superManager}});
}

int EquipmentAnalytic::GetItemCraftUpgrade() const { return m_Parameters->Data ? m_Parameters->Data->Data().GetCountCraftUpgrade() : 0; }

int EquipmentAnalytic::GetCountReagentsToType(const std::string& rarity) const {
    if (!m_Parameters->Data) return 0;
    int sum = 0;
    for (const ResourceData& held : m_Parameters->Data->Data().m_ResourcesData) {
        auto it = m_Parameters->MapConfigResources.find(held.m_NameResource);
        // Counts are summed over the different reagents of the rarity: 3 of one and 4 of another
        // give 7. The comparison is exact, including letter case.
        if (it != m_Parameters->MapConfigResources.end() && it->second->Rarity == rarity) sum += held.m_Count;
    }
    return sum;
}
