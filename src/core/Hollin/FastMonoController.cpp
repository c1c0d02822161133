/*
 * Lets a component that sat inactive when its scene was taken in configure itself through the
 * current container once it is enabled.
 */
#include "core/Hollin/FastMonoController.h"

#include "core/DebugExtension.h"
#include "core/Hollin/ApplicationContext.h"

namespace Hollin {

void FastMonoController::Configure(IApplicationContext* context) {
    if (!context) {
        DebugExtension::LogError(*this, "no application context to configure with");
        return;
    }
    context->ConfigureObject(this);
    // Set only after ConfigureObject returns, so a failed attempt is repeated at the next enable.
    m_AlreadyConfigure = true;
}

void FastMonoController::OnEnable() {
    if (m_IsInactiveOnStart && !m_AlreadyConfigure) Configure(ApplicationContext::GetContext());
    OnEnabled();
}

}  // namespace Hollin
