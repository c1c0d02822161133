/*
 * Builds a lookup from production group to controller out of the injected list, then answers
 * queries from that map alone, so Init has to run before the first lookup.
 */
#include "production/ProductionControllersContainer.h"

#include <fmt/format.h>

#include "core/DebugExtension.h"
#include "platform/engine/TypeName.h"

void ProductionControllersContainer::Init() {
    m_ControllersMap.clear();
    for (IProductionController* controller : m_ProductionControllers.Items()) {
        ProductionGroup group = controller->Group();
        // The first controller in list order keeps the group: with two for Lift, the second is
        // logged and skipped, and lookups go on returning the first.
        if (m_ControllersMap.contains(group)) {
            DebugExtension::LogError(*this, "map is already contains controller" +
                                                fmt::format(" for production group {0} duplicate: [{1}]", ToString(group),
                                                            engine::ShortTypeNameOf(*controller)));
            continue;
        }
        m_ControllersMap.emplace(group, controller);
    }
}

IProductionController* ProductionControllersContainer::GetProductionController(ProductionGroup group) {
    if (auto it = m_ControllersMap.find(group); it != m_ControllersMap.end()) return it->second;
    // An absent group is logged at each call, so repeated callers do better to keep the null.
    DebugExtension::LogError(*this, "map doesn't contains controller with " + fmt::format("group [{0}]]", ToString(group)));
    return nullptr;
}
