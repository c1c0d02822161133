#pragma once
// A line whose produce waits in a container until the next line fetches it.
#include "core/BigIntegerWrapper.h"
#include "core/IReadOnlyBigIntegerWrapper.h"
#include "platform/engine/Event.h"

class IProductContainer {
public:
    virtual ~IProductContainer() = default;
    // (new amount)
    virtual engine::Event<const Utility::Datas::IReadOnlyBigIntegerWrapper&>& OnResourcesChanged() = 0;
    virtual const Utility::Datas::BigIntegerWrapper& ContainerAmount() const = 0;
    // min(request, amount); the container does not change.
    virtual Utility::Datas::BigIntegerWrapper RequestResources(const Utility::Datas::BigIntegerWrapper& request) const = 0;
    // Takes min(request, amount) out of the container and returns it.
    virtual Utility::Datas::BigIntegerWrapper LoadOutResources(const Utility::Datas::BigIntegerWrapper& request) = 0;
};
