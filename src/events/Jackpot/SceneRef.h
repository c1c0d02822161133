#pragma once
// A jackpot part that may be a scene object (a window, the button): read as null once its
// object is destroyed, so a callback that comes late never reaches a dead window. A part that
// is not a scene object (a test's) is held as it is.
#include <type_traits>

#include "platform/engine/Component.h"

namespace Jackpot {

template <typename I>
class SceneRef {
public:
    SceneRef() = default;
    template <typename C>
    SceneRef(C* part) : m_Interface(part) {
        if constexpr (std::is_base_of_v<engine::Component, C>) {
            m_Component = part;
            m_IsSceneObject = part != nullptr;
        }
    }

    I* Get() const { return m_IsSceneObject && !m_Component ? nullptr : m_Interface; }
    I* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    I* m_Interface = nullptr;
    engine::Ref<engine::Component> m_Component;
    bool m_IsSceneObject = false;
};

}  // namespace Jackpot
