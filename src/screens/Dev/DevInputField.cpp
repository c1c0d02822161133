#include "screens/Dev/DevInputField.h"

namespace {
engine::Ref<DevInputField> s_Focused;
}

void DevInputField::SetText(const std::string& value) {
    const std::string clipped = value.substr(0, MaxLength);
    if (clipped == m_Text) return;
    m_Text = clipped;
    Refresh();
    onValueChanged.Invoke(m_Text);
}

void DevInputField::SetTextWithoutNotify(const std::string& value) {
    m_Text = value.substr(0, MaxLength);
    Refresh();
}

void DevInputField::Type(const std::string& letters) {
    std::string printable;
    for (char c : letters)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) printable += c;
    if (!printable.empty()) SetText(m_Text + printable);
}

void DevInputField::Erase() {
    if (m_Text.empty()) return;
    std::string shorter = m_Text;
    // A UTF-8 letter goes as a whole.
    do shorter.pop_back();
    while (!shorter.empty() && (static_cast<unsigned char>(shorter.back()) & 0xC0) == 0x80);
    SetText(shorter);
}

bool DevInputField::IsFocused() const { return s_Focused.Get() == this; }
void DevInputField::Focus() { s_Focused = this; }
DevInputField* DevInputField::Focused() { return s_Focused.Get(); }

void DevInputField::OnPointerClick(ui::PointerEventData&) { Focus(); }

void DevInputField::OnDisable() {
    if (IsFocused()) s_Focused = nullptr;
}
void DevInputField::OnDestroy() { OnDisable(); }

void DevInputField::Refresh() {
    ui::Text* label = textComponent.Get();
    if (!label) return;
    label->SetText(m_Text.empty() ? placeholder : m_Text);
    label->color.a = m_Text.empty() ? 0.5f : 1.0f;
}
