/*
 * Passes the inner button's click on as OnClick and guards access to the price label and button.
 * With no label, the price reads as empty text in white and the setters do nothing.
 */
#include "ui/Widgets/BuyButton.h"

std::string BuyButton::PriceText() const { return m_Price ? m_Price->GetText() : std::string(); }

void BuyButton::SetPriceText(const std::string& text) {
    if (ui::Text* label = m_Price.Get()) label->SetText(text);
}

ui::Color BuyButton::PriceColor() const { return m_Price ? m_Price->color : ui::Color{1, 1, 1, 1}; }

void BuyButton::SetPriceColor(ui::Color color) {
    if (ui::Text* label = m_Price.Get()) label->color = color;
}

void BuyButton::SetInteractable(bool status) {
    if (ui::Button* button = btn.Get()) button->interactable = status;
}

void BuyButton::Start() {
    if (ui::Button* button = btn.Get()) {
        // The listener tests its Ref before using it, so a click that finds the component gone
        // raises nothing.
        engine::Ref<BuyButton> self(this);
        button->onClick.AddListener([self] {
            if (self) self->OnClick.Invoke();
        });
    }
}
