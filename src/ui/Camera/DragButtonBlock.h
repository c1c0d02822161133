#pragma once
// The button a drag began on: the event system pressed it when the finger came down, so a drag
// that really moves the view turns it off until the finger lifts, and the tap never lands.
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

class IInputAdapter;
namespace ui {
class EventSystem;
}

class DragButtonBlock {
public:
    // Remembers the button `system` has under a pressed finger, once per touch; none without
    // an event system.
    void Check(const ui::EventSystem* system);
    // Turns the remembered button off while the view moves.
    void Block();
    // Gives the button back and forgets it.
    void Release();
    bool IsBlocking() const { return m_IsBlockButton; }

private:
    bool m_IsBlockButton = false;
    engine::Ref<ui::Button> m_SelectButtonStartMove;
};

// One finger's touch on a drag: coming down stops any glide and notes the button under it,
// moving makes it a drag, lifting ends the drag and gives the button back. True when the
// finger came down this frame, so the caller notes where the drag starts. The button is the one
// pressed in `system`.
bool FollowDragTouch(IInputAdapter& input, bool& swiping, bool& inertia, DragButtonBlock& buttons, const ui::EventSystem* system);
