#pragma once
// The game scene's camera and HUD as the scene asset would hold them: the location camera
// with its drag and controller, the HUD canvas (the indicator row at the top, the side
// buttons and scroll arrows, the bottom panel, the shortage toast, the layers the flying
// coins cross) and the HUD root and flying-coins controllers wired to them.
#include "platform/engine/GameObject.h"
#include "platform/ui/Camera.h"

class CameraController;
class GUIController;
class FlyCurrencyController;

class HudPrefab {
public:
    // The camera shows this many world units above and below its centre.
    static constexpr float kCameraHalfHeight = 6.0f;
    static constexpr int kCanvasSortingOrder = 10;
    // The toasts: over the windows and their top popups, under the tutorial's pointer.
    static constexpr int kToastSortingOrder = 200;

    struct Objects {
        ui::Camera* camera = nullptr;
        CameraController* cameraController = nullptr;
        GUIController* gui = nullptr;
        FlyCurrencyController* flyCurrency = nullptr;
        engine::GameObject* canvas = nullptr;
    };

    // `saleCoinsStart`: where the coins of a sale start (the warehouse); none: no coins fly.
    static Objects Build(engine::GameObject* saleCoinsStart);
};
