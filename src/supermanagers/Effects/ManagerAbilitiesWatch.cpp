#include "supermanagers/Effects/ManagerAbilitiesWatch.h"

#include "production/Managers/ManagerController.h"

void ManagerAbilitiesWatch::Watch(ManagerController* managers, std::function<void()> onChange) {
    if (!managers) return;
    // The old watch goes first, so a handler never hears one change twice.
    m_Started = {};
    m_Started = managers->OnEffectActivated().Subscribe([onChange](LineKey, const ProductionEffect*) { onChange(); });
    m_Ended = {};
    m_Ended = managers->OnEffectEnded().Subscribe([onChange](LineKey, const ProductionEffect*, std::string) { onChange(); });
}

void ManagerAbilitiesWatch::Stop() {
    m_Started = {};
    m_Ended = {};
}
