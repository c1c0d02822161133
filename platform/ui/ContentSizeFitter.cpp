/*
 * One axis is fitted per call: LayoutUtility measures the rectangle on the same object and the
 * result is written back to it. An unconstrained axis keeps its size.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace ui {

void ContentSizeFitter::SetLayout(int axis) {
    FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    if (fit == FitMode::Unconstrained) return;
    auto* rt = GetGameObject() ? GetGameObject()->GetComponent<RectTransform>() : nullptr;
    if (!rt) return;
    float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace ui
