/*
 * Fills the full offer window from one settings object. SetSettings stores the settings through
 * the base class, then passes each block its own part and binds the buy button. The window is
 * reused from offer to offer, so every call has to deal with all the blocks, including those the
 * new offer lacks.
 */
#include "screens/Offers/OverviewInappWindow.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

void OverviewInappWindow::AtInit() {
    Window::SetIsNotNeedAddToStack(true);
    OfferOverviewWindow::AtInit();
}

void OverviewInappWindow::SetSettings(OverviewSettingsPtr settings) {
    // When the settings are refused, nothing below runs and the blocks keep what they had.
    if (!KeepSettings(std::move(settings), "OverviewInappWindow")) return;
    const OverviewWindowSettings& s = *m_Settings;
    // An absent part is handed on as null, not skipped, so that the block learns this offer has
    // none.
    const MainDescriptionSettings* main = s.MainDescription() ? &*s.MainDescription() : nullptr;
    if (ManagerMainDescription* manager = m_MainManagerMainDescription.Get())
        manager->SetDescription(main, s.ManagerMainDescription() ? &*s.ManagerMainDescription() : nullptr);
    if (MainDescription* block = m_MainDescription.Get()) block->SetDescription(main);
    // One slot per sub-description; those beyond the slots are not shown, slots beyond them hide.
    const auto& subs = s.SubMainDescriptions();
    const std::size_t count = subs ? subs->size() : 0;
    if (count > m_SubMainDescription.size())
        engine::Debug::LogWarning("OverviewInappWindow >> " + std::to_string(count) + " sub-descriptions for " + std::to_string(m_SubMainDescription.size()) +
                                  " places: the rest are not shown");
    // With one sub-description and two slots, slot 0 is filled and slot 1 is switched off if an
    // earlier offer left it on.
    for (std::size_t i = 0; i < m_SubMainDescription.size(); ++i) {
        MainDescription* slot = m_SubMainDescription[i].Get();
        if (!slot) continue;
        if (i < count) slot->SetDescription(&(*subs)[i]);
        else if (slot->GetGameObject()->ActiveSelf()) slot->SetInactive();
    }
    if (RewardDescription* rewards = m_RewardDescription.Get()) rewards->SetSettings(s.RewardDescription() ? &*s.RewardDescription() : nullptr);
    if (BottomDescription* bottom = m_BottomDescription.Get()) bottom->SetSettings(s.BottomDescription() ? &*s.BottomDescription() : nullptr);
    // The callback is captured by value, so it does not depend on these settings staying alive.
    ShowBuyPanel([callback = s.BuyCallback()] {
        if (callback) callback();
    });
    if (ui::Image* panel = m_BottomPanel.Get()) panel->color = s.BottomPanelColor();
}
