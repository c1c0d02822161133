#pragma once
// Sizes of an element as the layout sees them: the answer of the element components on its
// object (layout groups, texts, layout elements) with the highest priority.
namespace ui {

class RectTransform;

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    // Never below the minimum size.
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    // An active element with a rectangle that no LayoutElement takes out of the layout.
    static bool TakesPartInLayout(const RectTransform* rect);

    // While a rebuild pass runs, answers are remembered; the pass ends the cache.
    static void BeginPass();
    static void EndPass();
};

}  // namespace ui
