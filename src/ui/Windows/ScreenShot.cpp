/*
 * Names a PNG after the current time, captures the screen into it and logs the outcome.
 * TakeScreenshot does not call MakeScreenshotFolder, so preparing the folder is the caller's step.
 */
#include "ui/Windows/ScreenShot.h"

#include <chrono>
#include <cstdint>
#include <filesystem>

#include <fmt/format.h>

#include "core/DebugExtension.h"
#include "platform/engine/Clock.h"
#include "platform/ui/ScreenCapture.h"

void ScreenShot::TakeScreenshot() {
    // 100-nanosecond ticks of the current time, folded to 32 bits.
    const auto ticks = static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(engine::Clock::Get().Now().time_since_epoch()).count());
    // High half XOR low half: ticks 0x100000005 give 5 ^ 1 = 4. The result is signed, so a file
    // name can contain a minus sign.
    const auto hash = static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks) ^ static_cast<std::uint32_t>(ticks >> 32));
    _screenPath = fmt::format("{0}/screenshot {1}.png", _folderPath, hash);
    if (!ui::ScreenCapture::HasRenderer()) {
        DebugExtension::LogError(*this, "there is no renderer to capture the screen from");
        return;
    }
    if (!ui::ScreenCapture::CaptureScreenshot(_screenPath, _multiply)) {
        DebugExtension::LogError(*this, "could not write " + _screenPath);
        return;
    }
    engine::Debug::Log("Screenshot taken " + _screenPath);
}

void ScreenShot::MakeScreenshotFolder() {
    std::error_code ec;
    // With an error code a failure is logged instead of thrown; a folder that already exists is no
    // error.
    std::filesystem::create_directories(_folderPath, ec);
    if (ec) DebugExtension::LogError(*this, "cannot create " + _folderPath + ": " + ec.message());
}

bool ScreenShot::ScreenshotFolderExists() const {
    std::error_code ec;
    // A failed lookup also counts as "no folder".
    return !_folderPath.empty() && std::filesystem::is_directory(_folderPath, ec);
}
