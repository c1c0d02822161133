#include "progression/PlayerTasks/PlayerTaskObserversController.h"

#include "core/DebugExtension.h"
// The creators register with the container wherever the registry is linked.
#include "progression/PlayerTasks/PlayerTaskObserverCreators.h"

namespace PlayerTask {

IPlayerTaskObserver* PlayerTaskObserversController::GetObserver(const std::string& targetKey) {
    for (IPlayerTaskObserverCreator* creator : m_ObserverCreators.Items())
        if (creator && creator->TargetKey() == targetKey) return creator->GetObserver();
    DebugExtension::LogErrorMethod(*this, "Observer " + targetKey + " not found");
    return nullptr;
}

}  // namespace PlayerTask
