/*
 * Turns a button config into a HUD button with a tap action and, if the config has a timer,
 * countdown callbacks. Taps arrive by button type through one subscription and are looked up in
 * m_ClickActions. The callbacks refresh the button on each tick and hide it on completion.
 */
#include "battlepass/Services/BattlePassNotificationController.h"

#include "platform/engine/Log.h"
#include "ui/Hud/GUIController.h"
#include "ui/Hud/SideNotifyManager.h"

SpecialNotifyManager* BattlePassNotificationController::NotifyManager() {
    // A missing GUI is not remembered: the lookup repeats until it yields a column.
    if (!m_NotifyManager)
        if (auto* gui = GUIController::Instance()) m_NotifyManager = gui->SpecialNotifys();
    return m_NotifyManager;
}

IBattlePassTimeController* BattlePassNotificationController::TimeController() {
    return m_TimeControllerGiven ? m_TimeControllerGiven : m_TimeController.Get();
}

void BattlePassNotificationController::ShowNotification(const BattlePassNotificationConfig& config) {
    if (config.IsEmpty()) return;
    SpecialNotifyManager* manager = NotifyManager();
    if (!manager) {
        engine::Debug::LogError("BattlePassNotificationController >> no side-notify manager");
        return;
    }
    m_ClickSubscription = manager->OnNotifyClicked.Subscribe([this](const std::string& type) { OnClick(type); });
    m_ClickActions.try_emplace(config.IndexNotification(), config.OnClick());
    // The timer pointer leads into config, and null stands for no countdown.
    manager->ShowNotify(config.IndexNotification(), config.Icon(), config.ShowNotify(), config.Timer() ? &*config.Timer() : nullptr);
    if (!config.Timer()) return;
    IBattlePassTimeController* timer = TimeController();
    if (!timer) return;
    // Copied because the callbacks run after this call, when config may be gone.
    const std::string type = config.IndexNotification();
    const std::string pass = config.IndexBattlePass();
    // Each call adds its own pair, named apart so that neither replaces an earlier one.
    const std::string name = "notification:" + type + ":" + std::to_string(++m_TimerSerial);
    // The column and countdowns are fetched anew on each tick, and a tick with either missing does
    // nothing.
    timer->AddTick(pass, TimerAction{this, name, [this, type, pass] {
                                         if (auto* m = NotifyManager())
                                             if (auto* t = TimeController()) m->UpdateTimer(type, t->GetTimeText(pass));
                                     }});
    timer->AddComplete(pass, TimerAction{this, name, [this, type] { HideNotify(type); }});
}

void BattlePassNotificationController::HideNotify(const std::string& indexNotification) {
    if (auto* manager = NotifyManager()) manager->HideNotify(indexNotification);
}

void BattlePassNotificationController::OnClick(const std::string& type) {
    // An unknown type or an empty action is ignored.
    auto it = m_ClickActions.find(type);
    if (it != m_ClickActions.end() && it->second) it->second();
}
