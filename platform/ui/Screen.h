#pragma once
// Size of the device screen in pixels. The front end sets it from its window; headless runs
// and tests keep the phone's portrait size. The safe area is the part clear of notches and
// rounded corners (pixels, origin at the bottom left); a desktop window is safe all over.
#include <optional>

#include "platform/ui/Geometry.h"

namespace ui {

class Screen {
public:
    static int Width() { return s_Width; }
    static int Height() { return s_Height; }
    static void SetSize(int width, int height) {
        s_Width = width > 0 ? width : 1;
        s_Height = height > 0 ? height : 1;
    }
    static void ResetState() {
        SetSize(kDefaultWidth, kDefaultHeight);
        s_SafeArea.reset();
    }
    static Rect SafeArea() { return s_SafeArea ? *s_SafeArea : Rect{0, 0, static_cast<float>(s_Width), static_cast<float>(s_Height)}; }
    // A device's notch layout; none: the whole screen.
    static void SetSafeArea(std::optional<Rect> area) { s_SafeArea = area; }

    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

private:
    static inline int s_Width = kDefaultWidth;
    static inline int s_Height = kDefaultHeight;
    static inline std::optional<Rect> s_SafeArea;
};

}  // namespace ui
