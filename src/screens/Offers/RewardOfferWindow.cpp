/*
 * Fills and closes two small result windows, one for a granted offer and one for opened mines.
 * Both are meant to be given their contents before they are shown, and input they reject leaves
 * the previous contents in place.
 */
#include "screens/Offers/RewardOfferWindow.h"

#include "core/CompositeFormat.h"
#include "core/TextLocalizer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "screens/Common/WindowClose.h"

void RewardOfferWindow::AtInit() {
    WindowClose::OnlyOnTap(m_CloseButton, this);
}

void RewardOfferWindow::SetSettings(const OverviewSettingsPtr& settings) {
    if (!settings) {
        engine::Debug::LogError("RewardOfferWindow >> settings is null");
        return;
    }
    if (ui::Image* art = m_Art.Get()) art->sprite = settings->MainIcon();
    // The craftsman's line wins whenever it is set, even if it is an empty string.
    if (ui::Text* text = m_Description.Get()) text->SetText(settings->CraftsmanBuy().value_or(settings->TitleText()));
}

void RewardMineWindow::AtInit() {
    // A repeated AtInit must not bind the tap a second time.
    if (m_Bound) return;
    m_Bound = true;
    WindowClose::OnTap(m_CloseButton, this);
}

void RewardMineWindow::SetSettings(const std::string& art, int level) {
    if (art.empty()) {
        engine::Debug::Log("RewardMineWindow >> art is null");
        return;
    }
    if (ui::Image* image = m_Art.Get()) image->sprite = art;
    if (ui::Text* title = m_Title.Get()) title->SetText(CompositeFormat::Format(TextLocalizer::Localize(m_KeyLocalizeTitlel), {std::to_string(level)}));
}
