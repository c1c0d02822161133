#pragma once
// Lays the children out in a row or a column, with spacing, padding and alignment; can
// size the children from their preferred and flexible sizes.
#include <vector>

#include "platform/ui/Geometry.h"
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

    // What the group read and where it left each child the last time it placed an axis. The
    // layout runs every frame and nearly always finds the same: when every value it would read
    // reads the same and every child still stands where it was put, placing again would write
    // back what is there, so it is skipped. A copy places afresh.
    struct Settings {
        RectOffset padding;
        TextAnchor childAlignment;
        float spacing;
        bool flags[7];
        bool operator==(const Settings& other) const;
    };
    struct PlacedChild {
        RectTransform* rect;
        Sizes sizes;
        float scale;
        Vector2 pivot, anchorMin, anchorMax, sizeDelta, position;
    };
    struct Placed {
        bool valid = false;
        Settings settings{};
        Rect rect;
        std::vector<PlacedChild> children;
        Placed() = default;
        Placed(const Placed&) {}
        Placed& operator=(const Placed&) {
            valid = false;
            return *this;
        }
    };
    Settings CurrentSettings() const;
    void Place(int axis, const std::vector<RectTransform*>& children);
    // `sizes`: the children's sizes as the placing reads them, before it moves anything.
    bool PlacedAsBefore(int axis, const std::vector<RectTransform*>& children, const std::vector<Sizes>& sizes) const;
    void RememberPlacing(int axis, const std::vector<RectTransform*>& children, const std::vector<Sizes>& sizes);
    Placed m_Placed[2];
    std::vector<Sizes> m_ChildSizes;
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
