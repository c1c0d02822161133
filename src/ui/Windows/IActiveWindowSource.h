#pragma once
// What the background behind the front window needs of the window manager: the window in
// front, if any. Keeps the background from depending on the manager that places it.
class Window;

class IActiveWindowSource {
public:
    virtual ~IActiveWindowSource() = default;
    virtual Window* ActiveWindow() const = 0;
};
