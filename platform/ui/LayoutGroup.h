#pragma once
// Base of the layout groups: they place (and may size) the active child rectangles of their
// object, and report the size their content needs.
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/LayoutController.h"

namespace ui {

class RectTransform;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

class LayoutGroup : public LayoutController, public ILayoutElement {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    float MinSize(int axis) const override { return Totals(axis).min; }
    float PreferredSize(int axis) const override { return Totals(axis).preferred; }
    float FlexibleSize(int axis) const override { return Totals(axis).flexible; }
    int Order() const override { return 1; }

    // The children that take part, in sibling order. The list is the group's own, refilled by
    // the next call: layouts run every frame, and this way they allocate nothing once warm.
    // Inside a rebuild it is taken once for both axes: laying out changes nothing of which
    // children take part.
    const std::vector<RectTransform*>& RectChildren() const;

protected:
    struct Sizes {
        float min = 0, preferred = 0, flexible = 0;
    };
    virtual Sizes Totals(int axis) const = 0;

    RectTransform* SelfRect() const;
    float AlignmentOnAxis(int axis) const;
    // Start of content that needs `requiredSpaceWithoutPadding`, aligned in the free space.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Places a child from the top-left corner: `pos` from the left (axis 0) or down from the
    // top (axis 1); `size` < 0 keeps the child's size.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, float scaleFactor = 1);

private:
    mutable std::vector<RectTransform*> m_RectChildren;
    // The rebuild the list was taken in, 0 when taken outside one.
    mutable std::uint64_t m_RectChildrenPass = 0;
};

}  // namespace ui
