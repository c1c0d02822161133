/*
 * Holds a field's text and sends keyboard input to the one field that has the focus, kept in
 * s_Focused. Focus releases the previous holder and subscribes to the keyboard; letters and
 * erasures then pass through Type and Erase to SetText, which clips, stores, redraws and notifies,
 * in that order.
 */
#include "screens/Dev/DevInputField.h"

#include "platform/ui/TextInput.h"

namespace {
engine::Ref<DevInputField> s_Focused;
}

void DevInputField::SetText(const std::string& value) {
    const std::string clipped = value.substr(0, MaxLength);
    // Compared after clipping, so typing at the end of a full field of 64 bytes raises no event.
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
    // Drops control characters; the cast to unsigned keeps UTF-8 bytes from 0x80 up, which a
    // signed char would make negative.
    for (char c : letters)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) printable += c;
    if (!printable.empty()) SetText(m_Text + printable);
}

void DevInputField::Erase() {
    if (m_Text.empty()) return;
    std::string shorter = m_Text;
    // A UTF-8 letter goes as a whole: its continuation bytes, then its lead byte.
    while (!shorter.empty()) {
        const auto byte = static_cast<unsigned char>(shorter.back());
        shorter.pop_back();
        // Continuation bytes have the form 10xxxxxx, so a two-byte letter takes two rounds and an
        // ASCII letter one.
        if ((byte & 0xC0) != 0x80) break;
    }
    SetText(shorter);
}

bool DevInputField::IsFocused() const { return s_Focused.Get() == this; }
void DevInputField::Focus() {
    if (IsFocused()) return;
    // Done before s_Focused changes, since the old holder can no longer be reached through it
    // afterwards and would keep its keyboard subscriptions.
    if (DevInputField* previous = s_Focused.Get()) previous->Unfocus();
    s_Focused = this;
    m_Typed = ui::TextInput::Typed().Subscribe([this](const std::string& letters) { Type(letters); });
    m_Erased = ui::TextInput::Erased().Subscribe([this] { Erase(); });
}

void DevInputField::Unfocus() {
    m_Typed = {};
    m_Erased = {};
    // A field without the focus can be disabled too, and must not take the focus from another.
    if (IsFocused()) s_Focused = nullptr;
}
DevInputField* DevInputField::Focused() { return s_Focused.Get(); }

void DevInputField::OnPointerClick(ui::PointerEventData&) { Focus(); }

void DevInputField::OnDisable() { Unfocus(); }
void DevInputField::OnDestroy() { OnDisable(); }

void DevInputField::Refresh() {
    ui::Text* label = textComponent.Get();
    if (!label) return;
    label->SetText(m_Text.empty() ? placeholder : m_Text);
    label->color.a = m_Text.empty() ? 0.5f : 1.0f;
}
