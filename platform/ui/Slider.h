#pragma once
// A value between a minimum and a maximum that the player sets by pressing or dragging
// along the slider; the fill and the handle follow the value.
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    ENGINE_CLONEABLE(Slider)

    engine::Ref<RectTransform> fillRect;
    engine::Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;

    float GetValue() const { return m_Value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float GetNormalizedValue() const;
    void SetNormalizedValue(float value);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override { data.useDragThreshold = false; }

protected:
    void OnEnable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& data);
    float ClampValue(float value) const;
    float m_Value = 0;
};

}  // namespace ui
