#include "services/Statistics/ServiceManager.h"

#include <algorithm>

namespace ProjectConfig {

void ServiceManager::Init() {
    if (!m_HasServices) m_Services = m_InjectedServices.Items();
    std::erase(m_Services, nullptr);
    // Stable, so services of one order start in the order they were given.
    std::stable_sort(m_Services.begin(), m_Services.end(), &ServiceManager::Compare);
    m_NextServiceIndex = 0;
    InitNextServicesGroup();
}

bool ServiceManager::InNextInitializationGroup(const IService& service) const {
    return service.Order() == m_Services[m_NextServiceIndex]->Order();
}

std::size_t ServiceManager::IndexOfNextInitializationGroup() const {
    std::size_t index = m_NextServiceIndex + 1;
    while (index < m_Services.size() && InNextInitializationGroup(*m_Services[index])) ++index;
    return index;
}

void ServiceManager::InitNextServicesGroup() {
    if (m_NextServiceIndex == m_Services.size()) {
        FinishInitialization();
        return;
    }
    const std::size_t begin = m_NextServiceIndex;
    const std::size_t end = IndexOfNextInitializationGroup();
    // Both are moved on before any service starts: a service that reports back inside its own
    // Init then finds the counter and the index of its group already in place.
    m_NextServiceIndex = end;
    m_InitializationCounter = static_cast<int>(end - begin);
    for (std::size_t i = begin; i < end; ++i) m_Services[i]->Init([this] { OnServiceInitialized(); });
}

void ServiceManager::OnServiceInitialized() {
    if (m_InitializationCounter <= 0) return;  // a service that reported twice
    if (--m_InitializationCounter == 0) InitNextServicesGroup();
}

void ServiceManager::FinishInitialization() {
    m_IsInitialized = true;
    if (auto handler = std::exchange(m_CompletionHandler, nullptr)) handler();
}

}  // namespace ProjectConfig
