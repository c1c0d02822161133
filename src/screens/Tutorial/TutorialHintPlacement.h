#pragma once
// Keeps the tutorial's help line away from what the arrow points at: at the bottom of the
// screen while the target is in its upper half, at the top otherwise.
#include "platform/engine/Component.h"
#include "platform/ui/RectTransform.h"

namespace Tutorial {

class TutorialArrowClickPool;

class TutorialHintPlacement final : public engine::Component {
public:
    ui::RectTransform* m_Hint = nullptr;
    TutorialArrowClickPool* m_Pool = nullptr;
    float m_LowY = -560;
    float m_HighY = 520;

protected:
    void LateUpdate() override;
};

}  // namespace Tutorial
