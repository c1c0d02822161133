#pragma once
#include "production/Views/OffScreenWatcher.h"

class MineLine;

namespace Render {

// Hides the figures of a shaft while it is scrolled off screen.
class MineInactiveNotVisibleObject final : public OffScreenWatcher {
public:
    ENGINE_CLONEABLE(MineInactiveNotVisibleObject)
    engine::Ref<MineLine> m_MineLine;

protected:
    void OnCloned(const engine::CloneMap& map) override;
    void BecameInvisible() override;
    void BecameVisible() override;
};

}  // namespace Render
