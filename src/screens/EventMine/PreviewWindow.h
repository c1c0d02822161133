#pragma once
// The event before and during its days: the theme's title and description, the countdown to
// its start (or its end while it runs), a go-to-event button while it runs, and a blocker over
// all of it while the player lacks the progress the event asks for.
#include <string>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "events/EventMine/IEventMineWindows.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/EventMine/EventIcons.h"
#include "ui/Windows/Window.h"

class PreviewWindow final : public Window, public IPreviewEventWindow {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Image> iconEvent;
    engine::Ref<ui::Image> backTitle;
    engine::Ref<ui::Image> softMountineImage;
    engine::Ref<ui::Text> timeToStartText;
    engine::Ref<ui::Text> titleWindow;
    engine::Ref<ui::Text> descriptionWindow;
    engine::Ref<ui::Button> closeButton;
    engine::Ref<ui::Button> toEventButton;
    engine::Ref<EventIcons> eventIcons;
    engine::Ref<engine::GameObject> m_BlockerWindow;
    std::string m_EndsIn;
    std::string m_StartIn;

    engine::Event<>& OnTakePart() override { return m_OnTakePart; }
    void SetWindow(const PreviewWindowArgs& args) override;
    void SetActiveBlockerWindow(bool isTutorialComplete) override;
    void ShowWindow() override { Show(); }
    void GoToEventMine();
    void SetTimeLeft();

protected:
    void AtInit() override;
    void AtShow() override;
    void AtClose() override;
    void OnDestroy() override;

private:
    void StopRefresh();

    engine::Event<> m_OnTakePart;
    DateTime m_TimeStartEvent;
    DateTime m_TimeEndEvent;
    bool m_IsActive = false;
    tween::TweenPtr m_Refresh;
    std::vector<engine::Subscription> m_Subscriptions;
};

HOLLIN_CLASS(PreviewWindow, .MonoController().Implements<IPreviewEventWindow>());
