/*
 * Turns a group's child list, alignment and padding into positions for its children. RectChildren
 * picks the children that take part, StartOffset finds where aligned content begins, and
 * SetChildAlongAxis writes one axis of a child's place. Distances run right and down from the
 * top-left corner until that last step.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace ui {

RectTransform* LayoutGroup::SelfRect() const { return GetGameObject() ? GetGameObject()->GetComponent<RectTransform>() : nullptr; }

const std::vector<RectTransform*>& LayoutGroup::RectChildren() const {
    std::vector<RectTransform*>& out = m_RectChildren;
    const std::uint64_t pass = LayoutRebuilder::RunningPass();
    // Pass 0 means no rebuild is running, so nothing guarantees the children are unchanged and the
    // list is refilled.
    if (pass != 0 && pass == m_RectChildrenPass) return out;
    m_RectChildrenPass = pass;
    out.clear();
    auto* go = GetGameObject();
    if (!go) return out;
    for (std::size_t i = 0; i < go->GetChildCount(); ++i) {
        auto* child = go->GetChild(i);
        if (child->IsDestroyed()) continue;
        auto* rt = child->GetComponent<RectTransform>();
        if (rt && LayoutUtility::TakesPartInLayout(rt)) out.push_back(rt);
    }
    return out;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // The enum runs row by row: MiddleRight is 5, so 5 % 3 = 2 gives 1 across and 5 / 3 = 1 gives
    // 0.5 down.
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    auto* rt = SelfRect();
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.Horizontal() : padding.Vertical());
    float available = rt ? (axis == 0 ? rt->GetSize().x : rt->GetSize().y) : 0;
    // Negative when the content is too large: 120 in 100, centred without padding, starts at -10.
    float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, float scaleFactor) {
    if (!child) return;
    // Children are placed from the group's top-left corner.
    child->SetAnchors({0, 1}, {0, 1});
    Vector2 sizeDelta = child->GetSizeDelta();
    if (size >= 0) {
        if (axis == 0) sizeDelta.x = size;
        else sizeDelta.y = size;
        child->SetSizeDelta(sizeDelta);
    } else {
        size = axis == 0 ? sizeDelta.x : sizeDelta.y;
    }
    Vector2 p = child->GetAnchoredPosition();
    Vector2 pivot = child->GetPivot();
    // The anchored position is the pivot's: pos 10, size 40 and pivot 0.5 give x = 30, or y = -30
    // because y points up.
    if (axis == 0) p.x = pos + size * pivot.x * scaleFactor;
    else p.y = -pos - size * (1 - pivot.y) * scaleFactor;
    child->SetAnchoredPosition(p);
}

}  // namespace ui
