#include "core/VeltrixMustHave.h"

#include "platform/engine/Log.h"

void VeltrixMustHave::SetActive(const engine::Ref<engine::Component>& mb, bool active) {
    if (!mb || !mb->GetGameObject()) {
        engine::Debug::LogError("You try close go, but go is null");
        return;
    }
    mb->GetGameObject()->SetActive(active);
}

void VeltrixMustHave::DestroyGO(const engine::Ref<engine::Component>& mb) {
    if (mb && mb->GetGameObject()) engine::Object::Destroy(mb->GetGameObject());
}
