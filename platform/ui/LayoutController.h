#pragma once
// A component that sets rectangles during the layout rebuild (layout groups, size fitters).
// The rebuild runs each axis in turn, width first.
#include "platform/engine/Component.h"

namespace ui {

class LayoutController : public engine::Component {
public:
    LayoutController();
    virtual void SetLayout(int axis) = 0;
    // 0 for controllers that size their own object (run first, deepest first), 1 for those
    // that place children (run after, outermost first).
    virtual int Order() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ui
