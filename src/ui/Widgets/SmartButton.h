#pragma once
// A button that also reports press and release, each after the button's own handling.
#include <functional>

#include "platform/ui/Button.h"
#include "ui/Widgets/IButtonClickable.h"

class SmartButton final : public ui::Button, public IButtonClickable {
public:
    ENGINE_CLONEABLE(SmartButton)

    ui::UiEvent<SmartButton*>& OnMouseDown() override { return m_OnMouseDown; }
    ui::UiEvent<SmartButton*>& OnMouseUp() override { return m_OnMouseUp; }
    ui::UiEvent<SmartButton*>& OnMouseClick() override { return m_OnMouseClick; }

    // Adds `callback` as a listener of the button's own click.
    void OnClick(std::function<void()> callback);

    void OnPointerDown(ui::PointerEventData& data) override;
    void OnPointerUp(ui::PointerEventData& data) override;
    void OnPointerClick(ui::PointerEventData& data) override;

private:
    ui::UiEvent<SmartButton*> m_OnMouseDown;
    ui::UiEvent<SmartButton*> m_OnMouseUp;
    ui::UiEvent<SmartButton*> m_OnMouseClick;
};
