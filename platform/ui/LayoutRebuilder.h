#pragma once
// Runs the layout: for the width, then for the height, the size fitters (deepest first) and
// then the layout groups (outermost first). The frame loop rebuilds everything once a frame,
// after LateUpdate; code that needs the result at once asks for an immediate rebuild.
namespace ui {

class RectTransform;

class LayoutRebuilder {
public:
    static void RebuildAll();
    // The controllers on `root` and below it.
    static void ForceRebuildLayoutImmediate(RectTransform* root);
};

}  // namespace ui
