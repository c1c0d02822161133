#pragma once
// The offline-income collection window; the game screens provide it through the container.
// The window decides what the player gets (an advertisement may double it) and hands that
// to `collect`, at most once; an offer that is replaced by a newer one pays nothing.
#include <functional>

#include "core/BigIntegerWrapper.h"
#include "production/LocationConfig.h"
#include "platform/services/IAnalyticEvents.h"

class ICollectMoneyWindow {
public:
    using CollectCallback = std::function<void(const Utility::Datas::BigIntegerWrapper& credited)>;

    virtual ~ICollectMoneyWindow() = default;
    // Fills the window with what `location` earned over `seconds`; `analytics` may be null.
    virtual void SetLocation(const LocationConfig& location, const Utility::Datas::BigIntegerWrapper& amount, float seconds,
                             services::IAnalyticEvents* analytics, CollectCallback collect) = 0;
    virtual void Show() = 0;
};
