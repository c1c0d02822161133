/*
 * Keeps application-wide values in function-local statics, built on first use, and passes focus,
 * pause and quit changes on. A change is stored first, then sent to the live components through
 * Engine, then to the listeners of the matching event. A call that changes nothing stops before
 * either.
 */
#include "platform/engine/Application.h"

#include <cstdlib>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace engine {

namespace {
std::filesystem::path DefaultDataPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base;
    // An empty variable counts as unset. With XDG_DATA_HOME=/data the result is /data/idle-mine;
    // with only HOME=/home/u it is /home/u/.local/share/idle-mine.
    if (xdg && *xdg) base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home) base = std::filesystem::path(home) / ".local" / "share";
    else base = std::filesystem::temp_directory_path();
    return base / "idle-mine";
}
std::filesystem::path& DataPath() {
    static std::filesystem::path path = DefaultDataPath();
    return path;
}
std::string& VersionSlot() {
    static std::string version = "0.1.0";
    return version;
}
}  // namespace

const std::filesystem::path& Application::PersistentDataPath() { return DataPath(); }
void Application::SetPersistentDataPath(std::filesystem::path path) { DataPath() = std::move(path); }
const std::string& Application::Version() { return VersionSlot(); }
void Application::SetVersion(std::string version) { VersionSlot() = std::move(version); }

namespace {
std::string& OpenedUrlSlot() {
    static std::string url;
    return url;
}
}  // namespace

// The desktop build has no store to switch to: the address goes to the log.
void Application::OpenURL(const std::string& url) {
    OpenedUrlSlot() = url;
    Debug::Log("Application >>> open URL " + url);
}
const std::string& Application::LastOpenedURL() { return OpenedUrlSlot(); }

const std::string& Application::Identifier() {
    static const std::string id = "com.idlemine.game";
    return id;
}

const std::string& Application::ProductName() {
    static const std::string name = "Idle Mine";
    return name;
}

Event<bool>& Application::OnFocusChanged() {
    static Event<bool> e;
    return e;
}
Event<bool>& Application::OnPauseChanged() {
    static Event<bool> e;
    return e;
}
Event<>& Application::OnQuitting() {
    static Event<> e;
    return e;
}

void Application::SetFocus(bool hasFocus) {
    if (s_Focused == hasFocus) return;
    // Stored before anyone is told, so a hook that reads IsFocused sees the new value and one that
    // sets the same value again returns at once.
    s_Focused = hasFocus;
    Engine::Get().SendApplicationFocus(hasFocus);
    OnFocusChanged().Invoke(hasFocus);
}

void Application::SetPause(bool paused) {
    if (s_Paused == paused) return;
    s_Paused = paused;
    Engine::Get().SendApplicationPause(paused);
    OnPauseChanged().Invoke(paused);
}

void Application::Quit() {
    if (s_QuitRequested) return;
    // Stays set until ResetState, so the quit hooks run once however often Quit is called.
    s_QuitRequested = true;
    Engine::Get().SendApplicationQuit();
    OnQuitting().Invoke();
}

// Tells no component or listener. The data path, version, target frame rate and event
// subscriptions keep their values.
void Application::ResetState() {
    s_Focused = true;
    s_Paused = false;
    s_RunInBackground = true;
    s_QuitRequested = false;
    OpenedUrlSlot().clear();
}

}  // namespace engine
