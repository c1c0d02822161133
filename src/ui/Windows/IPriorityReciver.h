#pragma once
// A window that reacts to the top place: the window manager calls it when the window comes
// back on top (with the window that left the top) and when another window takes the top from it.
class Window;

class IPriorityReciver {
public:
    virtual ~IPriorityReciver() = default;
    virtual void GotPriority(Window* loser) = 0;
    virtual void LostPriority(Window* catcher) = 0;
};
