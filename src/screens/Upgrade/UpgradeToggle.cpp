/*
 * Passes button clicks on with the toggle itself as sender, and paints the chosen or unchosen look
 * on request.
 */
#include "screens/Upgrade/UpgradeToggle.h"

namespace Windows::Upgrade {

void UpgradeToggle::Init() {
    // Without a button the flag stays false, so a later Init can still bind.
    if (m_Bound || !btn) return;
    m_Bound = true;
    engine::Ref<UpgradeToggle> self(this);
    btn->onClick.AddListener([self] {
        if (self) self->OnClick.Invoke(self.Get());
    });
}

void UpgradeToggle::SetSelected(bool selected) {
    // The chosen toggle cannot be tapped again.
    if (btn) btn->interactable = !selected;
    if (img) {
        img->sprite = selected ? active : passive;
        // Zero alpha hides the image when unchosen, whichever sprite it holds.
        img->color.a = selected ? 1.f : 0.f;
    }
    if (lbl) {
        lbl->color = selected ? ui::Color{1, 1, 1, 1} : colorlbl;
        lbl->GetGameObject()->localScale = selected ? engine::Vector3{1.05f, 1.05f, 1} : engine::Vector3::One();
    }
    if (outline) outline->color = selected ? colorOutline : ui::Color{0, 0, 0, 0};
}

}  // namespace Windows::Upgrade
