#pragma once
// What the locations controller needs of the world map window; the game screens provide it
// through the container. Without one the map counts as closed.
class IMapWindow {
public:
    virtual ~IMapWindow() = default;
    virtual bool MapIsOpen() const = 0;
    virtual void Close() = 0;
    // Takes the map off the window manager's stack (after a location switch).
    virtual void RemoveFromStack() = 0;
};
