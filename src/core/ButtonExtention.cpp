/*
 * Registers a click callback on a button; an empty std::function is not added.
 */
#include "core/ButtonExtention.h"

void ButtonExtention::OnClick(ui::Button& btn, std::function<void()> callback) {
    if (callback) btn.onClick.AddListener(std::move(callback));
}
