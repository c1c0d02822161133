/*
 * Moves the running container from one scene to the next. Init drops the beans of the scene
 * context, adds the components found under this scene's root objects, then configures the global
 * context and after it the scene context. Clearing must come before adding, or the new scene's
 * beans would be cleared too.
 */
#include "core/HollinControllers/HollinSecondaryController.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/DebugExtension.h"
#include "core/Hollin/ApplicationContext.h"
#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

namespace HollinControllers {

MasterFSM::OperationStatus HollinSecondaryController::Initing() {
    Init();
    // Reports done even when Init stopped early for lack of a context; GetApplicationContext then
    // returns null.
    return MasterFSM::kDone;
}

void HollinSecondaryController::Init() {
    const double start = engine::Clock::Get().Seconds();
    m_ApplicationContext = Hollin::ApplicationContext::GetContext();
    if (!m_ApplicationContext) {
        DebugExtension::LogError(*this, "there is no application context; the game scene is entered from the start scene only");
        return;
    }
    m_ApplicationContext->ClearBeansFromContext(Hollin::ContextOf<Hollin::SceneContext>());

    // This scene's objects, inactive ones included.
    std::vector<engine::Component*> components;
    if (engine::GameObject* self = GetGameObject(); self && self->GetScene())
        for (engine::GameObject* root : self->GetScene()->GetRootGameObjects()) root->GetComponentsInChildren<engine::Component>(components, true);
    // The vector is local, so the pointer is good only until Init returns.
    m_ApplicationContext->AddVeltrixsToBeans(&components);

    m_ApplicationContext->ConfigureBeansInContext(Hollin::ContextOf<Hollin::GlobalContext>());
    m_ApplicationContext->ConfigureBeansInContext(Hollin::ContextOf<Hollin::SceneContext>());
    // Keeps the part below one second: 1.25 s gives 1250, logged as 250.
    const auto milliseconds = static_cast<long long>(std::floor((engine::Clock::Get().Seconds() - start) * 1000.0)) % 1000;
    engine::Debug::Log("Application context on second scene is [" + std::to_string(milliseconds) + "]");
}

}  // namespace HollinControllers
