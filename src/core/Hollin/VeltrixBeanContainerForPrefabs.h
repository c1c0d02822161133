#pragma once
// Placed on a template's root: the objects listed here have their components configured by
// the container when the template is instantiated through HollinUtils.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace Hollin {

class VeltrixBeanContainerForPrefabs final : public engine::Component {
public:
    // Set by the template's builder.
    std::vector<engine::Ref<engine::GameObject>> m_Beans;
    const std::vector<engine::Ref<engine::GameObject>>& GetBeanList() const { return m_Beans; }
};

}  // namespace Hollin
