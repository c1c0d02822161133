#pragma once
// Lays the children out in a row or a column, with spacing, padding and alignment; can
// size the children from their preferred and flexible sizes.
#include "platform/ui/LayoutGroup.h"

namespace ui {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    bool reverseArrangement = false;

    void SetLayout(int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_IsVertical(vertical) {}
    Sizes Totals(int axis) const override;

private:
    Sizes ChildSizes(RectTransform* child, int axis) const;
    float ScaleOf(RectTransform* child, int axis) const;
    // The children in placing order; the group's own list, like RectChildren's.
    const std::vector<RectTransform*>& Ordered() const;
    bool m_IsVertical;
    mutable std::vector<RectTransform*> m_Ordered;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    ENGINE_CLONEABLE(HorizontalLayoutGroup)
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    ENGINE_CLONEABLE(VerticalLayoutGroup)
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace ui
