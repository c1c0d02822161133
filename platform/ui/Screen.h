#pragma once
// Size of the device screen in pixels. The front end sets it from its window; headless runs
// and tests keep the phone's portrait size.
namespace ui {

class Screen {
public:
    static int Width() { return s_Width; }
    static int Height() { return s_Height; }
    static void SetSize(int width, int height) {
        s_Width = width > 0 ? width : 1;
        s_Height = height > 0 ? height : 1;
    }
    static void ResetState() { SetSize(kDefaultWidth, kDefaultHeight); }

    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

private:
    static inline int s_Width = kDefaultWidth;
    static inline int s_Height = kDefaultHeight;
};

}  // namespace ui
