#pragma once
// A control that raises onClick when clicked while it is interactable.
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace ui {

class Button : public Selectable, public IPointerClickHandler {
public:
    ENGINE_CLONEABLE(Button)

    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace ui
