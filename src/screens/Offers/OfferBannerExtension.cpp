/*
 * Fills an offer strip from shared settings and rebuilds its highlighted sentence whenever the
 * inserted part changes. The sentence is made from a localized main text and a sub text; both
 * SetSettings and SetCoinCount put the default sub text back. A caller with its own sub text
 * therefore has to pass it after those calls.
 */
#include "screens/Offers/OfferBannerExtension.h"

#include "core/TextLocalizer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

// Null settings are logged and leave the strip as it was, including any settings kept earlier. The
// coin line is not touched here.
void OfferBannerExtension::SetSettings(OverviewSettingsPtr settings, std::function<void()> infoClick) {
    if (!settings) {
        engine::Debug::LogError("SmartOfferWindow >> settings is null");
        return;
    }
    m_Settings = settings;
    if (ui::Image* pattern = m_Pattern.Get()) pattern->sprite = settings->BackPattern();
    if (ui::Image* shadow = m_Shadow.Get()) shadow->color = settings->GradientColor().UpperValue();
    // The outline colour belongs to the main description, which an offer may lack; the outline
    // then keeps its previous colour.
    if (ui::Image* outline = m_Outline.Get())
        if (settings->MainDescription()) outline->color = settings->MainDescription()->m_OutlineColor;
    if (ui::Button* info = m_InfoButton.Get()) {
        // The strip can be filled repeatedly, so old listeners go first; otherwise one tap would
        // run several callbacks.
        info->onClick.RemoveAllListeners();
        info->onClick.AddListener([infoClick] {
            if (infoClick) infoClick();
        });
    }
    RebuildDescription(TextLocalizer::Localize(m_DescriptionSmartOfferSubKey));
}

void OfferBannerExtension::RebuildDescription(const std::string& subText) {
    // The formatter is created on first use and kept for later rebuilds.
    if (!m_TextFormatter) m_TextFormatter.emplace();
    if (ui::Text* description = m_Description.Get())
        description->SetText(m_TextFormatter->HighlightText(TextLocalizer::Localize(m_DescriptionSmartOfferMainKey), subText, m_HighlightColor));
}

void OfferBannerExtension::SetCoinCount(const std::string& count, const std::string& icon) {
    if (ui::Image* coin = m_IconCoin.Get()) coin->sprite = icon;
    if (ui::Text* text = m_CountCoin.Get()) text->SetText(count);
    RebuildDescription(TextLocalizer::Localize(m_DescriptionSmartOfferSubKey));
    SetCoinActive(true);
}

void OfferBannerExtension::SetCoinActive(bool status) {
    if (engine::GameObject* line = m_CoinObject.Get()) line->SetActive(status);
}

// Despite its name it takes the finished text, not a key: nothing is localized here.
void OfferBannerExtension::SetSmartOfferSubKey(const std::string& text) { RebuildDescription(text); }
