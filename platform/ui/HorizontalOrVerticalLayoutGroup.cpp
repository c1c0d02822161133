/*
 * Measures the children and sets them in a line along one axis, and each within the full breadth
 * on the other. SetLayout handles one axis per call: it collects the children and their sizes,
 * stops if PlacedAsBefore finds nothing changed, and otherwise runs Place and then
 * RememberPlacing. Totals adds up the sizes along the line and takes the largest across it; Place
 * uses these sums to share out the space. The child lists and the placing records are members
 * reused between calls.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace ui {

const std::vector<RectTransform*>& HorizontalOrVerticalLayoutGroup::Ordered() const {
    // Reverses a list of its own, which the next call refills, so a reference from an earlier call
    // then shows the new contents.
    m_Ordered = RectChildren();
    if (reverseArrangement) std::reverse(m_Ordered.begin(), m_Ordered.end());
    return m_Ordered;
}

float HorizontalOrVerticalLayoutGroup::ScaleOf(RectTransform* child, int axis) const {
    bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    if (!useScale) return 1;
    auto* go = child->GetGameObject();
    return axis == 0 ? go->localScale.x : go->localScale.y;
}

LayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis) const {
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    Sizes s;
    if (controlSize) {
        s.min = LayoutUtility::GetMinSize(child, axis);
        s.preferred = LayoutUtility::GetPreferredSize(child, axis);
        s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        Vector2 size = child->GetSizeDelta();
        // A child the group does not size counts with its present size as both minimum and
        // preferred.
        s.min = s.preferred = axis == 0 ? size.x : size.y;
    }
    // Raises the flexible share to at least 1: a child with 0 gets 1, one with 3 keeps 3.
    if (forceExpand) s.flexible = std::max(s.flexible, 1.f);
    return s;
}

LayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::Totals(int axis) const {
    float combinedPadding = axis == 0 ? padding.Horizontal() : padding.Vertical();
    Sizes total{combinedPadding, combinedPadding, 0};
    // True for the width of a column and the height of a row.
    bool alongOtherAxis = m_IsVertical != (axis == 1);
    // Order does not matter to sums and maxima, and calling Ordered here would refill the list
    // that Place is about to walk.
    const auto& children = RectChildren();
    for (auto* child : children) {
        Sizes s = ChildSizes(child, axis);
        float scale = ScaleOf(child, axis);
        s.min *= scale;
        s.preferred *= scale;
        s.flexible *= scale;
        if (alongOtherAxis) {
            total.min = std::max(s.min + combinedPadding, total.min);
            total.preferred = std::max(s.preferred + combinedPadding, total.preferred);
            total.flexible = std::max(s.flexible, total.flexible);
        } else {
            total.min += s.min + spacing;
            total.preferred += s.preferred + spacing;
            total.flexible += s.flexible;
        }
    }
    if (!alongOtherAxis && !children.empty()) {
        // Takes off the gap after the last child: three children of 50 with spacing 10 and padding
        // 20 give 20 + 3 * 60 - 10 = 190.
        total.min -= spacing;
        total.preferred -= spacing;
    }
    // A child's preferred size may be below its minimum, so the total is lifted to keep the range
    // valid for Place.
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

bool HorizontalOrVerticalLayoutGroup::Settings::operator==(const Settings& other) const {
    return padding.left == other.padding.left && padding.right == other.padding.right && padding.top == other.padding.top &&
           padding.bottom == other.padding.bottom && childAlignment == other.childAlignment && spacing == other.spacing &&
           std::equal(std::begin(flags), std::end(flags), std::begin(other.flags));
}

HorizontalOrVerticalLayoutGroup::Settings HorizontalOrVerticalLayoutGroup::CurrentSettings() const {
    // A new setting that affects placing must be added here and to the comparison, or changing it
    // would not trigger a new placing.
    return {padding,
            childAlignment,
            spacing,
            {childForceExpandWidth, childForceExpandHeight, childControlWidth, childControlHeight, childScaleWidth, childScaleHeight,
             reverseArrangement}};
}

// Everything SetLayout reads for an axis: the settings, the group's rectangle, the children
// in order with their sizes, scales and pivots; and everything it writes: the children's
// anchors, size and place. (The anchors and pivot with the group's rectangle fix the point a
// child's place is measured from.)
bool HorizontalOrVerticalLayoutGroup::PlacedAsBefore(int axis, const std::vector<RectTransform*>& children,
                                                     const std::vector<Sizes>& sizes) const {
    const Placed& placed = m_Placed[axis];
    if (!placed.valid || placed.children.size() != children.size() || !(placed.settings == CurrentSettings())) return false;
    if (!(SelfRect()->GetRect() == placed.rect)) return false;
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform* child = children[i];
        const PlacedChild& was = placed.children[i];
        const auto* go = child->GetGameObject();
        // The stored pointer is only compared, never followed, so it may outlive its child. Values
        // are compared exactly; a child moved or resized by other code makes the group place
        // again.
        if (was.rect != child || was.pivot != child->GetPivot() || was.anchorMin != child->GetAnchorMin() ||
            was.anchorMax != child->GetAnchorMax() || was.sizeDelta != child->GetSizeDelta() || was.position.x != go->localPosition.x ||
            was.position.y != go->localPosition.y || was.scale != ScaleOf(child, axis))
            return false;
        const Sizes& s = sizes[i];
        if (s.min != was.sizes.min || s.preferred != was.sizes.preferred || s.flexible != was.sizes.flexible) return false;
    }
    return true;
}

void HorizontalOrVerticalLayoutGroup::RememberPlacing(int axis, const std::vector<RectTransform*>& children,
                                                      const std::vector<Sizes>& sizes) {
    Placed& placed = m_Placed[axis];
    placed.valid = true;
    placed.settings = CurrentSettings();
    // Runs after Place, so positions, anchors and size deltas are the results, while the sizes
    // passed in were measured before it.
    placed.rect = SelfRect()->GetRect();
    placed.children.clear();
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform* child = children[i];
        const auto* go = child->GetGameObject();
        placed.children.push_back({child, sizes[i], ScaleOf(child, axis), child->GetPivot(), child->GetAnchorMin(),
                                   child->GetAnchorMax(), child->GetSizeDelta(), {go->localPosition.x, go->localPosition.y}});
    }
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    auto* rt = SelfRect();
    if (!rt) return;
    const auto& children = Ordered();
    m_ChildSizes.clear();
    // Entries match the children by index, which the comparison and the record both depend on.
    for (RectTransform* child : children) m_ChildSizes.push_back(ChildSizes(child, axis));
    if (PlacedAsBefore(axis, children, m_ChildSizes)) return;
    Place(axis, children);
    RememberPlacing(axis, children, m_ChildSizes);
}

void HorizontalOrVerticalLayoutGroup::Place(int axis, const std::vector<RectTransform*>& children) {
    auto* rt = SelfRect();
    float size = axis == 0 ? rt->GetSize().x : rt->GetSize().y;
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool alongOtherAxis = m_IsVertical != (axis == 1);
    float alignment = AlignmentOnAxis(axis);
    if (alongOtherAxis) {
        float innerSize = size - (axis == 0 ? padding.Horizontal() : padding.Vertical());
        for (auto* child : children) {
            Sizes s = ChildSizes(child, axis);
            float scale = ScaleOf(child, axis);
            // Without a flexible share the child stops at its preferred size. With 180 inside the
            // padding, a child of minimum 50 and preferred 100 gets 100, or 180 if it is flexible.
            float required = std::clamp(innerSize, s.min, s.flexible > 0 ? size : s.preferred);
            float start = StartOffset(axis, required * scale);
            if (controlSize) {
                SetChildAlongAxis(child, axis, start, required, scale);
            } else {
                float current = axis == 0 ? child->GetSizeDelta().x : child->GetSizeDelta().y;
                // An unsized child is shifted within the space meant for it: 100 of space, a size
                // of 60 and an alignment of 0.5 move it by 20.
                SetChildAlongAxis(child, axis, start + (required - current) * alignment, -1, scale);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding.left : padding.top;
    Sizes total = Totals(axis);
    float itemFlexibleMultiplier = 0;
    float surplus = size - total.preferred;
    if (surplus > 0) {
        // With no flexible child to take the surplus, the children are aligned as one block; the
        // padding is left out of the block's size.
        if (total.flexible == 0) pos = StartOffset(axis, total.preferred - (axis == 0 ? padding.Horizontal() : padding.Vertical()));
        else if (total.flexible > 0) itemFlexibleMultiplier = surplus / total.flexible;
    }
    float minMaxLerp = 0;
    // Between the two totals each child shrinks by the same fraction: size 150 with minimum 100
    // and preferred 200 gives 0.5. Below the minimum the children keep their minimum sizes and run
    // past the edge. Equal totals are skipped to avoid dividing by zero.
    if (total.min != total.preferred) minMaxLerp = Clamp01((size - total.min) / (total.preferred - total.min));
    for (auto* child : children) {
        Sizes s = ChildSizes(child, axis);
        float scale = ScaleOf(child, axis);
        float childSize = Lerp(s.min, s.preferred, minMaxLerp) + s.flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize, scale);
        } else {
            float current = axis == 0 ? child->GetSizeDelta().x : child->GetSizeDelta().y;
            SetChildAlongAxis(child, axis, pos + (childSize - current) * alignment, -1, scale);
        }
        // Advances by the scaled size, as Totals counted it.
        pos += childSize * scale + spacing;
    }
}

}  // namespace ui
