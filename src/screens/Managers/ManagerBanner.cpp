/*
 * Fills the placed manager's card and routes its taps to the callbacks of the current settings.
 * Init binds the buttons; SetView then swaps the settings those bindings read. SetEmpty drops the
 * settings and hides the card.
 */
#include "screens/Managers/ManagerBanner.h"

#include "core/DebugExtension.h"

namespace Windows::Managers {

void ManagerBanner::Init() {
    engine::Ref<ManagerBanner> self(this);
    if (auto* button = btn_discard.Get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self] {
            // The settings are looked up at the tap, so SetView needs no new binding and a tap on
            // an emptied card does nothing.
            if (self && self->m_ViewSettings && self->m_ViewSettings->DiscardCallback()) self->m_ViewSettings->DiscardCallback()();
        });
    }
    if (auto* block = info_block.Get())
        block->Init([self] {
            if (self && self->m_ViewSettings && self->m_ViewSettings->ActivateCallback()) self->m_ViewSettings->ActivateCallback()();
        });
}

void ManagerBanner::SetView(std::shared_ptr<ManagerViewSettings> settings, const LineKey& lineKey) {
    if (!settings) return DebugExtension::LogError(*this, "ManagerBanner.SetView >>> viewSettings == null");
    // Read before m_ViewSettings is replaced, or the card would never count as empty and a newly
    // placed manager would animate only on request.
    const bool arrives = Empty();
    m_LineKey = lineKey;
    m_ViewSettings = settings;
    ApplyView(settings.get());
    if (arrives || settings->IsAnimationNeeded()) ScaleAnimation();
    if (auto* block = info_block.Get()) {
        block->GetGameObject()->SetActive(true);
        block->SetState(settings);
    }
    ShowInfoButton(m_InfoButton.Get(), *settings);
    if (auto* back = banner_back.Get()) back->GetGameObject()->SetActive(true);
}

void ManagerBanner::SetEmpty() {
    m_ViewSettings.reset();
    // Null settings also stop the block's running countdown.
    if (auto* block = info_block.Get()) block->SetState(nullptr);
    GetGameObject()->SetActive(false);
}

}  // namespace Windows::Managers
