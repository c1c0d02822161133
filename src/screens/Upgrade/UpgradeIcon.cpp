/*
 * Fills the card slot with a rarity colour and a preview sprite, and forwards taps on its catcher
 * to OnClick.
 */
#include "screens/Upgrade/UpgradeIcon.h"

namespace Windows::Upgrade {

void UpgradeIcon::Init() {
    if (m_Bound || !click_catcher) return;
    m_Bound = true;
    engine::Ref<UpgradeIcon> self(this);
    click_catcher->AddClickCallback([self] {
        if (self) self->OnClick.Invoke();
    });
}

void UpgradeIcon::SetValues(int rarity, const std::string& previewSprite) {
    // Without a colour table the back turns white.
    if (back) back->color = colors ? colors->GetColor(rarity) : ui::Color{1, 1, 1, 1};
    if (character_view) character_view->sprite = previewSprite;
}

}  // namespace Windows::Upgrade
