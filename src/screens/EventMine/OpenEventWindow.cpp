/*
 * Presents the running event and carries out its three actions: going to the event island, opening
 * the shop at the boosts, and ending the event to collect. SetWindow fills in the look, rebuilds
 * the task list from TasksEventController and starts a one-second refresh of the time left.
 * AtClose stops that refresh and gives the task rows back, so SetWindow has to run again before a
 * later showing if the list and the clock are to work.
 */
#include "screens/EventMine/OpenEventWindow.h"

#include "events/EventMine/TasksEventController.h"
#include "screens/EventMine/EventDuration.h"
#include "screens/EventMine/EventText.h"
#include "ui/Hud/HudWindows.h"
#include "world/Locations/IMapWindow.h"
#include "world/Locations/LocationsController.h"

void OpenEventWindow::AtInit() {
    engine::Ref<OpenEventWindow> self(this);
    m_Subscriptions.clear();
    // Binds a button to a member function and skips a button the scene does not set. The handler
    // goes through a Ref to the window, so a click after the window is gone does nothing.
    auto bind = [&](ui::Button* button, void (OpenEventWindow::*handler)()) {
        if (button)
            m_Subscriptions.push_back(button->onClick.Subscribe([self, handler] {
                if (self) (self.Get()->*handler)();
            }));
    };
    bind(closeButton.Get(), &OpenEventWindow::Close);
    bind(eventOpenButton.Get(), &OpenEventWindow::TakePart);
    bind(boostButton.Get(), &OpenEventWindow::Boost);
    bind(getRewardButton.Get(), &OpenEventWindow::GetReward);
    if (MainPartTaskEventPrefab* tasks = mainPart.Get()) tasks->Init();
}

void OpenEventWindow::SetWindow(const OpenEventWindowArgs& args) {
    if (ui::Image* icon = iconEvent.Get()) icon->sprite = args.look.icon;
    endEventData = args.timeEndEvent;
    if (ui::Text* title = titleWindow.Get()) {
        // The title is put into the welcome and description patterns; a pattern with no place for
        // it is shown without it.
        title->SetText(FormatEventText(args.look.welcome, args.look.title));
        title->color = args.look.textColor;
    }
    if (ui::Text* description = descriptionWindow.Get()) description->SetText(FormatEventText(args.look.description, args.look.title));
    if (ui::Image* back = backMain.Get()) back->color = args.look.backColor;
    if (ui::Image* bottom = backBottonPart.Get()) bottom->sprite = args.backBottonPartSprite;
    if (ParticlesOpenWindowEvent* strip = particlesOpenWindowEvent.Get()) strip->SetSprites(args.bottonPartSprite);
    if (MainPartTaskEventPrefab* tasks = mainPart.Get())
        if (const TasksEventController* controller = TasksEventController::Instance()) tasks->SetTasksEventPrefab(controller->Descriptions());
    if (engine::GameObject* buttons = buttonsPart.Get()) buttons->SetActive(args.needShowButtons);
    // Written at once because the repeating call below first fires after a full second.
    SetTimeLeft();
    if (ui::Image* back = backTitle.Get()) back->GetGameObject()->SetActive(args.look.coldSeason);
    // A refresh loops without end, so refilling an open window would otherwise leave two of them
    // running.
    StopRefresh();
    engine::Ref<OpenEventWindow> self(this);
    m_Refresh = tween::Tween::DelayedCall(1.0f, nullptr, true)->SetLoops(-1)->SetTarget(this)->OnStepComplete([self] {
        if (self) self->SetTimeLeft();
    });
}

void OpenEventWindow::SetTimeLeft() {
    if (ui::Text* text = timeLeft.Get()) text->SetText(EventDurationText(endEventData));
}

void OpenEventWindow::TakePart() {
    if (auto* locations = LocationsController::Instance()) locations->SetLocation({Island::EventLocation, Location::Location1});
    // A map that is open is closed and also taken off the window stack; one that is not open is
    // left alone.
    if (auto* map = m_MapWindow.Get(); map && map->MapIsOpen()) {
        map->Close();
        map->RemoveFromStack();
    }
    Close();
    // Raised last, so listeners run after the location is set and this window has been told to
    // close.
    m_OnTakePart.Invoke();
}

// The shop is reached through the window manager as the HUD's shop button reaches it: the shop
// window is registered there, not offered by the container.
void OpenEventWindow::Boost() { HudWindows::ShopAt(ShopTab::Boosts); }

void OpenEventWindow::GetReward() {
    if (auto* tasks = TasksEventController::Instance()) tasks->Instance_OnEndEvent();
}

void OpenEventWindow::AtClose() {
    StopRefresh();
    if (MainPartTaskEventPrefab* tasks = mainPart.Get()) tasks->OnClose();
    GetGameObject()->SetActive(false);
}

void OpenEventWindow::OnDestroy() { StopRefresh(); }

void OpenEventWindow::StopRefresh() {
    if (m_Refresh) m_Refresh->Kill();
    m_Refresh = nullptr;
}
