#pragma once
// Runs the layout: for the width, then for the height, the size fitters (deepest first) and
// then the layout groups (outermost first). The frame loop rebuilds everything once a frame,
// after LateUpdate; code that needs the result at once asks for an immediate rebuild.
#include <cstdint>

namespace ui {

class RectTransform;

class LayoutRebuilder {
public:
    static void RebuildAll();
    // The controllers on `root` and below it.
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // A number of the rebuild running now (nested ones run in it), 0 outside one. A rebuild
    // moves and sizes rectangles and nothing else, so what does not depend on those (which
    // children take part) holds for the whole of it.
    static std::uint64_t RunningPass();
};

}  // namespace ui
