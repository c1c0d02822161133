#pragma once
// A sprite (by name) drawn over the element's rectangle, tinted by its colour; a filled image
// shows only part of itself, for progress bars and cool-down dials.
#include <string>

#include "platform/ui/Graphic.h"

namespace ui {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
public:
    ENGINE_CLONEABLE(Image)

    // The sprite's asset name; empty draws a plain box of the colour.
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: the starting edge.
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // A two-colour gradient over the image, top colour to bottom colour, multiplied with the
    // image's colour; off by default.
    bool gradient = false;
    Color gradientTop{1, 1, 1, 1};
    Color gradientBottom{1, 1, 1, 1};
    void SetGradient(Color top, Color bottom) { gradient = true, gradientTop = top, gradientBottom = bottom; }

    float GetFillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);
    float GetAlpha() const { return color.a; }

private:
    float m_FillAmount = 1;
};

}  // namespace ui
