#pragma once
#include "production/Views/OffScreenWatcher.h"

class TradeController;

namespace Render {

// Hides the figures of the warehouse while it is scrolled off screen.
class TradeInactiveNotVisibleObject final : public OffScreenWatcher {
public:
    ENGINE_CLONEABLE(TradeInactiveNotVisibleObject)
    engine::Ref<TradeController> m_TradeController;

protected:
    void OnCloned(const engine::CloneMap& map) override;
    void BecameInvisible() override;
    void BecameVisible() override;
};

}  // namespace Render
