#pragma once
// A texture (by name) drawn over the element's rectangle through a window of texture space:
// `uvRect` (0..1 is the whole texture once). A window wider or taller than 1, or moved past
// the texture's edge, shows the texture repeated, so moving the window scrolls it.
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"

namespace ui {

class RawImage : public Graphic {
public:
    ENGINE_CLONEABLE(RawImage)

    // The texture's asset name; empty draws a plain box of the colour.
    std::string texture;
    Rect uvRect{0, 0, 1, 1};
};

// One piece of a repeated texture window: the part `rect` of the element (0..1 on both axes)
// shows the part `uv` of one copy of the texture (0..1, v up).
struct TexturePiece {
    Rect rect;
    Rect uv;
};

// Splits `window` at the texture's copies; an empty or degenerate window gives nothing.
std::vector<TexturePiece> SplitTextureWindow(const Rect& window);

}  // namespace ui
