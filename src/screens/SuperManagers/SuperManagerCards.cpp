/*
 * Fills the super manager cards from a settings record and gives each card's button its single
 * action. Both manager cards branch on m_IsBuy, and since a card can be filled again for another
 * manager, each branch also sets or hides what the other one may have left behind. A null record
 * is logged and leaves the card as it was. Scene references are tested before use, so a card may
 * lack some of its parts.
 */
#include "screens/SuperManagers/SuperManagerCards.h"

#include <algorithm>

#include "core/TextLocalizer.h"
#include "platform/engine/Log.h"
#include "screens/Common/ScreenHelpers.h"
#include "supermanagers/SuperManagerConstant.h"

// Old listeners go first, so refilling a card does not stack actions and one tap runs only the
// latest. An empty action leaves the button without listeners.
void BindOnly(ui::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    if (action) button->onClick.AddListener(std::move(action));
}

namespace {
ui::Color ByRarity(const RarityColors& colors, ManagerRarity rarity) {
    // Clamped to the four colours: a rarity value of 5 takes the last one, a negative value the
    // first.
    return colors[static_cast<std::size_t>(std::clamp(static_cast<int>(rarity), 0, 3))];
}
void ShowGroup(const std::array<engine::Ref<engine::GameObject>, 3>& icons, ProductionGroup group) {
    // The group's numeric value is the icon's index; a value outside 0 to 2 hides all three.
    for (std::size_t i = 0; i < icons.size(); ++i) ScreenHelpers::SetShown(icons[i], static_cast<int>(i) == static_cast<int>(group));
}
}  // namespace

void SuperManagerCardWithPieces::SetSettings(const SuperManagerCardSettings* setting) {
    if (!setting) {
        engine::Debug::LogError("SuperManagerHired >>> setting == null");
        return;
    }
    const ui::Color color = ByRarity(m_RarityColors, setting->m_Rarity);
    if (m_Frame) m_Frame->color = color;
    ShowGroup(m_TypeIcons, setting->m_Group);
    for (const auto& part : m_ClosedParts) ScreenHelpers::SetShown(part, !setting->m_IsBuy);
    for (const auto& part : m_OpenParts) ScreenHelpers::SetShown(part, setting->m_IsBuy);
    if (setting->m_IsBuy) {
        if (m_Portrait) m_Portrait->sprite = setting->m_Portrait;
        // Stars fill from the left: m_Star = 2 shows images 0 and 1 and hides the rest.
        for (std::size_t i = 0; i < m_Stars.size(); ++i) ScreenHelpers::SetShown(m_Stars[i], static_cast<int>(i) < setting->m_Star);
        if (m_LevelText) m_LevelText->SetText(std::to_string(setting->m_Level));
        for (const auto* image : {&m_LevelBack, &m_OpenBackground, &m_FirstDecoration})
            if (*image) (*image)->color = color;
        ScreenHelpers::SetShown(m_SecondDecoration, setting->m_Rarity == ManagerRarity::Legendary);
    } else {
        if (m_Portrait) m_Portrait->sprite = setting->m_ClosePortrait;
        ScreenHelpers::SetShown(m_SecondDecoration, false);
    }
    // A locked manager shows its way to the unlock as well, so no part keeps another card's look.
    const bool allStars = setting->m_IsBuy && setting->m_Star == static_cast<int>(m_Stars.size());
    // The full count is the number of star images on this card, not SuperManagerConstant::MaxStar.
    ScreenHelpers::SetShown(m_FragmentBlock, !allStars);
    if (!allStars) {
        const float needed = static_cast<float>(setting->m_PiecesForUP);
        // The bar stops at full while the text keeps the true count: 15 of 20 gives 0.75, 25 of 20
        // gives 1 beside "25/20". A need of zero counts as full and avoids the division. Setting
        // without notify keeps the slider's change listeners from running.
        if (m_Slider) m_Slider->SetValueWithoutNotify(needed > 0 ? std::min(1.f, static_cast<float>(setting->m_PiecesNow) / needed) : 1.f);
        if (m_SliderText) m_SliderText->SetText(std::to_string(setting->m_PiecesNow) + "/" + std::to_string(setting->m_PiecesForUP));
        // A star that can be bought comes before a level that can.
        const bool star = setting->m_PiecesNow >= setting->m_PiecesForUP;
        if (m_Arrow) {
            m_Arrow->GetGameObject()->SetActive(star || setting->m_IsUpdate);
            m_Arrow->sprite = m_ArrowSprites[star ? 1 : 0];
        }
        if (m_FragmentPicture) m_FragmentPicture->sprite = setting->m_IsBuy ? setting->m_MiniPortrait : "sm_fragment";
    }
    BindOnly(m_Button.Get(), setting->m_OpenUpdate);
}

void SuperManagerCard::SetSettings(const SuperManagerCardSettings* setting) {
    if (!setting) {
        engine::Debug::LogError("SuperManagerHired >>> setting == null");
        return;
    }
    // One clamped index serves both the back sprites and the badge colours, which therefore must
    // keep the same rarity order.
    const auto rarity = static_cast<std::size_t>(std::clamp(static_cast<int>(setting->m_Rarity), 0, 3));
    if (m_Back) m_Back->sprite = m_BackSprites[rarity];
    ShowGroup(m_TypeIcons, setting->m_Group);
    if (m_Portrait) m_Portrait->sprite = setting->m_Portrait;
    ScreenHelpers::SetShown(m_ClosedText, !setting->m_IsBuy);
    ScreenHelpers::SetShown(m_NameText, setting->m_IsBuy);
    if (setting->m_IsBuy) {
        if (m_NameText) m_NameText->SetText(setting->m_NameManager);
        if (m_LevelBadge) m_LevelBadge->color = m_RarityColors[rarity];
        // White takes off the grey tint that an earlier fill for a manager not owned may have
        // left.
        if (m_Portrait) m_Portrait->color = {1, 1, 1, 1};
        if (m_Back) m_Back->color = {1, 1, 1, 1};
        const bool maxStars = setting->m_Star >= SuperManagerConstant::MaxStar;
        if (m_LevelText)
            m_LevelText->SetText(maxStars ? TextLocalizer::Localize(SuperManagerConstant::KeyMaxLevel) : std::to_string(setting->m_Level));
        if (m_Arrow) {
            // At the star limit no arrow shows, whatever the flags say. Below it, m_IsUpdate picks
            // the level arrow even when m_IsStar is set too.
            m_Arrow->GetGameObject()->SetActive((setting->m_IsUpdate || setting->m_IsStar) && !maxStars);
            m_Arrow->sprite = m_ArrowSprites[setting->m_IsUpdate ? 0 : 1];
        }
        for (std::size_t i = 0; i < m_PassiveImages.size(); ++i) {
            // Guards the index below: with three images and two boosters, the third image is
            // hidden and the list is not read past its end.
            const bool shown = i < setting->m_PassiveBoosters.size();
            ScreenHelpers::SetShown(m_PassiveImages[i], shown);
            if (shown && m_PassiveImages[i]) m_PassiveImages[i]->sprite = setting->m_PassiveBoosters[i];
        }
    } else {
        if (m_Portrait) m_Portrait->color = m_NuarColor;
        if (m_Back) m_Back->color = m_NuarColor;
        ScreenHelpers::SetShown(m_Arrow, false);
        for (const auto& image : m_PassiveImages) ScreenHelpers::SetShown(image, false);
    }
    BindOnly(m_OpenUpdate.Get(), setting->m_OpenUpdate);
}

void SuperManagerAddGemCard::SetSettings(std::function<void()> buy) {
    // Logged but still bound, so a missing action clears the button instead of leaving an older
    // purchase on it.
    if (!buy) engine::Debug::LogError("SuperManagerAddGemCard >>> buy == null");
    BindOnly(m_Button.Get(), std::move(buy));
}

void SuperManagerSoonCard::SetSettings(std::function<void()> soon) { BindOnly(m_Button.Get(), std::move(soon)); }

void SuperManagersBannerInapp::SetSetting(std::function<void()> bay) { BindOnly(m_Button.Get(), std::move(bay)); }
