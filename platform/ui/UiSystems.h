#pragma once
// The UI's part of the frame loop and its shared state. After the components' Update the
// animators advance; after LateUpdate the screen canvases are fitted to the screen and the
// layouts rebuilt. An engine reset clears everything here.
#include <vector>

namespace ui {

class Animator;
class Camera;
class Canvas;
class LayoutController;

class UiSystems {
public:
    struct Registries {
        std::vector<Canvas*> canvases;
        std::vector<LayoutController*> layoutControllers;
        std::vector<Animator*> animators;
        std::vector<Camera*> cameras;
    };
    static Registries& State();

    // Hooks the systems into the engine once; every UI component calls it when made.
    static void EnsureInstalled();
    // Canvases to the screen, then layouts; the event system runs it before it raycasts.
    static void RefreshCanvases();
    static void AdvanceAnimators();
    static void ResetAll();
};

}  // namespace ui
