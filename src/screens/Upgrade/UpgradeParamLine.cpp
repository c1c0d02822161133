#include "screens/Upgrade/UpgradeParamLine.h"

namespace Windows::Upgrade {

namespace {
std::string CutFraction(std::string text) {
    const auto at = text.find(UpgradeParamLine::m_SeparationSymbol);
    if (at != std::string::npos) text.erase(at);
    return text;
}
}  // namespace

std::string UpgradeParamLine::ValueText(std::string value, std::string bonus, bool withBonus) const {
    if (!m_IsFractions) {
        value = CutFraction(std::move(value));
        bonus = CutFraction(std::move(bonus));
    }
    if (!withBonus) return value;
    // Every figure the window lists grows as the line gets better: a rise is a gain (green,
    // "+"), a fall a loss (red, "-"), never "+ -".
    if (!bonus.empty() && bonus.front() == '-') return value + " <color=" + m_LossColor + "> - " + bonus.substr(1) + "</color>";
    return value + " <color=" + m_GainColor + "> + " + bonus + "</color>";
}

void UpgradeParamLine::Set(const std::string& icon, const std::string& description, const std::string& value,
                           const std::string& bonus, bool withBonus) {
    if (img_icon) img_icon->sprite = icon;
    if (lbl_description) lbl_description->SetText(description);
    if (lbl_current_value) lbl_current_value->SetText(ValueText(value, bonus, withBonus));
}

}  // namespace Windows::Upgrade
