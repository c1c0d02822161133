/*
 * Gives each arrow that is present its handler, clearing earlier listeners first, so a repeated
 * Init replaces the handlers and a tap never runs an old one too.
 */
#include "screens/Managers/ArrowsManagerWindow.h"

namespace Windows::Managers {

void ArrowsManagerWindow::Init(std::function<void()> onLeft, std::function<void()> onRight) {
    auto wire = [](ui::Button* button, std::function<void()> handler) {
        if (!button) return;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([handler = std::move(handler)] {
            if (handler) handler();
        });
    };
    wire(leftArrow.Get(), std::move(onLeft));
    wire(rightArrow.Get(), std::move(onRight));
}

}  // namespace Windows::Managers
