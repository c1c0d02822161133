/*
 * Fills one manager's row and ties its sell and hire buttons to the callbacks in the settings.
 * Init binds selling once against whatever settings the row holds at the tap. SetView binds hiring
 * anew each time, for the manager and line it was given.
 */
#include "screens/Managers/ManagerLine.h"

#include "core/DebugExtension.h"

namespace Windows::Managers {

void ManagerLine::Init() {
    GetGameObject()->localScale = {1, 1, 1};
    if (auto* sell = m_SellButton.Get()) {
        engine::Ref<ManagerLine> self(this);
        sell->onClick.RemoveAllListeners();
        sell->onClick.AddListener([self] {
            // Does nothing until SetView has given the row settings that carry a sell callback.
            if (self && self->m_ViewSettings && self->m_ViewSettings->SellCallback()) self->m_ViewSettings->SellCallback()();
        });
    }
}

void ManagerLine::SetView(std::shared_ptr<ManagerViewSettings> settings, const LineKey& lineKey) {
    if (!settings) return DebugExtension::LogError(*this, "ManagerLine.SetView >>> viewSettings == null");
    m_ViewSettings = settings;
    m_Line = lineKey;
    m_LineKey = lineKey;
    ApplyView(settings.get());
    if (auto* block = info_block.Get()) block->SetState(settings);
    if (auto* hire = btn_hire.Get()) {
        // Without this, a reused row would also hire the managers it showed before.
        hire->onClick.RemoveAllListeners();
        // Captures the settings and the line by value, so the listener keeps the settings alive
        // and hires for the line passed to this call.
        hire->onClick.AddListener([settings, line = m_Line] {
            if (settings->HireCallback()) settings->HireCallback()(line);
        });
    }
    if (auto* shadow = m_Shadow.Get()) shadow->SetActive(false);
    if (auto* back = banner_back.Get()) back->GetGameObject()->SetActive(true);
    if (settings->IsAnimationNeeded()) ScaleAnimation();
}

bool ManagerLine::CheckManagerSettings(ManagerType type, int index) const {
    // Index and type must both match, as an index alone may repeat across types; a row not yet
    // filled matches nothing.
    return m_ViewSettings && m_ViewSettings->Index() == index && m_ViewSettings->ManagerType() == type;
}

}  // namespace Windows::Managers
