/*
 * Relays the taps of its button through OnClick and prints the count it is given.
 */
#include "screens/Cards/OpenCheastButton.h"

#include <string>

void OpenCheastButton::Init() {
    // Without a button the flag stays false, so a later call can still bind.
    if (m_Bound || !btn) return;
    m_Bound = true;
    engine::Ref<OpenCheastButton> self(this);
    btn->onClick.AddListener([self] {
        if (self) self->OnClick.Invoke();
    });
}

void OpenCheastButton::SetCount(int count) {
    if (count_lbl) count_lbl->SetText(std::to_string(count));
}
