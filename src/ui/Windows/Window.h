#pragma once
// Base of every screen and popup. One instance per window class lives under the window
// root; the window manager registers it and every feature opens it through that instance.
// Its WindowExec, on the same object, holds its settings and plays its animations.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

class WindowExec;

class Window : public engine::Component {
public:
    Window() = default;

    engine::Event<Window*, bool> OnBeginShow;  // window, needEnableWindowInStack
    engine::Event<Window*> OnBeginClose;
    engine::Event<Window*> OnEndShow;
    engine::Event<Window*> OnEndClose;
    engine::Event<Window*> OnEndTempUnhide;
    engine::Event<Window*> OnBeginAddStack;
    engine::Event<Window*> OnEndAddStack;

    // The settings and animator on the same object; null (with an error) when it has none.
    WindowExec* Exec();

    bool IsOpen() const { return m_IsOpen; }
    void SetIsOpen(bool status) { m_IsOpen = status; }
    bool IsStack() const { return m_IsStack; }
    void SetIsStack(bool value) { m_IsStack = value; }
    bool IsNotStack() const { return m_IsNotStack; }
    void SetIsNotStack(bool value) { m_IsNotStack = value; }
    bool IsNotNeedAddToStack() const { return m_IsNotNeedAddToStack; }

    // Called once by the window manager when it registers the window.
    void Init();
    virtual void Show() { Show(false, false); }
    void Show(bool needEnableWindowInStack, bool isNotNeedAddToStack);
    virtual void SetIsNotNeedAddToStack(bool isNotNeedAddToStack) { m_IsNotNeedAddToStack = isNotNeedAddToStack; }
    virtual void Close();
    // Hides at once: no animation and no close events.
    void ForceHide();
    // Onto and off the window manager's stack.
    void TempHide(std::function<void()> completeCallback);
    void TempUnhide(std::function<void()> completeCallback);
    void StopAnimation();
    bool CanWindowOpen() { return IsValidateShowWindow(); }

    virtual void GetInBackground() {}
    // The window is in front again while its object stayed visible.
    virtual void GetOutBackground() {}
    // A stacked window that answers false is dropped instead of being restored.
    virtual bool IsValidateShowWindow() { return true; }

protected:
    // One-time set-up, when the window is registered; most windows need none.
    virtual void AtInit() {}
    // Prepares and activates the window's object at the start of every Show; a window that
    // fills itself on show does that first and then activates.
    virtual void AtShow();
    // Tidies up and deactivates the object once the close animation is over.
    virtual void AtClose();
    virtual void BeforeClose() {}
    virtual void AtBecomeTempHide() {}
    virtual void AtBecomeTempUnhide() {}
    // The offline-income window keeps its state through a force-hide and says so here.
    virtual bool CallAtCloseOnForceHide() const { return true; }

private:
    void EndShow();
    void EndClose();

    bool m_IsNotNeedAddToStack = false;
    engine::Ref<WindowExec> m_WindowExec;
    bool m_IsOpen = false;
    bool m_IsStack = false;
    bool m_IsNotStack = true;
    engine::Subscription m_ShowCompleteSubscription;
    engine::Subscription m_CloseCompleteSubscription;
};
