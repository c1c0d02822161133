#pragma once
// The world map's board under its zoom camera.
#include "ui/Camera/BoardMovement.h"

class MapMovement final : public BoardMovement {
protected:
    void OnEnable() override {
        UpdateZoomFactor();
        UpdateLimits();
    }
    void OnDisable() override { ResetMove(); }
};
