#include "core/VellumLayoutElement.h"

#include "core/DebugExtension.h"
#include "core/TextLocalizer.h"

namespace Utility::UIElements::CustomLayoutGroup {

engine::Vector2 VellumLayoutElement::GetTargetSize() const {
    ui::Text* text = m_TargetText.Get();
    if (!text) return {};
    return {text->GetPreferredWidth(), text->GetPreferredHeight()};
}

void VellumLayoutElement::Adapt() {
    ui::RectTransform* rt = m_Transform.Get();
    ui::Text* text = m_TargetText.Get();
    if (!rt || !text) {
        DebugExtension::LogError(*this, "m_Transform or m_TargetText is null");
        return;
    }
    if (m_NeedLocalize) text->SetText(TextLocalizer::Localize(m_TargetLocalizeKey));
    engine::Vector2 current = rt->GetSizeDelta();
    // Height depends on the width the text wraps at, so the width is settled first.
    if (m_AdaptForX) rt->SetSizeDelta({text->GetPreferredWidth(), current.y});
    if (m_AdaptForY) rt->SetSizeDelta({rt->GetSizeDelta().x, text->GetPreferredHeight()});
}

engine::Vector2 VellumLayoutElement::GetSize() {
    Adapt();
    ui::RectTransform* rt = m_Transform.Get();
    return rt ? rt->GetSizeDelta() : engine::Vector2{};
}

void VellumLayoutElement::SetPosition(engine::Vector2 position) {
    if (auto* rt = m_Transform.Get()) rt->SetAnchoredPosition(position);
}

}  // namespace Utility::UIElements::CustomLayoutGroup
