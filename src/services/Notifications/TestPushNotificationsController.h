#pragma once
// The developers' check of the notification road: one notification a minute from now.
#include "core/Notifications/IPushNotificationsController.h"

class TestPushNotificationsController final : public IPushNotificationsController {
public:
    std::optional<std::vector<PushInfo>> GetPushes() override {
        return std::vector<PushInfo>{{DeviceClock::Now() + std::chrono::seconds(60), "Test", "Test Test Test", 0}};
    }
};
