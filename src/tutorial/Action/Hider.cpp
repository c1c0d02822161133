/*
 * Switches the listed objects to one active state, logging an empty entry and going on with the
 * rest.
 */
#include "tutorial/Action/Hider.h"

#include "core/DebugExtension.h"

namespace Common::Tutorial::Action {

void Hider::Apply(bool active) {
    for (const auto& object : m_Objects) {
        if (!object) {
            DebugExtension::LogError(*this, "m_Objects element == null");
            continue;
        }
        object->SetActive(active);
    }
}

}  // namespace Common::Tutorial::Action
