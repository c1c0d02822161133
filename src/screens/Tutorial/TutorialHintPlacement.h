#pragma once
// Keeps the tutorial's help line away from what the arrow points at: low on the screen, over
// the mine's lower shafts, unless the target (and its finger) stands near there; then at the
// top. The top covers the surface's lines and their labels, so it is the second choice.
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
    // How far above the low place a target must stand for the help line to take it.
    float m_Clearance = 360;

protected:
    void LateUpdate() override;
};

}  // namespace Tutorial
