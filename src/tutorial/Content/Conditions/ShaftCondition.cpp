#include "tutorial/Content/Conditions/ShaftCondition.h"

#include "production/IMinesState.h"

namespace Content::Conditions {

void ShaftCondition::Initialize() {
    if (!_controller) return;
    if (_controller->MinesCount() > _openedShaftIndex) return ForceComplete();
    // Every further shaft at or past the index reports again, so the gate's content is
    // shown again for it.
    m_ShaftAdded = _controller->OnMineAdded().Subscribe([this](int index) {
        if (index >= _openedShaftIndex) ForceComplete();
    });
}

}  // namespace Content::Conditions
