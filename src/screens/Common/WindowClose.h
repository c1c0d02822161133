#pragma once
// A window's close button (the cross, or an "ok" that only closes) wired to the window. The tap
// closes the window while the window lives and does nothing once it is gone. The three wirings
// differ in what else the button keeps doing, which is why each window says which it wants:
// - `OnTap`: the close is one more listener, kept for the button's life (a window wired once);
// - `OnlyOnTap`: the button's earlier listeners are dropped first, so a window wired at every
//   show, or over a builder's own listener, closes once a tap;
// - `WhileHeld`: the close lasts as long as the returned subscription, which the window keeps
//   (and replaces when it wires the button again).
#include <functional>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

class Window;
namespace ui {
class Button;
}  // namespace ui

namespace WindowClose {

enum class When {
    Always,
    // A tap on a window already closing (its close animation still playing) starts no second close.
    Open,
};

// The close alone, for a button that does more, a timer or a callback.
std::function<void()> Action(Window* window, When when = When::Always);

// A missing button is skipped: a builder may leave it out.
void OnTap(const engine::Ref<ui::Button>& button, Window* window, When when = When::Always);
void OnlyOnTap(const engine::Ref<ui::Button>& button, Window* window, When when = When::Always);
[[nodiscard]] engine::Subscription WhileHeld(const engine::Ref<ui::Button>& button, Window* window, When when = When::Always);

}  // namespace WindowClose
