/*
 * Finds the window of a given kind among those on one object and closes it if its lock allows.
 */
#include "ui/Windows/Animators/ILockExitWindow.h"

#include "platform/engine/GameObject.h"
#include "ui/Windows/Window.h"

bool CloseUnlessExitLocked(engine::GameObject* object, LockExitKind kind) {
    if (!object) return false;
    for (Window* window : object->GetComponents<Window>()) {
        auto* lockable = dynamic_cast<ILockExitWindow*>(window);
        if (!lockable || lockable->ExitKind() != kind) continue;
        if (!lockable->IsExitLocked()) window->Close();
        // True means the kind was found, even if the lock kept it open.
        return true;
    }
    return false;
}
