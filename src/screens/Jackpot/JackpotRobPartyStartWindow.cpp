/*
 * Fills the announcement and ties its confetti to the window's own events: on once the show has
 * ended, off as soon as the close begins, so that none hangs over a window on its way out.
 */
#include "screens/Jackpot/JackpotRobPartyStartWindow.h"

#include "core/TextLocalizer.h"
#include "platform/engine/GameObject.h"
#include "screens/Common/WindowClose.h"

void JackpotRobPartyStartWindow::SetSettings(const std::string& time) {
    if (ui::Text* text = m_TimerText.Get()) text->SetText(time);
}

void JackpotRobPartyStartWindow::AtInit() {
    // Built here and not in SetSettings, so a new time leaves the description untouched.
    if (ui::Text* description = m_Description.Get())
        description->SetText(m_TextFormatter.HighlightText(TextLocalizer::Localize(BodyKey), TextLocalizer::Localize(BodySelectionKey),
                                                           engine::Color{1.0f, 245.0f / 255.0f, 15.0f / 255.0f, 1.0f}));
    engine::Ref<JackpotRobPartyStartWindow> self(this);
    auto confetti = [self](bool on) {
        // The window and its confetti are checked at the moment of each event, as either may be
        // gone by then.
        if (self && self->UIConfettiParticle) self->UIConfettiParticle->SetActive(on);
    };
    m_OnShown = OnEndShow.Subscribe([confetti](Window*) { confetti(true); });
    m_OnClosing = OnBeginClose.Subscribe([confetti](Window*) { confetti(false); });
    WindowClose::OnTap(m_CloseButton, this);
}

void JackpotRobPartyStartWindow::AtClose() {
    if (auto callback = m_CloseCallback) callback();
    GetGameObject()->SetActive(false);
}

void JackpotRobPartyStartWindow::OnDestroy() {
    m_OnShown = {};
    m_OnClosing = {};
}
