#pragma once
// Announces a rob party when it begins, with how long it lasts; confetti falls while it shows.
// The party's first button comes once the player has closed it.
#include <functional>
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "core/TextFormatter.h"
#include "events/Jackpot/Views/IJackpotRobPartyStartWindow.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/Windows/Window.h"

class JackpotRobPartyStartWindow final : public Window, public Jackpot::IJackpotRobPartyStartWindow {
public:
    static constexpr const char* BodyKey = "robert_party/start_body";
    static constexpr const char* BodySelectionKey = "robert_party/start_body_selection";

    // ---- set in the scene ----
    engine::Ref<ui::Text> m_TimerText;
    engine::Ref<ui::Text> m_Description;
    engine::Ref<engine::GameObject> UIConfettiParticle;
    engine::Ref<ui::Button> m_CloseButton;

    void SetCloseCallback(std::function<void()> closeCallback) override { m_CloseCallback = std::move(closeCallback); }
    void SetSettings(const std::string& time) override;
    void Show() override { Window::Show(); }

protected:
    void AtInit() override;
    void AtClose() override;
    void OnDestroy() override;

private:
    std::function<void()> m_CloseCallback;
    Utility::TextFormatter m_TextFormatter;
    engine::Subscription m_OnShown;
    engine::Subscription m_OnClosing;
};

HOLLIN_CLASS(JackpotRobPartyStartWindow, .MonoController());
