#pragma once
// Null-safe show, hide and destroy of a component's scene object.
#include "platform/engine/Component.h"

class VeltrixMustHave {
public:
    static void SetActive(const engine::Ref<engine::Component>& mb, bool active);
    static void DestroyGO(const engine::Ref<engine::Component>& mb);
};
