#pragma once
// Stacks the elements among the children of a root downwards or rightwards, with margins and
// spacing, and can grow a container to hold them. It runs when asked (UpdateElements).
#include <vector>

#include "core/ICustomLayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace Utility::UIElements::CustomLayoutGroup {

class CustomLayoutGroup : public engine::Component {
public:
    ENGINE_CLONEABLE(CustomLayoutGroup)

    // Set by the object's builder, as the editor would.
    bool m_IsVertical = false;
    engine::Vector2 m_Spacing{0, 0};
    float m_TopSpacing = 0;
    float m_BottomSpacing = 0;
    float m_LeftSpacing = 0;
    float m_RightSpacing = 0;
    engine::Ref<ui::RectTransform> m_ToChangeTransform;
    engine::Ref<engine::GameObject> m_Root;
    bool m_UseChildScale = true;

    // The layout elements among the root's children, in child order.
    std::vector<ICustomLayoutElement*> GetElements() const;
    void UpdateElements();

protected:
    void OnCloned(const engine::CloneMap& map) override {
        map.Remap(m_ToChangeTransform);
        map.Remap(m_Root);
    }
};

}  // namespace Utility::UIElements::CustomLayoutGroup
