#pragma once
// Something in a line that follows whether its line is on screen.
class IVisible {
public:
    virtual ~IVisible() = default;
    virtual void Invisible() = 0;
    virtual void Visible() = 0;
};
