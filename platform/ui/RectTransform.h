#pragma once
// The rectangle of a UI element inside its parent's rectangle. The object's localPosition
// is the pivot's place in the parent; anchoredPosition is that place relative to the anchor
// reference point, so both views stay one value. When a rectangle changes, the elements
// inside it keep their anchored positions, as a designer expects.
#include <array>
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/ui/Geometry.h"

namespace ui {

class RectTransform : public engine::Component {
public:
    ENGINE_CLONEABLE(RectTransform)

    Vector2 GetAnchorMin() const { return m_AnchorMin; }
    Vector2 GetAnchorMax() const { return m_AnchorMax; }
    Vector2 GetPivot() const { return m_Pivot; }
    Vector2 GetSizeDelta() const { return m_SizeDelta; }
    Vector2 GetAnchoredPosition() const;
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    // Size along one axis (0 = x, 1 = y) through the size delta, given the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // Local rectangle around the pivot.
    Rect GetRect() const;
    Vector2 GetSize() const { return GetRect().size(); }
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> GetWorldCorners() const;
    // Axis-aligned bounds of the world corners.
    Rect GetWorldRect() const;
    bool ContainsWorldPoint(Vector2 world) const;

    RectTransform* GetParentRect() const;

private:
    Rect ParentRect() const;
    Vector2 ReferencePoint(const Rect& parent) const;
    // Runs `change` keeping the anchored position of this element and of every element below.
    template <typename F>
    void KeepAnchored(F&& change);

    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector2 m_SizeDelta{100, 100};

    // The rectangle as last worked out, with the tree's version then. It holds while neither
    // this element's object nor any above it has changed since (the engine marks parents set,
    // components attached and destroyed; the setters here mark the rest). A copy starts
    // without one. Kept for the main thread, where the UI runs.
    struct CachedRect {
        bool valid = false;
        std::uint64_t at = 0;
        Rect rect;
        CachedRect() = default;
        CachedRect(const CachedRect&) {}
        CachedRect& operator=(const CachedRect&) {
            valid = false;
            return *this;
        }
    };
    bool CacheHolds() const;
    mutable CachedRect m_Cached;
};

// The element's RectTransform, added when missing.
RectTransform* GetOrAddRect(engine::GameObject* object);

}  // namespace ui
