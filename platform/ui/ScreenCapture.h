#pragma once
// Saving the current frame as a PNG. The front end (or an offscreen renderer) installs the
// capturer once; without one there is nothing rendered to save.
#include <filesystem>
#include <functional>

namespace ui {

class ScreenCapture {
public:
    // Writes the current frame, `superSize` times the screen size, to `path`; true on success.
    using Capturer = std::function<bool(const std::filesystem::path& path, int superSize)>;

    static void SetCapturer(Capturer capturer);
    static bool HasRenderer();
    static bool CaptureScreenshot(const std::filesystem::path& path, int superSize = 1);
};

}  // namespace ui
