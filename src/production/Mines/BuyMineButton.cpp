/*
 * Passes the clicks of one UI button on as OnClick and shows the price and whether it is covered.
 * Parts not set in the scene are skipped.
 */
#include "production/Mines/BuyMineButton.h"

namespace {
// The disabled look of the texts while the wallet cannot pay.
constexpr ui::Color kEnabledText{1, 1, 1, 1};
constexpr ui::Color kDisabledText{0.6f, 0.6f, 0.6f, 1};
}  // namespace

void BuyMineButton::Init() {
    // A second listener would raise OnClick twice for one press.
    if (m_Bound) return;
    m_Bound = true;
    if (ui::Button* b = button.Get()) b->onClick.AddListener([this] { OnClick.Invoke(); });
}

void BuyMineButton::SetPrice(const std::string& text) {
    if (ui::Text* label = price_text.Get()) label->SetText(text);
}

void BuyMineButton::SetIcon(const std::string& sprite) {
    if (ui::Image* icon = currency_icon.Get()) icon->sprite = sprite;
}

void BuyMineButton::SetEnoughMoney(bool enough) {
    // Interactable is not touched: a button that cannot be paid still takes the press, which
    // BuyMineBlock answers with the shortage screen.
    m_EnoughMoney = enough;
    if (engine::GameObject* cover = not_enough_cover.Get()) cover->SetActive(!enough);
    if (ui::Text* label = price_text.Get()) label->color = enough ? kEnabledText : kDisabledText;
}

void BuyMineButton::SetInteractable(bool value) {
    if (ui::Button* b = button.Get()) {
        b->interactable = value;
        b->RefreshTint();
    }
}

bool BuyMineButton::Interactable() const {
    const ui::Button* b = button.Get();
    // A missing button counts as not interactable.
    return b && b->interactable;
}

std::string BuyMineButton::PriceText() const {
    const ui::Text* label = price_text.Get();
    return label ? label->GetText() : std::string();
}
