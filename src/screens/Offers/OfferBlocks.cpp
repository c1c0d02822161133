/*
 * Copies an offer's settings into widgets that already exist, one block at a time. The description
 * blocks treat null settings as "this offer has no such part" and hide themselves, while the back
 * part logs null and keeps its old look. Blocks may be refilled with another offer, so optional
 * pieces are switched both on and off, and the countdown and logo of the previous offer are dealt
 * with before new ones start.
 */
#include "screens/Offers/OfferBlocks.h"

#include "core/CompositeFormat.h"
#include "core/TextLib.h"
#include "core/TextLocalizer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "screens/Common/ScreenHelpers.h"
#include "screens/Offers/OfferTemplates.h"

namespace {
void SetColor(const engine::Ref<ui::Image>& image, const engine::Color& color) {
    if (ui::Image* i = image.Get()) i->color = color;
}
void SetSprite(const engine::Ref<ui::Image>& image, const std::string& sprite) {
    if (ui::Image* i = image.Get()) i->sprite = sprite;
}
}  // namespace

// The smart offer title wins over the ordinary one when the settings carry it. The settings are
// only read during this call; the pointer is not kept.
void BackPartWindow::SetSettings(const OverviewWindowSettings* settings) {
    if (!settings) {
        engine::Debug::LogError("OverviewInappWindow >> settings is null");
        return;
    }
    SetColor(m_Ribbon, settings->TitleRibbonColor());
    ScreenHelpers::SetText(m_TitleText, settings->SmartOfferTitleText().value_or(settings->TitleText()));
    // Stopped before the check, so that an offer without a timer does not inherit the previous
    // offer's ticking text.
    m_Timer.KillTimer();
    if (const auto& timer = settings->Timer()) {
        if (engine::GameObject* root = m_TimerRoot.Get()) root->SetActive(true);
        // Time already past is shown as zero: -5 becomes 0.
        const float total = std::max(0.f, *timer);
        ScreenHelpers::SetText(m_TimerText, TextLib::ToDaysTime(total, true));
        // The tick holds a reference it checks each time, since the text may be gone by then. It
        // also holds the address of `m_Timer`, so this object must stay in place while the
        // countdown runs. The completion callback is empty: running out closes nothing here.
        engine::Ref<ui::Text> text = m_TimerText;
        TweenTimer* countdown = &m_Timer;
        m_Timer.SetTimer(0, total, [text, countdown] {
            if (ui::Text* t = text.Get()) t->SetText(TextLib::ToDaysTime(std::max(0.f, countdown->TimeLeft()), true));
        }, {});
    } else if (engine::GameObject* root = m_TimerRoot.Get()) {
        root->SetActive(false);
    }
    SetSprite(m_MainIcon, settings->MainIcon());
    if (UIGradient* back = m_Back.Get()) {
        back->m_Color1 = settings->BackColor().UpperValue();
        back->m_Color2 = settings->BackColor().LowerValue();
    }
    // The flat front end draws a gradient's first colour over the whole image.
    SetColor(m_BackImage, settings->BackColor().UpperValue());
    SetSprite(m_Pattern, settings->BackPattern());
    // The pattern's object is hidden when the offer names no sprite, and shown again for a later
    // offer that does.
    if (ui::Image* pattern = m_Pattern.Get()) pattern->GetGameObject()->SetActive(!settings->BackPattern().empty());
    if (UIGradient* overlay = m_BackGradient.Get()) {
        overlay->m_Color1 = settings->GradientColor().UpperValue();
        overlay->m_Color2 = settings->GradientColor().LowerValue();
    }
    // The overlay's flat image takes the lower colour, unlike the background above, which takes
    // the upper one.
    SetColor(m_GradientImage, settings->GradientColor().LowerValue());
    SetColor(m_CloseButtonImage, settings->CloseButtonColor());
}

void MainDescription::SetDescription(const MainDescriptionSettings* settings) {
    if (!settings) return SetInactive();
    SetActive();
    // The logo is rebuilt only when its name changes or no instance is left; refilling with the
    // same offer reuses it. The old one is destroyed at once, so two logos never share the root.
    // An empty name just leaves the block without a logo.
    if (settings->m_LogoPrefab != m_LogoPrefab || !m_LogoInstance) {
        m_LogoPrefab = settings->m_LogoPrefab;
        if (engine::GameObject* old = m_LogoInstance.Get()) engine::Object::DestroyImmediate(old);
        m_LogoInstance = {};
        if (!m_LogoPrefab.empty() && m_LogoRoot) m_LogoInstance = OfferTemplates::BuildLogo(m_LogoPrefab, m_LogoRoot.Get(), m_LogoSize);
    }
    // Runs on every fill, also for a reused logo, because the processor may differ between offers
    // that share a logo name.
    if (settings->m_LogoProcessor && m_LogoInstance) settings->m_LogoProcessor->ProcessLogo(m_LogoInstance.Get());
    SetColor(m_Fon, settings->m_FonColor);
    SetColor(m_Outline, settings->m_OutlineColor);
    ScreenHelpers::SetText(m_DescriptionText, settings->m_DescriptionText);
    // The amount's own object is toggled, whereas the shield below is hidden by its root, together
    // with its text.
    if (ui::Text* amount = m_AmountText.Get()) {
        amount->GetGameObject()->SetActive(settings->m_AmountText.has_value());
        if (settings->m_AmountText) amount->SetText(*settings->m_AmountText);
    }
    if (engine::GameObject* shield = m_Shield.Get()) {
        shield->SetActive(settings->m_ShieldText.has_value());
        if (settings->m_ShieldText) ScreenHelpers::SetText(m_ShieldText, *settings->m_ShieldText);
    }
}

// Needs both parts: the colours of the panel come from the general settings and the content from
// the manager's. If either is null the block hides.
void ManagerMainDescription::SetDescription(const MainDescriptionSettings* settings, const ManagerMainDescriptionSettings* manager) {
    if (!settings || !manager) return SetInactive();
    SetActive();
    // Empty values are only reported; the block is still filled and shown with what there is.
    if (manager->PortraitBack.empty() || manager->PortraitImage.empty() || manager->IconTypeImage.empty())
        engine::Debug::LogError(
            "ManagerMainDescription >>> settings.PortraitBack == null || settings.PortraitImage == null || settings.IconTypeImage == null || "
            "settings.LevelBackColor == null");
    SetSprite(m_PortraitBack, manager->PortraitBack);
    SetSprite(m_PortraitImage, manager->PortraitImage);
    SetSprite(m_IconTypeImage, manager->IconTypeImage);
    SetColor(m_LevelBackImage, manager->LevelBackColor);
    SetColor(m_Fon, settings->m_FonColor);
    SetColor(m_Outline, settings->m_OutlineColor);
    if (manager->LevelText.empty() || manager->NameManager.empty() || manager->ZoneManager.empty() || manager->DescriptionManager.empty())
        engine::Debug::LogError(
            "ManagerMainDescription >>> settings.LevelText == null || settings.NameManager == null || settings.ZoneManager == null || "
            "settings.DescriptionManager == null");
    ScreenHelpers::SetText(m_LevelText, manager->LevelText);
    ScreenHelpers::SetText(m_NameManager, manager->NameManager);
    // The zone name is inserted into a localized pattern, so translations can place it where their
    // grammar needs it.
    ScreenHelpers::SetText(m_ZoneManager, CompositeFormat::Format(TextLocalizer::Localize(m_KeyZoneManager), {manager->ZoneManager}));
    ScreenHelpers::SetText(m_DescriptionManager, manager->DescriptionManager);
    ScreenHelpers::SetText(m_LableDescription, ScreenHelpers::Upper(TextLocalizer::Localize(m_KeyLableDescription)));
}

// One colour, the outliner's, tints the outline, the title's image and the back of each shown
// tile.
void RewardDescription::SetSettings(const RewardsDescriptionSettings* settings) {
    if (!settings) return SetInactive();
    SetActive();
    SetColor(m_Back, settings->m_BackColor);
    SetColor(m_Outline, settings->m_OutlinerColor);
    SetColor(m_Title, settings->m_OutlinerColor);
    ScreenHelpers::SetText(m_TitleText, settings->m_TitleText);
    ScreenHelpers::SetText(m_SubDescription, settings->m_DescriptionText);
    // A tile without a reward of its own stays hidden.
    for (std::size_t i = 0; i < m_Awards.size(); ++i) {
        OfferAwardTile& tile = m_Awards[i];
        const bool shown = i < settings->m_RewardViews.size();
        if (engine::GameObject* root = tile.root.Get()) root->SetActive(shown);
        if (!shown) continue;
        const RewardView& view = settings->m_RewardViews[i];
        SetColor(tile.back, settings->m_OutlinerColor);
        SetSprite(tile.icon, view.RewardIcon());
        // A reward with a time shows that time in place of its value.
        ScreenHelpers::SetText(tile.amount, view.Time() ? *view.Time() : view.Value().ToString());
    }
}

// Only null hides the block; an empty text still leaves it visible.
void BottomDescription::SetSettings(const BottomDescriptionSettings* settings) {
    if (!settings) return SetInactive();
    SetActive();
    ScreenHelpers::SetText(m_DescriptionText, settings->m_DescriptionText);
}
