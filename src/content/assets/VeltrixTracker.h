#pragma once
// Put by the asset controller on every object it instantiates: the name of the asset the
// object was made from, and word when the object is destroyed.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace Common::Assets {

class VeltrixTracker final : public engine::Component {
public:
    std::string Key;
    engine::Event<VeltrixTracker*> OnDestroyed;

protected:
    void OnDestroy() override { OnDestroyed.Invoke(this); }
};

}  // namespace Common::Assets
