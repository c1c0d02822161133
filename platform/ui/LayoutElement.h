#pragma once
// Overrides the sizes an element reports to the layout, or takes it out of the layout.
#include "platform/engine/Component.h"
#include "platform/ui/ILayoutElement.h"

namespace ui {

class LayoutElement : public engine::Component, public ILayoutElement {
public:
    ENGINE_CLONEABLE(LayoutElement)

    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    int layoutPriority = 1;

    float MinSize(int axis) const override { return axis == 0 ? minWidth : minHeight; }
    float PreferredSize(int axis) const override { return axis == 0 ? preferredWidth : preferredHeight; }
    float FlexibleSize(int axis) const override { return axis == 0 ? flexibleWidth : flexibleHeight; }
    int LayoutPriority() const override { return layoutPriority; }
};

}  // namespace ui
