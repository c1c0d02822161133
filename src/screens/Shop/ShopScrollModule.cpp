/*
 * Turns a tab index into a scroll position and moves the shop page's content there, at once or as
 * a glide. SetTab asks TargetY for the goal and then either sets the position directly or stores a
 * Glide, which Update advances frame by frame until it ends. Init has to run before the buttons
 * react.
 */
#include "screens/Shop/ShopScrollModule.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

void ShopScrollModule::Init() {
    if (m_Bound) return;
    m_Bound = true;
    for (std::size_t i = 0; i < pairs.size(); ++i)
        if (ui::Button* button = pairs[i].btn.Get()) {
            engine::Ref<ShopScrollModule> self(this);
            const int index = static_cast<int>(i);
            button->onClick.AddListener([self, index] {
                if (self) self->SetTab(index, kButtonDuration);
            });
        }
}

// A section at y = -500 with an offset of 20 gives 500 - 20 = 480, so the content moves up by that
// much.
std::optional<float> ShopScrollModule::TargetY(int index) const {
    if (index < 0 || index >= static_cast<int>(pairs.size())) return std::nullopt;
    ui::RectTransform* section = pairs[static_cast<std::size_t>(index)].rt.Get();
    // A hidden section has no place on the page: the page stays where it is.
    if (!section || !section->GetGameObject()->ActiveSelf()) return std::nullopt;
    return -section->GetAnchoredPosition().y - m_OffsetScroll;
}

void ShopScrollModule::SetTab(int index, float duration) {
    ui::RectTransform* rect = content.Get();
    const auto target = TargetY(index);
    if (!rect || !target) return;
    if (ui::ScrollRect* scroll = m_ScrollRect.Get()) scroll->StopMovement();
    // A new target replaces a glide still running; a call without a target has already returned
    // and leaves that glide alone.
    m_Glide.reset();
    const ui::Vector2 at = rect->GetAnchoredPosition();
    // Only a duration above zero starts a glide, which also keeps the division in Update from
    // meeting a zero.
    if (GetGameObject()->ActiveInHierarchy() && duration > 0) m_Glide = Glide{at.y, *target, duration, 0};
    else rect->SetAnchoredPosition({at.x, *target});
}

void ShopScrollModule::Update() {
    if (!m_Glide) return;
    ui::RectTransform* rect = content.Get();
    if (!rect) return m_Glide.reset();
    m_Glide->elapsed += static_cast<float>(engine::Time::DeltaTime());
    const float t = std::clamp(m_Glide->elapsed / m_Glide->duration, 0.f, 1.f);
    // Ease-out: halfway through, t = 0.5 gives 0.75, so a glide from 0 to 400 already stands at
    // 300.
    const float eased = 1 - (1 - t) * (1 - t);
    rect->SetAnchoredPosition({rect->GetAnchoredPosition().x, m_Glide->from + (m_Glide->to - m_Glide->from) * eased});
    if (t >= 1) m_Glide.reset();
}

void ShopScrollModule::SetButtonInteractable(const std::vector<int>& indices, bool state) {
    for (int index : indices) {
        if (index < 0 || index >= static_cast<int>(pairs.size())) continue;
        if (ui::Button* button = pairs[static_cast<std::size_t>(index)].btn.Get()) button->interactable = state;
    }
}
