/*
 * Ends a step on the level of one production line, read at the start if asked and again after each
 * upgrade in the line's group.
 */
#include "tutorial/Listeners/UpgradeLineListener.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/Log.h"
#include "production/IProductionController.h"
#include "production/IProductionControllersContainer.h"
#include <fmt/format.h>

namespace Common::Tutorial {

void UpgradeLineListener::Init() {
    auto* container = Hollin::Beans::Find<IProductionControllersContainer>();
    m_Controller = container ? container->GetProductionController(m_TargetLineKey.group) : nullptr;
    if (!m_Controller) {
        engine::Debug::LogError(fmt::format("UpgradeLineListener >>> no production controller of the group {}", static_cast<int>(m_TargetLineKey.group)));
        return;
    }
    if (m_CheckOnStart && Check()) return;
    // The event's arguments are ignored and the target line's level is read anew, so an upgrade
    // elsewhere in the group fires only if the condition holds for the target line.
    Watch(m_Controller->OnUpgraded().Subscribe([this](int, int) { Check(); }));
}

// With a target of 10, level 9 waits and level 10 fires; with m_IsNotTargetLevel level 0 is
// already enough.
bool UpgradeLineListener::Check() {
    const int level = m_Controller ? m_Controller->GetLevelAtLine(m_TargetLineKey.id) : -1;
    // A line the controller does not have never counts.
    if (level < 0 || !(level >= m_TargetLevel || m_IsNotTargetLevel)) return false;
    Fire();
    return true;
}

}  // namespace Common::Tutorial
