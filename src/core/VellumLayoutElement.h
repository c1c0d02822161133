#pragma once
// A stacked element that takes the size of its text (optionally localized first), along the
// axes it adapts.
#include <string>

#include "core/ICustomLayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Utility::UIElements::CustomLayoutGroup {

class VellumLayoutElement : public engine::Component, public ICustomLayoutElement {
public:
    ENGINE_CLONEABLE(VellumLayoutElement)

    engine::Ref<ui::RectTransform> m_Transform;
    engine::Ref<ui::Text> m_TargetText;
    bool m_NeedLocalize = false;
    std::string m_TargetLocalizeKey;
    bool m_AdaptForX = false;
    bool m_AdaptForY = false;

    // Localizes the text when asked to, then sizes m_Transform to the text along the adapted axes.
    void Adapt();
    // The text's preferred width and height.
    engine::Vector2 GetTargetSize() const;

    engine::Vector2 GetSize() override;
    void SetPosition(engine::Vector2 position) override;

protected:
    void OnCloned(const engine::CloneMap& map) override {
        map.Remap(m_Transform);
        map.Remap(m_TargetText);
    }
};

}  // namespace Utility::UIElements::CustomLayoutGroup
