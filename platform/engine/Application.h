#pragma once
// The application: its folders, version and identity, focus, pause and quit.
#include <filesystem>
#include <string>

#include "platform/engine/Event.h"

namespace engine {

enum class RuntimePlatform { Android, IPhonePlayer, OSXPlayer, WindowsPlayer, LinuxPlayer, WebGLPlayer, tvOS, LinuxEditor };

class Application {
public:
    // "$XDG_DATA_HOME/<game>" (or ~/.local/share/<game>) unless set by --data-dir.
    static const std::filesystem::path& PersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);

    static const std::string& Version();
    static void SetVersion(std::string version);
    static const std::string& Identifier();
    static const std::string& ProductName();
    // The server protocols carry the platform; the game reports itself as Android.
    static RuntimePlatform Platform() { return RuntimePlatform::Android; }
    static int TargetFrameRate() { return s_TargetFrameRate; }
    static void SetTargetFrameRate(int fps) { s_TargetFrameRate = fps; }

    static bool IsFocused() { return s_Focused; }
    static bool IsPaused() { return s_Paused; }
    // Whether the game's frames run while the application has lost the focus. A phone stops
    // them in the background, and so does the desktop window; headless runs and tests keep them.
    static bool RunInBackground() { return s_RunInBackground; }
    static void SetRunInBackground(bool run) { s_RunInBackground = run; }
    // Tell every live component and listener, as the device would.
    static void SetFocus(bool hasFocus);
    static void SetPause(bool paused);
    static void Quit();
    // Hands an address to the device (the store page, a web page); the last one is kept.
    static void OpenURL(const std::string& url);
    static const std::string& LastOpenedURL();
    static bool IsQuitRequested() { return s_QuitRequested; }
    static void ResetState();

    static Event<bool>& OnFocusChanged();
    static Event<bool>& OnPauseChanged();
    static Event<>& OnQuitting();

private:
    static inline int s_TargetFrameRate = 60;
    static inline bool s_Focused = true;
    static inline bool s_Paused = false;
    static inline bool s_RunInBackground = true;
    static inline bool s_QuitRequested = false;
};

}  // namespace engine
