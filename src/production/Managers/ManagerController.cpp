#include "production/Managers/ManagerController.h"

std::string ManagerController::GetName(int id) {
    if (ManagerController* controller = Instance())
        if (const ManagerBigConfig* config = controller->Config()) return config->GetName(id);
    auto config = ManagerBigConfig::Default();
    return config ? config->GetName(id) : std::string();
}

const ManagerBigConfig* ManagerController::Config() const {
    if (!m_Config) const_cast<ManagerController*>(this)->m_Config = ManagerBigConfig::Default();
    return m_Config.get();
}

std::shared_ptr<EffectConfig> ManagerController::GetEffectConfig(const IManagerData&) { return nullptr; }
