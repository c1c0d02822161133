/*
 * Puts a shortened amount and a currency sprite into whichever targets are set, and redirects
 * those references to a copy's own parts on cloning.
 */
#include "production/Characters/CargoLabel.h"

void CargoLabel::SetAmount(const Utility::Datas::BigIntegerWrapper& amount) {
    std::string text = amount.ToShortValue();
    if (auto* label = _label.Get()) label->SetText(text);
    if (auto* label = m_Label.Get()) label->SetText(text);
}

void CargoLabel::SetIcon(const std::string& sprite) {
    if (auto* image = _currencyImage.Get()) image->sprite = sprite;
}

void CargoLabel::OnCloned(const engine::CloneMap& map) {
    map.Remap(_currencyImage);
    map.Remap(_label);
    map.Remap(m_Label);
}
