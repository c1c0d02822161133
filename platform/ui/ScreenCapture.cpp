/*
 * Passes screenshot requests to a single installed callback, reporting false when there is none or
 * it fails.
 */
#include "platform/ui/ScreenCapture.h"

namespace ui {

namespace {
// Being a function-local static, it is constructed on first use.
ScreenCapture::Capturer& Slot() {
    static ScreenCapture::Capturer capturer;
    return capturer;
}
}  // namespace

void ScreenCapture::SetCapturer(Capturer capturer) { Slot() = std::move(capturer); }

bool ScreenCapture::HasRenderer() { return static_cast<bool>(Slot()); }

bool ScreenCapture::CaptureScreenshot(const std::filesystem::path& path, int superSize) {
    auto& capturer = Slot();
    return capturer && capturer(path, superSize < 1 ? 1 : superSize);
}

}  // namespace ui
