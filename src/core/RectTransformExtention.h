#pragma once
// Replace one component of a rectangle's size or anchored position.
#include "platform/ui/RectTransform.h"

class RectTransformExtention {
public:
    static void SetSizeX(ui::RectTransform& rt, float value);
    static void SetSizeY(ui::RectTransform& rt, float value);
    static void SetAnchoerdPosX(ui::RectTransform& rt, float value);
    static void SetAnchoerdPosY(ui::RectTransform& rt, float value);
};
