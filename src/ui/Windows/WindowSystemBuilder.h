#pragma once
// The game scene's window layer: a screen canvas over the HUD with the window root, the
// dimmed background (inactive until a window opens), the windows placed in the scene and
// the window manager that registers them when the scene starts.
#include "platform/engine/GameObject.h"
#include "platform/ui/Camera.h"

class PublicBackgound;
class WindowController;

struct WindowSystemObjects {
    engine::GameObject* canvas = nullptr;
    engine::GameObject* root = nullptr;
    PublicBackgound* background = nullptr;
    WindowController* controller = nullptr;
};

class WindowSystemBuilder {
public:
    static constexpr int kCanvasSortingOrder = 100;

    // `gameCamera` is the camera a full-screen window switches off (none: nothing is).
    static WindowSystemObjects Build(ui::Camera* gameCamera = nullptr);
    // A full-screen rectangle under `parent`.
    static engine::GameObject* MakeFullScreen(const char* name, engine::GameObject* parent);
};
