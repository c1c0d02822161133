#pragma once
// The button a drag began on: the event system pressed it when the finger came down, so a drag
// that really moves the view turns it off until the finger lifts, and the tap never lands.
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

class DragButtonBlock {
public:
    // Remembers the button under a pressed finger, once per touch.
    void Check();
    // Turns the remembered button off while the view moves.
    void Block();
    // Gives the button back and forgets it.
    void Release();
    bool IsBlocking() const { return m_IsBlockButton; }

private:
    bool m_IsBlockButton = false;
    engine::Ref<ui::Button> m_SelectButtonStartMove;
};
