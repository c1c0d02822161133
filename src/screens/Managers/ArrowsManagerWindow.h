#pragma once
// The managers window's two arrows, which move it to the neighbouring line.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"

namespace Windows::Managers {

class ArrowsManagerWindow final : public engine::Component {
public:
    // ---- set in the template ----
    engine::Ref<ui::Button> leftArrow;
    engine::Ref<ui::Button> rightArrow;

    // Each arrow runs its handler only; an empty handler leaves the arrow doing nothing.
    void Init(std::function<void()> onLeft, std::function<void()> onRight);
};

}  // namespace Windows::Managers
