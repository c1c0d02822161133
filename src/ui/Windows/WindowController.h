#pragma once
// The window manager of the game scene. It registers one window per class, decides what a
// show request does (the window comes to the front, opens as an overlay above the one in
// front, waits until that one has hidden, or is queued until every other window is gone),
// keeps the stack of windows pushed aside and restores them, places the dimmed background
// behind the window in front, switches the game camera off under full-screen windows, puts
// the HUD panels into overlay mode and reports opened windows to analytics.
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Controllers/SoloController.h"
#include "core/DebugExtension.h"
#include "core/Hollin/ClassInfo.h"
#include "core/MasterFSM/MasterMachine.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Camera.h"
#include "ui/Windows/PublicBackgound.h"
#include "ui/Windows/Window.h"
#include "ui/Windows/WindowPrefab.h"

class WindowExec;

class WindowController : public SoloController<WindowController>, public MasterFSM::IControlEntity, public IActiveWindowSource {
public:
    engine::Event<> OnSomeWindowShown;   // at the start of every show request
    engine::Event<> OnAllWindowsClosed;  // no window is left in front
    engine::Event<> OnSomeWindowOpened;  // a window came to the front
    engine::Event<> OnSomeWindowClosed;  // the window in front closed and a stacked one took its place
    engine::Event<> OnTempHide;          // a window came to the front once the previous one had hidden

    // Set by the scene's builder.
    engine::Ref<engine::GameObject> m_WindowsRoot;
    engine::Ref<PublicBackgound> m_Background;
    engine::Ref<ui::Camera> m_GameCamera;

    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;

    // The registered window of exactly class T; null, with an error, when there is none.
    template <typename T>
    T* GetWindow() {
        Window* window = FindWindow(typeid(T));
        if (!window) {
            DebugExtension::LogErrorMethod(*this, "no window of type " + engine::ShortTypeName(typeid(T)) + " is registered");
            return nullptr;
        }
        T* typed = dynamic_cast<T*>(window);
        if (!typed) DebugExtension::LogErrorMethod(*this, "the window registered as " + engine::ShortTypeName(typeid(T)) + " is not one");
        return typed;
    }
    template <typename T>
    bool HasWindowInStack() const {
        return HasWindowInStack(typeid(T));
    }
    bool HasWindowInStack(std::type_index type) const;

    bool HasActiveWindow() const { return static_cast<bool>(m_ActiveWindow); }
    Window* ActiveWindow() const override { return m_ActiveWindow.Get(); }
    bool HasStack() const { return !m_WindowsStack.empty(); }
    engine::GameObject* GetParent() const { return m_WindowsRoot.Get(); }
    // Bottom first; the last entry is restored first.
    std::vector<Window*> Stack() const;
    // Registration order.
    std::vector<Window*> Windows() const;

    // Registers a window made at run time and initialises it; ignores null and classes
    // already registered.
    void AddWindow(Window* newWindow);
    // Makes the prefab's tree under the window root and registers its window.
    Window* GenerateWindow(const WindowPrefab& prefab);

    void CloseAll();
    void RemoveWindowFromStack(Window* window);
    void RemoveWindowFromStack(std::type_index windowType);
    // Drops the top stacked window when it may no longer be shown; whether any is left.
    bool HasAnyWindowInStack();
    void ClearBackground();
    void ClearOnTempHide() { OnTempHide.Clear(); }

    // The phone's back button: the window in front does what its animator says a back
    // gesture does (as a rule it closes; a locked reward popup stays). Nothing in front, or
    // the window in front still waiting for the one before it to hide: nothing happens.
    void BackPressed();
    // A tap on a window's own shade, outside its panel: as a tap on the dimmed background, it
    // closes the window in front when the window lets a tap outside close it, and as the back
    // button does (a locked reward popup stays).
    void TapOutside(Window* window);

    // How logs and analytics name a window: its object's name and its class.
    static std::string Describe(const Window* window);

protected:
    void OnDestroy() override;

private:
    struct WindowHandlers {
        engine::Subscription beginClose, endClose, beginShow, endTempUnhide;
    };
    enum class CameraHook { BeginAddStack, EndTempUnhide, BeginClose, EndShow };

    void Preload();
    void FindChild(engine::GameObject* parent);
    bool Register(Window* window);
    void SubscribeHandlers(Window* window);
    Window* FindWindow(std::type_index type) const;

    void OpenWindow(Window* sender, bool needEnableWindowInStack);
    void CloseActiveWindow(Window* sender);
    void CloseActiveWindowEnd(Window* sender);
    void EndRestoreWindowFromStack(Window* window);
    void ValidateNewWindowStack(Window* sender);
    void ValidateActiveWindowStack();
    void PushActiveWindowToStack(std::function<void()> callback);
    void ActivateWindow(Window* sender);
    void SetWindowBackground(Window* sender);
    Window* GetLastWindowStackElement();
    void AlertWindowGetThisFromStack(Window* sender);
    bool StackContains(const Window* window) const;
    void RemoveFirstFromStack(const Window* window);

    void HookCameraSwitch(Window* window, CameraHook hook);
    bool CheckOpenFullScreenWindow(Window* window);
    void GameCameraSwitch(Window* window);
    bool IsGameCameraOn() const;
    void OffOtherFullScreenWindow();
    void OnOtherFullScreenWindow();
    void SetPanelsOverlay(Window* window, bool value);
    void ReportOpened(Window* window);

    // A window's settings; the defaults for one that lacks its WindowExec.
    static const WindowExec& Settings(Window* window);

    engine::Ref<Window> m_ActiveWindow;
    std::vector<engine::Ref<Window>> m_WindowsStack;
    std::vector<std::pair<std::type_index, engine::Ref<Window>>> m_Windows;
    std::unordered_map<std::type_index, std::size_t> m_WindowIndex;
    std::unordered_map<const Window*, WindowHandlers> m_Handlers;
    std::unordered_map<const Window*, engine::Subscription> m_CameraHooks[4];
    int m_LastOverlayWindowSiblingIndex = 0;
    engine::Subscription m_BackButton;
};

HOLLIN_CLASS(WindowController, .MonoController().Implements<MasterFSM::IControlEntity>().Stage("GameScenePhase2", 3400));
