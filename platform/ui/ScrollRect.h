#pragma once
// A viewport over larger content that the player drags or scrolls; after a drag the content
// glides on and slows down, and an elastic edge pulls it back in.
#include "platform/engine/Component.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvent.h"

namespace ui {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public engine::Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    ENGINE_CLONEABLE(ScrollRect)
    ScrollRect();

    engine::Ref<RectTransform> content;
    // Empty: the scroll rect's own rectangle.
    engine::Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    // Share of the speed kept after one second.
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;
    UiEvent<Vector2> onValueChanged;

    Vector2 velocity{0, 0};

    // 0 shows the left or bottom end of the content, 1 the right or top end.
    Vector2 GetNormalizedPosition();
    void SetNormalizedPosition(Vector2 value);
    float GetHorizontalNormalizedPosition() { return GetNormalizedPosition().x; }
    float GetVerticalNormalizedPosition() { return GetNormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    void StopMovement() { velocity = {0, 0}; }
    bool IsDragging() const { return m_Dragging; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 Size() const { return max - min; }
    };
    RectTransform* ViewRect() const;
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);
    bool CursorInView(const PointerEventData& data, Vector2& local) const;

    Bounds m_ViewBounds, m_ContentBounds;
    Vector2 m_PointerStartLocalCursor;
    Vector2 m_ContentStartPosition;
    Vector2 m_PrevPosition;
    Bounds m_PrevViewBounds, m_PrevContentBounds;
    bool m_Dragging = false;
    bool m_HasPrev = false;
};

}  // namespace ui
