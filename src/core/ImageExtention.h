/*
 * Reads or sets an image's alpha in place, without clamping.
 */
#pragma once
#include "platform/ui/Image.h"

class ImageExtention {
public:
    static void SetAlpha(ui::Image& img, float a) { img.color.a = a; }
    static float GetAlpha(const ui::Image& img) { return img.color.a; }
};
