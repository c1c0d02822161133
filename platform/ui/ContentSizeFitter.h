#pragma once
// Sizes its own rectangle to the minimum or preferred size of its content.
#include "platform/ui/LayoutController.h"

namespace ui {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public LayoutController {
public:
    ENGINE_CLONEABLE(ContentSizeFitter)

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout(int axis) override;
    int Order() const override { return 0; }
};

}  // namespace ui
