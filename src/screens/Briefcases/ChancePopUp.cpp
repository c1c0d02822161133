/*
 * Turns a briefcase's weighted drop chances into localized percentage lines and shows them for a
 * limited time. SetChances only fills the text; Show starts the countdown that Update runs down,
 * and a press or the end of the time leads to Hide.
 */
#include "screens/Briefcases/ChancePopUp.h"

#include <cstdio>

#include "core/CompositeFormat.h"
#include "core/TextLocalizer.h"
#include "platform/engine/Time.h"
#include "platform/ui/EventSystem.h"

namespace {
const char* RarityKey(ManagerRarity rarity) {
    switch (rarity) {
        case ManagerRarity::Rarу: return "chance_drop_rary";
        case ManagerRarity::Zedo: return "chance_drop_zedo";
        case ManagerRarity::Legendary: return "chance_drop_legendary";
        default: return "chance_drop_common";
    }
}
}  // namespace

std::string ChancePopUp::ChanceText(const std::vector<BriefcaseChanceInfo>& chances) {
    float sum = 0;
    // The weights need not add up to 100: weights 1 and 3 read as 25.00 and 75.00.
    for (const auto& chance : chances) sum += chance.Weight();
    std::string text;
    for (const auto& chance : chances) {
        char share[32];
        // A sum of zero or less prints 0.00 instead of dividing by it.
        std::snprintf(share, sizeof share, "%.2f", sum > 0 ? chance.Weight() * 100 / sum : 0.f);
        if (!text.empty()) text += "\n";
        text += CompositeFormat::Format(TextLocalizer::Localize("chance_drop_body"), {share, TextLocalizer::Localize(RarityKey(chance.Rarity()))});
    }
    return text;
}

void ChancePopUp::SetChances(const std::vector<BriefcaseChanceInfo>& chances) {
    if (m_Text) m_Text->SetText(ChanceText(chances));
}

void ChancePopUp::Show() {
    GetGameObject()->SetActive(true);
    // Showing it again while it is open starts the full time anew.
    m_Left = m_ClosedTime;
}

void ChancePopUp::Hide() {
    m_Left = 0;
    GetGameObject()->SetActive(false);
}

void ChancePopUp::Update() {
    if (m_Left <= 0) return;
    // Any finger on the screen puts the lines away at once.
    for (const auto& [id, pointer] : ui::EventSystem::Current().Pointers())
        if (pointer.pressed) return Hide();
    m_Left -= static_cast<float>(engine::Time::DeltaTime());
    if (m_Left <= 0) Hide();
}
