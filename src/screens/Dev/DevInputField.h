#pragma once
// A one-line text field of the developer screens: it shows what was typed (or its
// placeholder) and raises onValueChanged on every change of its text. The keyboard's
// letters reach it while it has the focus (a tap on it takes it), through Type and Erase.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Text.h"

class DevInputField final : public engine::Component, public ui::IPointerClickHandler {
public:
    static constexpr std::size_t MaxLength = 64;

    engine::Ref<ui::Text> textComponent;
    std::string placeholder;
    engine::Event<const std::string&> onValueChanged;

    const std::string& text() const { return m_Text; }
    // Raises onValueChanged when the text changes.
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);
    void Type(const std::string& letters);
    void Erase();
    bool IsFocused() const;
    void Focus();
    // The field that has the focus, if any.
    static DevInputField* Focused();

    void OnPointerClick(ui::PointerEventData& data) override;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Refresh();
    void Unfocus();
    std::string m_Text;
    engine::Subscription m_Typed, m_Erased;
};
