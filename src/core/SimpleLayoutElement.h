#pragma once
// A stacked element as large as its own rectangle, placed by its anchored position.
#include "core/ICustomLayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace Utility::UIElements::CustomLayoutGroup {

class SimpleLayoutElement : public engine::Component, public ICustomLayoutElement {
public:
    ENGINE_CLONEABLE(SimpleLayoutElement)
    engine::Vector2 GetSize() override;
    void SetPosition(engine::Vector2 position) override;

protected:
    void Awake() override { ui::GetOrAddRect(GetGameObject()); }
};

}  // namespace Utility::UIElements::CustomLayoutGroup
