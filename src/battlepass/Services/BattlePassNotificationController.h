#pragma once
// Shows the passes' side buttons through the HUD's side-notify column. The first tap action
// given for a button type stays; a button with a countdown follows its pass's countdown and
// hides when it completes.
#include <functional>
#include <map>
#include <string>

#include "battlepass/Services/IBattlePassNotificationController.h"
#include "battlepass/Timing/IBattlePassTimeController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "platform/engine/Event.h"

class SpecialNotifyManager;

class BattlePassNotificationController final : public IBattlePassNotificationController, public Hollin::Injectable {
public:
    BattlePassNotificationController() = default;
    // Tests: the column and countdowns of their own.
    BattlePassNotificationController(SpecialNotifyManager* notifyManager, IBattlePassTimeController* timeController)
        : m_NotifyManager(notifyManager), m_TimeControllerGiven(timeController) {}

    void ShowNotification(const BattlePassNotificationConfig& config) override;
    void HideNotify(const std::string& indexNotification) override;

private:
    SpecialNotifyManager* NotifyManager();
    IBattlePassTimeController* TimeController();
    void OnClick(const std::string& type);

    Hollin::Inject<IBattlePassTimeController> m_TimeController{this};
    SpecialNotifyManager* m_NotifyManager = nullptr;
    IBattlePassTimeController* m_TimeControllerGiven = nullptr;
    std::map<std::string, std::function<void()>> m_ClickActions;
    engine::Subscription m_ClickSubscription;
    int m_TimerSerial = 0;
};

HOLLIN_CLASS(BattlePassNotificationController, .Controller().Implements<IBattlePassNotificationController>());
