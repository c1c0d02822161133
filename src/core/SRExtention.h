/*
 * Reads and writes a sprite's alpha in place, leaving its colour channels alone.
 */
#pragma once
#include "platform/ui/Renderer.h"

class SRExtention {
public:
    static void SetAlpha(ui::SpriteRenderer& img, float a) { img.color.a = a; }
    static float GetAlpha(const ui::SpriteRenderer& img) { return img.color.a; }
};
