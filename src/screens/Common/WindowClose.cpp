/*
 * Makes one close callback and attaches it to a button in three ways; the callback keeps a Ref to
 * the window and tests it at the tap, so it may outlive the window.
 */
#include "screens/Common/WindowClose.h"

#include "platform/ui/Button.h"
#include "ui/Windows/Window.h"

namespace WindowClose {

std::function<void()> Action(Window* window, When when) {
    engine::Ref<Window> self(window);
    return [self, when] {
        if (!self) return;
        if (when == When::Open && !self->IsOpen()) return;
        self->Close();
    };
}

void OnTap(const engine::Ref<ui::Button>& button, Window* window, When when) {
    if (button) button->onClick.AddListener(Action(window, when));
}

void OnlyOnTap(const engine::Ref<ui::Button>& button, Window* window, When when) {
    if (!button) return;
    // Anything else the button should do has to be added after this call.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(Action(window, when));
}

engine::Subscription WhileHeld(const engine::Ref<ui::Button>& button, Window* window, When when) {
    if (!button) return {};
    return button->onClick.Subscribe(Action(window, when));
}

}  // namespace WindowClose
