#pragma once
// Told once per store purchase when it has been given, with the product's catalogue row.
#include "platform/engine/Event.h"
#include "shop/IAppConfig.h"

class IPurchaseNotifier {
public:
    virtual ~IPurchaseNotifier() = default;
    virtual engine::Event<const IAppConfig&>& OnPurchaseCompleted() = 0;
};
