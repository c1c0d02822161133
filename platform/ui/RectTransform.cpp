/*
 * Works out UI rectangles from the parent's rectangle, the anchors, the pivot and the size delta,
 * and converts between anchored and local positions. GetRect asks the parent first, so one call
 * can climb the hierarchy; a cached result is reused while no object on that path has changed.
 * Setters that alter a rectangle go through KeepAnchored, which records anchored positions, makes
 * the change, and writes local positions back. Moving an element bypasses that, because its
 * rectangle is local to its own pivot.
 */
#include "platform/ui/RectTransform.h"

#include <vector>

namespace ui {

namespace {
// Descends only through children that have a rectangle. An element under an object without one
// gets no size from further up, so a change above leaves its anchored position alone.
void CollectBelow(engine::GameObject* object, std::vector<RectTransform*>& out) {
    for (std::size_t i = 0; i < object->GetChildCount(); ++i) {
        engine::GameObject* child = object->GetChild(i);
        if (child->IsDestroyed()) continue;
        if (auto* rt = child->GetComponent<RectTransform>()) {
            out.push_back(rt);
            CollectBelow(child, out);
        }
    }
}
}  // namespace

RectTransform* RectTransform::GetParentRect() const {
    auto* go = GetGameObject();
    if (!go || !go->GetParent()) return nullptr;
    return go->GetParent()->GetComponent<RectTransform>();
}

Rect RectTransform::ParentRect() const {
    auto* parent = GetParentRect();
    return parent ? parent->GetRect() : Rect{};
}

// The point, in the parent's local space, from which the anchored position is measured: the
// pivot's share of the way between the anchors. For a parent from x = -50 to 50, anchors 0 and 1
// with pivot 0.5 give 0, while both anchors at 0 give -50.
Vector2 RectTransform::ReferencePoint(const Rect& parent) const {
    Vector2 a{parent.x + parent.width * m_AnchorMin.x, parent.y + parent.height * m_AnchorMin.y};
    Vector2 b{parent.x + parent.width * m_AnchorMax.x, parent.y + parent.height * m_AnchorMax.y};
    return {Lerp(a.x, b.x, m_Pivot.x), Lerp(a.y, b.y, m_Pivot.y)};
}

bool RectTransform::CacheHolds() const {
    if (!m_Cached.valid) return false;
    // The whole chain is checked, since a stretched element takes its size from its parent, which
    // may take its own from further up.
    for (const engine::GameObject* g = GetGameObject(); g; g = g->GetParent())
        if (g->ChangedAt() > m_Cached.at) return false;
    return true;
}

Rect RectTransform::GetRect() const {
    if (CacheHolds()) return m_Cached.rect;
    // Read before the parent is measured, so a change made meanwhile counts as newer than this
    // result and the cache does not hold.
    const std::uint64_t at = engine::GameObject::TreeVersion();
    Rect parent = ParentRect();
    // Parent width 200, anchors 0 to 1 and size delta -20 give w = 180; with pivot 0.5 the
    // rectangle then runs from -90 to 90.
    float w = parent.width * (m_AnchorMax.x - m_AnchorMin.x) + m_SizeDelta.x;
    float h = parent.height * (m_AnchorMax.y - m_AnchorMin.y) + m_SizeDelta.y;
    m_Cached.rect = {-m_Pivot.x * w, -m_Pivot.y * h, w, h};
    m_Cached.at = at;
    m_Cached.valid = true;
    return m_Cached.rect;
}

Vector2 RectTransform::GetAnchoredPosition() const {
    auto* go = GetGameObject();
    if (!go) return {};
    return Vector2{go->localPosition.x, go->localPosition.y} - ReferencePoint(ParentRect());
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    auto* go = GetGameObject();
    if (!go) return;
    Vector2 p = ReferencePoint(ParentRect()) + v;
    // Only the position is written. GetRect does not read it, so cached rectangles stay good here
    // and below.
    go->localPosition.x = p.x;
    go->localPosition.y = p.y;
}

template <typename F>
void RectTransform::KeepAnchored(F&& change) {
    auto* go = GetGameObject();
    // What is below depends on this rectangle: marking the object tells their caches too.
    auto changeAndMark = [&] {
        change();
        // Without an object there is nothing to mark, and CacheHolds would have no chain to check,
        // so the flag must be cleared as well.
        m_Cached.valid = false;
        if (go) go->MarkChanged();
    };
    if (!go) {
        changeAndMark();
        return;
    }
    if (go->GetChildCount() == 0) {  // nothing below: no lists to make
        const Vector2 anchored = GetAnchoredPosition();
        changeAndMark();
        SetAnchoredPosition(anchored);
        return;
    }
    std::vector<RectTransform*> rects{this};
    CollectBelow(go, rects);
    std::vector<Vector2> anchored;
    anchored.reserve(rects.size());
    // Must be read before the change: an anchored position is derived from the local position and
    // the rectangles as they are now.
    for (auto* rt : rects) anchored.push_back(rt->GetAnchoredPosition());
    changeAndMark();
    // Parents come before their children, so each is placed in its parent's new rectangle.
    for (std::size_t i = 0; i < rects.size(); ++i) rects[i]->SetAnchoredPosition(anchored[i]);
}

void RectTransform::SetAnchorMin(Vector2 v) {
    if (v == m_AnchorMin) return;
    KeepAnchored([&] { m_AnchorMin = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
    if (v == m_AnchorMax) return;
    KeepAnchored([&] { m_AnchorMax = v; });
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == m_AnchorMin && max == m_AnchorMax) return;
    // Both anchors change in one step, so the elements below are recorded and placed once, not
    // twice.
    KeepAnchored([&] {
        m_AnchorMin = min;
        m_AnchorMax = max;
    });
}
void RectTransform::SetPivot(Vector2 v) {
    if (v == m_Pivot) return;
    KeepAnchored([&] { m_Pivot = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == m_SizeDelta) return;
    KeepAnchored([&] { m_SizeDelta = v; });
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Rect parent = ParentRect();
    Vector2 delta = m_SizeDelta;
    // The reverse of GetRect's sum: size 150 in a parent 200 wide with anchors 0 to 1 needs a
    // delta of -50.
    if (axis == 0) delta.x = size - parent.width * (m_AnchorMax.x - m_AnchorMin.x);
    else delta.y = size - parent.height * (m_AnchorMax.y - m_AnchorMin.y);
    SetSizeDelta(delta);
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
    Rect r = GetRect();
    auto* go = GetGameObject();
    return {LocalToWorld(go, {r.xMin(), r.yMin()}), LocalToWorld(go, {r.xMin(), r.yMax()}), LocalToWorld(go, {r.xMax(), r.yMax()}),
            LocalToWorld(go, {r.xMax(), r.yMin()})};
}

Rect RectTransform::GetWorldRect() const {
    auto c = GetWorldCorners();
    Vector2 lo = c[0], hi = c[0];
    for (auto& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    // Tested in local space against the rectangle itself, not against the bounds that GetWorldRect
    // gives.
    Vector2 local = WorldToLocal(GetGameObject(), world);
    return GetRect().Contains(local);
}

RectTransform* GetOrAddRect(engine::GameObject* object) {
    if (!object) return nullptr;
    if (auto* rt = object->GetComponent<RectTransform>()) return rt;
    return object->AddComponent<RectTransform>();
}

}  // namespace ui
