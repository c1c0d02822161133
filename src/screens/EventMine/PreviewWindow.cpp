/*
 * Shows the event before it starts and while it runs, with one countdown serving both cases:
 * m_IsActive picks the label and the date. SetWindow stores the dates and the flag, fills in the
 * look and starts a refresh once a second, which ends when the window closes or is destroyed. The
 * blocker is set separately through SetActiveBlockerWindow, so SetWindow leaves it as it was.
 */
#include "screens/EventMine/PreviewWindow.h"

#include <typeindex>

#include "core/Hollin/Beans.h"
#include "core/TextLocalizer.h"
#include "screens/CollectMoney/CollectMoneyWindow.h"
#include "screens/Common/WindowClose.h"
#include "screens/EventMine/EventDuration.h"
#include "screens/EventMine/EventText.h"
#include "ui/Windows/WindowController.h"
#include "world/Locations/LocationsController.h"

void PreviewWindow::AtInit() {
    // Both labels are looked up once here and reused at each tick, so AtInit has to come before
    // SetWindow for the countdown to have its label.
    m_EndsIn = TextLocalizer::Localize("EventMine_EndsIn");
    m_StartIn = TextLocalizer::Localize("EventMine_Map_StartsIn");
    engine::Ref<PreviewWindow> self(this);
    m_Subscriptions.clear();
    m_Subscriptions.push_back(WindowClose::WhileHeld(closeButton, this));
    if (toEventButton)
        m_Subscriptions.push_back(toEventButton->onClick.Subscribe([self] {
            if (self) self->GoToEventMine();
        }));
}

void PreviewWindow::SetWindow(const PreviewWindowArgs& args) {
    // The dates and the flag are stored before SetTimeLeft is called below, because it reads them
    // from the members and takes no arguments.
    m_TimeStartEvent = args.timeStartEvent;
    m_TimeEndEvent = args.timeEndEvent;
    m_IsActive = args.isActive;
    if (ui::Text* title = titleWindow.Get()) {
        title->SetText(FormatEventText(args.look.welcome, args.look.title));
        title->color = args.look.textColor;
    }
    if (ui::Text* description = descriptionWindow.Get()) description->SetText(FormatEventText(args.look.description, args.look.title));
    if (ui::Image* icon = iconEvent.Get()) icon->sprite = args.look.icon;
    if (ui::Image* mountain = softMountineImage.Get()) mountain->sprite = args.softMountineImage;
    if (ui::Image* back = backTitle.Get()) back->GetGameObject()->SetActive(args.look.coldSeason);
    SetTimeLeft();
    if (ui::Button* go = toEventButton.Get()) go->GetGameObject()->SetActive(m_IsActive);
    if (EventIcons* icons = eventIcons.Get()) icons->SetIcons(args.backPreview);
    // One refresh a second while the window is up; a new filling replaces it.
    StopRefresh();
    engine::Ref<PreviewWindow> self(this);
    m_Refresh = tween::Tween::DelayedCall(1.0f, nullptr, true)->SetLoops(-1)->SetTarget(this)->OnStepComplete([self] {
        if (self) self->SetTimeLeft();
    });
}

void PreviewWindow::SetTimeLeft() {
    ui::Text* text = timeToStartText.Get();
    if (!text) return;
    // For an event that starts on day 3 and ends on day 7, the line counts to day 3 while
    // m_IsActive is false and to day 7 once it is true. The flag changes only through SetWindow,
    // not by the clock passing the start.
    text->SetText((m_IsActive ? m_EndsIn : m_StartIn) + " " + EventDurationText(m_IsActive ? m_TimeEndEvent : m_TimeStartEvent));
}

void PreviewWindow::SetActiveBlockerWindow(bool isTutorialComplete) {
    // The argument is inverted: true hides the blocker and false shows it.
    if (engine::GameObject* blocker = m_BlockerWindow.Get()) blocker->SetActive(!isTutorialComplete);
}

// The location is set before the event is raised, so listeners already find the event island
// selected. The window closes after they have run.
void PreviewWindow::GoToEventMine() {
    if (WindowController* windows = WindowController::Instance()) windows->RemoveWindowFromStack(std::type_index(typeid(CollectMoneyWindow)));
    if (auto* locations = LocationsController::Instance()) locations->SetLocation({Island::EventLocation, Location::Location1});
    m_OnTakePart.Invoke();
    Close();
}

void PreviewWindow::AtShow() { GetGameObject()->SetActive(true); }

void PreviewWindow::AtClose() {
    StopRefresh();
    GetGameObject()->SetActive(false);
}

void PreviewWindow::OnDestroy() { StopRefresh(); }

void PreviewWindow::StopRefresh() {
    // Kill ends the endless loop; clearing the pointer makes a second call, such as AtClose
    // followed by OnDestroy, harmless.
    if (m_Refresh) m_Refresh->Kill();
    m_Refresh = nullptr;
}
