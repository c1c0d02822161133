#pragma once
// The HUD side buttons of the passes, their offers and the weekend's composite offer.
#include <string>

#include "battlepass/Services/BattlePassNotificationConfig.h"

class IBattlePassNotificationController {
public:
    virtual ~IBattlePassNotificationController() = default;
    virtual void ShowNotification(const BattlePassNotificationConfig& config) = 0;
    virtual void HideNotify(const std::string& indexNotification) = 0;
};
