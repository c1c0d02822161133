/*
 * Runs a window through show, close and temporary hiding, raising an event at each stage for the
 * window manager to act on. When the object has a WindowExec, its completion events lead to
 * EndShow and EndClose; without one those steps run directly. State flags change before the begin
 * events, because handlers read them.
 */
#include "ui/Windows/Window.h"

#include "core/DebugExtension.h"
#include "ui/Windows/WindowExec.h"

WindowExec* Window::Exec() {
    if (!m_WindowExec) {
        m_WindowExec = GetComponent<WindowExec>();
        if (!m_WindowExec) DebugExtension::LogError(*this, "window " + GetGameObject()->GetName() + " has no WindowExec on its object");
    }
    return m_WindowExec.Get();
}

void Window::Init() {
    if (WindowExec* exec = Exec()) {
        m_ShowCompleteSubscription = exec->OnShowComplete.Subscribe([this] { EndShow(); });
        m_CloseCompleteSubscription = exec->OnCloseComplete.Subscribe([this] { EndClose(); });
    }
    AtInit();
}

void Window::AtShow() { GetGameObject()->SetActive(true); }

void Window::AtClose() { GetGameObject()->SetActive(false); }

void Window::EndShow() { OnEndShow.Invoke(this); }

void Window::EndClose() {
    AtClose();
    OnEndClose.Invoke(this);
}

void Window::Show(bool needEnableWindowInStack, bool isNotNeedAddToStack) {
    SetIsNotNeedAddToStack(isNotNeedAddToStack);
    AtShow();
    // Without an animator the show is over at once.
    if (WindowExec* exec = Exec())
        exec->ExecShow(nullptr);
    else
        EndShow();
    // Set before the event: a handler may queue this window and force-hide it, which clears the
    // flag again. Setting it afterwards would leave a hidden window marked open.
    m_IsOpen = true;
    OnBeginShow.Invoke(this, needEnableWindowInStack);
}

void Window::Close() {
    BeforeClose();
    m_IsOpen = false;
    m_IsNotStack = true;
    // The camera handler reads the open flag, so it must already be false here.
    OnBeginClose.Invoke(this);
    if (WindowExec* exec = Exec())
        exec->ExecClose(nullptr);
    else
        EndClose();
}

void Window::ForceHide() {
    BeforeClose();
    if (auto* go = GetGameObject()) go->SetActive(false);
    m_IsOpen = false;
    m_IsNotStack = true;
    if (CallAtCloseOnForceHide()) AtClose();
}

void Window::TempHide(std::function<void()> completeCallback) {
    StopAnimation();
    AtBecomeTempHide();
    // m_IsOpen is left alone: a stacked window still counts as open, it is just not in front.
    m_IsStack = true;
    m_IsNotStack = false;
    OnBeginAddStack.Invoke(this);
    // The animation may finish after the window is gone, so the callback checks this reference
    // first.
    engine::Ref<Window> self(this);
    auto done = [self, completeCallback = std::move(completeCallback)] {
        if (!self) return;
        if (auto* go = self->GetGameObject()) go->SetActive(false);
        // The object is already inactive here, and the caller's callback comes last, so a window
        // waiting for it appears after this one has vanished.
        self->OnEndAddStack.Invoke(self.Get());
        if (completeCallback) completeCallback();
    };
    if (WindowExec* exec = Exec())
        exec->ExecTempClose(std::move(done));
    else
        done();
}

void Window::TempUnhide(std::function<void()> completeCallback) {
    AtBecomeTempUnhide();
    if (auto* go = GetGameObject()) go->SetActive(true);
    m_IsStack = false;
    m_IsNotStack = true;
    engine::Ref<Window> self(this);
    auto done = [self, completeCallback = std::move(completeCallback)] {
        if (!self) return;
        // The caller's callback runs before the event, the reverse of TempHide.
        if (completeCallback) completeCallback();
        self->OnEndTempUnhide.Invoke(self.Get());
    };
    if (WindowExec* exec = Exec())
        exec->ExecTempShow(std::move(done));
    else
        done();
}

void Window::StopAnimation() {
    if (WindowExec* exec = Exec()) exec->Stop();
}
