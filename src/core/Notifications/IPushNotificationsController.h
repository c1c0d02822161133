#pragma once
// A feature that asks for local notifications while the game is away.
#include <optional>
#include <vector>

#include "core/Notifications/PushInfo.h"

class IPushNotificationsController {
public:
    virtual ~IPushNotificationsController() = default;
    // Nothing when the feature has no notification to schedule now.
    virtual std::optional<std::vector<PushInfo>> GetPushes() = 0;
};
