#pragma once
// Starts the outside services group by group, in ascending `Order`: every service of a group
// starts at once, and the next group starts when the last of the group has reported back.
#include <functional>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "services/Statistics/IService.h"

namespace ProjectConfig {

class ServiceManager final : public Hollin::Injectable {
public:
    // Run once by the container after the services were injected.
    void Init();
    bool IsInitialized() const { return m_IsInitialized; }
    // Called (once) when the last group has finished.
    void SetCompletionHandler(std::function<void()> handler) { m_CompletionHandler = std::move(handler); }
    // Tests give the services themselves; otherwise the injected ones are taken.
    void SetServices(std::vector<IService*> services) {
        m_Services = std::move(services);
        m_HasServices = true;
    }
    bool IsInitializing() const { return m_InitializationCounter > 0; }

    static bool Compare(const IService* first, const IService* second) { return first->Order() < second->Order(); }

private:
    void InitNextServicesGroup();
    std::size_t IndexOfNextInitializationGroup() const;
    bool InNextInitializationGroup(const IService& service) const;
    void OnServiceInitialized();
    void FinishInitialization();

    bool m_IsInitialized = false;
    std::size_t m_NextServiceIndex = 0;
    std::function<void()> m_CompletionHandler;
    int m_InitializationCounter = 0;
    std::vector<IService*> m_Services;
    bool m_HasServices = false;
    Hollin::InjectList<IService> m_InjectedServices{this};
};

HOLLIN_CLASS(ServiceManager, .Controller("", "Init").Method("Init", &ServiceManager::Init));

}  // namespace ProjectConfig
