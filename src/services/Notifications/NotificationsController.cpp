/*
 * Schedules local notifications when the game loses focus and cancels them when it returns.
 * Contributors supply dated pushes; RegisterPushes drops past ones, shifts early-morning ones and
 * passes each to Send, which prepares the channel before handing it over. Separately, Initing arms
 * a chain that leads to the permission question: a booster effect change, then the closing of all
 * windows, then ShowNotificationWindow. The saved counter keeps that chain from asking again.
 */
#include "services/Notifications/NotificationsController.h"

#include "core/DebugExtension.h"
#include "core/Hollin/Beans.h"
#include "core/Timer/TimeMaster.h"
#include "platform/services/ILocalNotifications.h"
#include "production/Interfaces/IBoosterController.h"
#include "services/Settings/SettingsController.h"
#include "ui/Windows/NotificationWindow.h"
#include "ui/Windows/WindowController.h"

namespace {
// Looked up anew on every call and null when no service is registered, so callers test it first.
services::ILocalNotifications* Service() { return Hollin::Beans::Find<services::ILocalNotifications>(); }

NotificationWindow* FindNotificationWindow() {
    WindowController* windows = WindowController::Instance();
    if (!windows) return nullptr;
    for (Window* window : windows->Windows())
        if (auto* notification = dynamic_cast<NotificationWindow*>(window)) return notification;
    return nullptr;
}
}  // namespace

// A list given through SetPushControllers always wins. Otherwise the injected list is taken at
// start and again before each registration, so contributors that arrive later are still included.
void NotificationsController::TakeInjected() {
    if (m_HasPushControllers) return;
    if (m_InjectedPushControllers.HasValue()) m_PushControllers = m_InjectedPushControllers.Items();
}

MasterFSM::OperationStatus NotificationsController::Initing() {
    TakeInjected();
    ClearPush();
    if (QuestionPending()) {
        if (auto* boosters = m_Boosters.Get()) {
            m_BoosterEffect = boosters->OnEffectChange().Subscribe([this](float) {
                // Tested again on every effect change, because the answer may have been settled
                // since start; a subscription already waiting for the windows must not be doubled.
                if (!QuestionPending() || m_AllWindowsClosed) return;
                if (WindowController* windows = WindowController::Instance())
                    m_AllWindowsClosed = windows->OnAllWindowsClosed.Subscribe([this] { ShowNotificationWindow(); });
            });
        }
    }
    return MasterFSM::kDone;
}

bool NotificationsController::QuestionPending() const {
    auto* settings = m_Settings.Get();
    if (!settings) return false;
    // The question is open only while notifications are off and the window has not been counted
    // once; without settings it isn't asked at all.
    return !settings->Data().notificationOn && settings->Data().m_CountShowNotificationWindow <= 0;
}

void NotificationsController::OnFocus(bool focus) {
    if (focus) ClearPush();
    else RegisterPushes();
}

void NotificationsController::ClearPush() {
    DebugExtension::Log(*this, "ClearPush");
    if (auto* service = Service()) service->CancelAll();
}

// 03:20 becomes 09:00, while 08:00 exactly is not below the limit and stays 08:00.
DateTime NotificationsController::CheckPushTime(DateTime date) {
    const DateTime day = DateOnly(date);
    if (date - day < std::chrono::hours(8)) return day + std::chrono::hours(9);
    return date;
}

void NotificationsController::RegisterPushes() {
    TakeInjected();
    std::vector<IPushNotificationsController*> controllers = m_PushControllers;
    // The test contributor replaces the whole list rather than joining it.
    if (m_TestPush) controllers = {m_TestPush.get()};
    if (controllers.empty()) return;
    const DateTime now = Utils::Timer::TimeMaster::Now();
    for (IPushNotificationsController* controller : controllers) {
        if (!controller) continue;
        auto pushes = controller->GetPushes();
        if (!pushes) continue;
        for (PushInfo& push : *pushes) {
            // Tested before the shift, which only ever moves a date later, so a push that passes
            // here is still to come afterwards.
            if (push.date < now) continue;
            push.date = CheckPushTime(push.date);
            Send(push);
        }
    }
}

// Runs for every push sent, so initialization and channel registration are repeated each time. A
// missing service counts as a failed initialization.
bool NotificationsController::InitializeAndroidChannel() {
    auto* service = Service();
    m_IsInitialized = service && service->Initialize();
    if (!m_IsInitialized) {
        DebugExtension::LogError(*this, "Notification: Android was not Initialized");
        return false;
    }
    service->RegisterChannel({m_ChanelID, m_ChanelName, m_ChanelDescription, 3});
    DebugExtension::Log(*this, "Notification: Initialized");
    return true;
}

void NotificationsController::Send(const PushInfo& push) {
    DebugExtension::Log(*this, "Notification: " + push.title + " " + push.text + " " + FormatRoundTrip(push.date));
    DebugExtension::Log(*this, "Notification: is Android");
    // Success also proves that a service exists, which the unchecked call at the end relies on.
    if (!InitializeAndroidChannel()) return;
    services::LocalNotification notification;
    notification.title = push.title;
    notification.text = push.text;
    // Rounds down to whole seconds: 10:00:05.9 fires at 10:00:05.
    notification.fireTime = std::chrono::floor<std::chrono::seconds>(push.date);
    notification.repeatSeconds = push.repeatTime;
    if (Service()->Send(notification, m_ChanelID) == -1) DebugExtension::LogErrorMethod(*this, "id == -1");
}

void NotificationsController::ShowNotificationWindow() {
    // Dropped first so that the next closing of all windows doesn't lead here again.
    m_AllWindowsClosed = {};
    auto* settings = m_Settings.Get();
    if (!settings) return;
    // Counted even if no window is found below; from 0 it becomes 1, and QuestionPending is false
    // from then on.
    ++settings->Data().m_CountShowNotificationWindow;
    if (NotificationWindow* window = FindNotificationWindow()) {
        // The answer may come after the scene is gone (the permission dialog): it then changes nothing.
        engine::Ref<NotificationsController> self(this);
        auto set = [self](bool on) {
            if (SettingsController* s = self ? self->m_Settings.Get() : nullptr) s->SetNotification(on);
        };
        // The first callback is the refusal, the second the consent. Consent takes effect at once
        // if there is no service or the permission is already held; otherwise the system is asked,
        // and only the first of its three outcomes turns the setting on.
        window->SetSetting([set] { set(false); },
                           [set] {
                               auto* service = Service();
                               if (!service || service->HasPermission(m_AndroidPermission)) {
                                   set(true);
                                   return;
                               }
                               service->RequestPermission(
                                   m_AndroidPermission, [set] { set(true); }, [set] { set(false); }, [set] { set(false); });
                           });
        window->Show();
    }
    // The setting is turned on here with or without a window; a refusal that comes later turns it
    // off again.
    settings->SetNotification(true);
}

void NotificationsController::SetTestPushMode() { m_TestPush = std::make_unique<TestPushNotificationsController>(); }

// Both subscriptions hold callbacks that capture this object, so they are let go before it
// disappears.
void NotificationsController::OnDestroy() {
    m_BoosterEffect = {};
    m_AllWindowsClosed = {};
}
