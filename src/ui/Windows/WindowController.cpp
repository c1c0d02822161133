/*
 * Keeps one window in front and a stack of the windows waiting behind it, with the top at the back
 * of the vector. Windows drive it through their events: OnBeginShow leads to OpenWindow,
 * OnBeginClose to CloseActiveWindow and OnEndClose to CloseActiveWindowEnd, which brings back the
 * top of the stack. Each change of front window also moves the shared background, and event hooks
 * switch the game camera off while a full-screen window covers the view. PreInit has to come
 * before Initing, since it fills the list that Initing walks.
 */
#include "ui/Windows/WindowController.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/ui/BackButton.h"
#include "platform/services/IAnalyticEvents.h"
#include "core/Hollin/Beans.h"
#include "ui/Windows/IPriorityReciver.h"
#include "ui/Windows/WindowExec.h"

namespace {

// The settings a window has when its object lacks a WindowExec.
class DefaultWindowSettings final : public WindowExec {
public:
    // The callbacks are dropped because this object is used just to read settings. Animation goes
    // through Window::Exec, which is null for such a window, and the callers handle that
    // themselves.
    void ExecShow(Callback) override {}
    void ExecClose(Callback) override {}
    void ExecTempShow(Callback) override {}
    void ExecTempClose(Callback) override {}
};

}  // namespace

// The class shown is the object's real class, not Window, because typeid looks through the
// reference. A null window is allowed.
std::string WindowController::Describe(const Window* window) {
    if (!window) return "null";
    const engine::GameObject* object = window->GetGameObject();
    return (object ? object->GetName() : std::string()) + " (" + engine::FullTypeName(typeid(*window)) + ")";
}

// Gives usable settings even for a null window, so callers need no check. The defaults are one
// shared object, made on first use.
const WindowExec& WindowController::Settings(Window* window) {
    if (window)
        if (WindowExec* exec = window->Exec()) return *exec;
    static const auto s_Defaults = std::make_shared<DefaultWindowSettings>();
    return *s_Defaults;
}

// ---- Start-up ----

MasterFSM::OperationStatus WindowController::PreInit() {
    Preload();
    return MasterFSM::kDone;
}

MasterFSM::OperationStatus WindowController::Initing() {
    for (auto& [type, window] : m_Windows)
        if (window) window->Init();
    return MasterFSM::kDone;
}

void WindowController::Preload() {
    SetInstance(this);
    m_BackButton = ui::BackButton::Pressed().Subscribe([this] { BackPressed(); });
    m_Windows.clear();
    m_WindowIndex.clear();
    if (!m_WindowsRoot) {
        DebugExtension::LogErrorMethod(*this, "m_WindowsRoot is null");
        return;
    }
    FindChild(m_WindowsRoot.Get());
}

// Looks below a child only when it has no Window and its name starts with '>'. With "root /
// >Popups / Shop" Shop is registered; with "root / Popups / Shop" it is not. Windows nested inside
// another window are not searched for.
void WindowController::FindChild(engine::GameObject* parent) {
    for (std::size_t i = 0; i < parent->GetChildCount(); ++i) {
        engine::GameObject* child = parent->GetChild(i);
        if (auto* window = child->GetComponent<Window>()) {
            if (Register(window))
                SubscribeHandlers(window);
            else
                DebugExtension::LogErrorMethod(*this, "a second window of the class of " + Describe(window) + " is under the window root; it stays unregistered");
        } else if (!child->GetName().empty() && child->GetName().front() == '>') {
            FindChild(child);
        }
    }
}

// One window per concrete class: a second one is refused and the first keeps its place.
bool WindowController::Register(Window* window) {
    std::type_index type = typeid(*window);
    if (m_WindowIndex.count(type)) return false;
    // The size before the append is the new window's position: with two windows registered, the
    // third gets index 2.
    m_WindowIndex.emplace(type, m_Windows.size());
    m_Windows.emplace_back(type, engine::Ref<Window>(window));
    return true;
}

void WindowController::SubscribeHandlers(Window* window) {
    // Replacing the subscriptions keeps every handler single.
    auto& h = m_Handlers[window];
    h.beginClose = window->OnBeginClose.Subscribe([this](Window* w) { CloseActiveWindow(w); });
    h.endClose = window->OnEndClose.Subscribe([this](Window* w) { CloseActiveWindowEnd(w); });
    h.beginShow = window->OnBeginShow.Subscribe([this](Window* w, bool flag) { OpenWindow(w, flag); });
    h.endTempUnhide = window->OnEndTempUnhide.Subscribe([this](Window* w) { EndRestoreWindowFromStack(w); });
}

// Null when the class is unknown, and also when its window has since been destroyed.
Window* WindowController::FindWindow(std::type_index type) const {
    auto it = m_WindowIndex.find(type);
    return it == m_WindowIndex.end() ? nullptr : m_Windows[it->second].second.Get();
}

void WindowController::AddWindow(Window* newWindow) {
    if (!newWindow || m_WindowIndex.count(typeid(*newWindow))) return;
    Register(newWindow);
    SubscribeHandlers(newWindow);
    // Comes after subscribing, as at start-up, so events raised during set-up already reach the
    // manager.
    newWindow->Init();
}

Window* WindowController::GenerateWindow(const WindowPrefab& prefab) {
    engine::GameObject* copy = prefab.Instantiate(GetParent());
    Window* window = copy ? copy->GetComponent<Window>() : nullptr;
    if (!window) {
        DebugExtension::LogErrorMethod(*this, "prefab " + prefab.Name() + " made no window");
        return nullptr;
    }
    AddWindow(window);
    return window;
}

void WindowController::OnDestroy() {
    // Nothing calls back into a manager that is gone.
    m_BackButton = {};
    m_Handlers.clear();
    for (auto& hooks : m_CameraHooks) hooks.clear();
}

void WindowController::BackPressed() {
    Window* active = m_ActiveWindow.Get();
    // An active window whose object or parent is switched off, for instance while it waits for the
    // previous one to hide, ignores the back button.
    if (!active || !active->GetGameObject()->ActiveInHierarchy()) return;
    WindowExec* exec = active->Exec();
    if (!exec) return;
    if (WindowExec::Callback back = exec->GetBackClickCallback()) back();
}

// Takes the same path as the back button, but only for the front window and only when its settings
// allow closing this way.
void WindowController::TapOutside(Window* window) {
    if (!window || window != m_ActiveWindow.Get() || !Settings(window).AllowBackClose()) return;
    BackPressed();
}

// ---- Queries ----

bool WindowController::HasWindowInStack(std::type_index type) const {
    // The null check must come first: typeid on a null pointer's target throws.
    return std::any_of(m_WindowsStack.begin(), m_WindowsStack.end(), [&](const engine::Ref<Window>& w) { return w && std::type_index(typeid(*w.Get())) == type; });
}

// Bottom of the stack first. Entries whose window is gone come out as null, so callers must check.
std::vector<Window*> WindowController::Stack() const {
    std::vector<Window*> out;
    for (auto& w : m_WindowsStack) out.push_back(w.Get());
    return out;
}

std::vector<Window*> WindowController::Windows() const {
    std::vector<Window*> out;
    for (auto& [type, w] : m_Windows) out.push_back(w.Get());
    return out;
}

bool WindowController::StackContains(const Window* window) const {
    return std::any_of(m_WindowsStack.begin(), m_WindowsStack.end(), [&](const engine::Ref<Window>& w) { return w.Get() == window; });
}

void WindowController::RemoveFirstFromStack(const Window* window) {
    auto it = std::find_if(m_WindowsStack.begin(), m_WindowsStack.end(), [&](const engine::Ref<Window>& w) { return w.Get() == window; });
    if (it != m_WindowsStack.end()) m_WindowsStack.erase(it);
}

// ---- Showing ----

void WindowController::OpenWindow(Window* sender, bool /*needEnableWindowInStack*/) {
    OnSomeWindowShown.Invoke();
    DebugExtension::Log(*this, "open window " + Describe(sender));
    // Showing the front window again leaves the stack, background and camera hooks as they are.
    if (m_ActiveWindow.Get() == sender) return;

    Window* active = m_ActiveWindow.Get();
    // Hooks are needed when the new window is full-screen, and also when the camera is already
    // off, because a small window may be opening over a full-screen one.
    if (!IsGameCameraOn() || Settings(sender).IsFullScreenWindow()) {
        if (active) {
            HookCameraSwitch(active, CameraHook::BeginAddStack);
            HookCameraSwitch(active, CameraHook::EndTempUnhide);
        }
        HookCameraSwitch(sender, CameraHook::BeginClose);
        HookCameraSwitch(sender, CameraHook::EndShow);
    }

    if (!active) {
        SetWindowBackground(sender);
    } else {
        const WindowExec& settings = Settings(sender);
        if (settings.DontInterruptActiveWindow()) {
            // Queued under the stack; it comes back once every window above it has closed.
            ValidateNewWindowStack(sender);
            ValidateActiveWindowStack();
            // The front of the vector is the bottom of the stack: queuing D on [A, B] gives [D, A,
            // B]. Show has already activated the window, hence the force-hide, and the early
            // return keeps the current window in front.
            m_WindowsStack.insert(m_WindowsStack.begin(), engine::Ref<Window>(sender));
            sender->ForceHide();
            return;
        }
        if (!active->IsNotNeedAddToStack()) {
            ValidateNewWindowStack(sender);
            // Drops an older entry of the active window before pushing it, so it is stacked once:
            // [A, B] with A active becomes [B], then [B, A].
            ValidateActiveWindowStack();
            m_WindowsStack.emplace_back(active);
        }
        if (settings.OpenOverlay()) {
            // A solo overlay replaces an overlay in front: if that one was pushed above, it is
            // taken off again and force-hidden.
            if (Settings(active).OpenOverlay() && settings.SoloOpenOverlay()) RemoveWindowFromStack(active);
            m_LastOverlayWindowSiblingIndex = active->GetGameObject()->GetSiblingIndex();
            // Places the overlay just above the window it covers: over index 4 it gets 5. The
            // covered window is not hidden here.
            sender->GetGameObject()->SetSiblingIndex(std::max(0, m_LastOverlayWindowSiblingIndex + 1));
            SetWindowBackground(sender);
            if (StackContains(sender)) {
                m_ActiveWindow = sender;
                RemoveWindowFromStack(sender);
                // Leaving the stack force-hides the window and clears this flag. It is set back
                // because the window is coming to the front; TempUnhide below reactivates its
                // object.
                sender->SetIsOpen(true);
            }
            sender->TempUnhide(nullptr);
        } else {
            // Repeated because the check above is skipped when the active window declines the
            // stack.
            ValidateNewWindowStack(sender);
            engine::Ref<Window> next(sender);
            engine::Ref<WindowController> self(this);
            PushActiveWindowToStack([self, next] {
                if (!self || !next) return;
                self->ActivateWindow(next.Get());
                self->OnTempHide.Invoke();
            });
            // Show has already started this window's animation. It is paused and the object hidden
            // until the previous window has finished hiding, when ActivateWindow resumes it.
            if (WindowExec* exec = sender->Exec()) exec->PauseAnimation();
            sender->GetGameObject()->SetActive(false);
        }
    }

    m_ActiveWindow = sender;
    if (auto* loser = dynamic_cast<IPriorityReciver*>(active); loser && active != sender) loser->LostPriority(sender);
    OnSomeWindowOpened.Invoke();
    ReportOpened(sender);
    SetPanelsOverlay(sender, true);
    // Reads m_ActiveWindow, so it must run after the new window has been stored there.
    OffOtherFullScreenWindow();
}

void WindowController::ReportOpened(Window* window) {
    if (auto* analytics = Hollin::Beans::Find<services::IAnalyticEvents>()) analytics->SendOpenWindow(Describe(window));
}

void WindowController::SetPanelsOverlay(Window* window, bool value) {
    if (WindowExec* exec = window ? window->Exec() : nullptr) exec->SetGUIPanelsOverlay(value);
}

void WindowController::ValidateNewWindowStack(Window* sender) {
    // Overlays are left out because OpenWindow takes them off the stack itself, once they are
    // marked active.
    if (!m_WindowsStack.empty() && StackContains(sender) && !Settings(sender).OpenOverlay()) RemoveWindowFromStack(sender);
}

void WindowController::ValidateActiveWindowStack() {
    if (!m_WindowsStack.empty() && m_ActiveWindow) RemoveFirstFromStack(m_ActiveWindow.Get());
}

void WindowController::PushActiveWindowToStack(std::function<void()> callback) {
    Window* active = m_ActiveWindow.Get();
    DebugExtension::Log(*this, "add from stack windows " + Describe(active));
    // The hides below may change the stack; walk what it held now.
    auto below = m_WindowsStack;
    if (active) active->TempHide(std::move(callback));
    // The last entry is skipped because it is normally the active window, pushed just before. For
    // [A, B, C] with C active, C hides with the callback, then A and B without one if still
    // visible. Writing i + 1 keeps an empty stack from wrapping below zero.
    for (std::size_t i = 0; i + 1 < below.size(); ++i)
        if (Window* w = below[i].Get(); w && w->GetGameObject()->ActiveSelf()) w->TempHide(nullptr);
}

void WindowController::ActivateWindow(Window* sender) {
    SetWindowBackground(sender);
    SetPanelsOverlay(sender, true);
    if (WindowExec* exec = sender->Exec()) exec->ResumeAnimation();
    sender->GetGameObject()->SetActive(true);
}

void WindowController::SetWindowBackground(Window* sender) {
    if (!m_Background) return;
    engine::GameObject* back = m_Background->GetGameObject();
    // Sibling positions compare only under the same parent, so the background moves there before
    // it gets its index.
    back->SetParent(sender->GetGameObject()->GetParent());
    back->SetSiblingIndex(std::max(0, sender->GetGameObject()->GetSiblingIndex() - 1));
    const WindowExec& settings = Settings(sender);
    // The fade starts from 0 only while no window is active. OpenWindow therefore places the
    // background before storing the first window; later changes continue from the current alpha.
    m_Background->DoAlpha(settings.BackAlpha(), this, !m_ActiveWindow, settings.NeedUiGradient());
    engine::Ref<Window> target(sender);
    m_Background->SetOnClick([target] {
        if (target) target->Close();
    });
    // Must follow DoAlpha, which paints the image black and would undo the custom colours.
    if (settings.IsUseCustomBack()) m_Background->SetCustomBack(settings.Gradient());
    // DoAlpha switches the background on, so a window that uses none has to turn it off
    // afterwards.
    back->SetActive(settings.IsUseBackground());
}

// ---- Closing ----

void WindowController::CloseActiveWindow(Window* sender) {
    DebugExtension::Log(*this, "close windows " + Describe(sender));
    // Done as the close begins, while the closing window is still m_ActiveWindow and its settings
    // can be read, so the window below is visible during the animation.
    OnOtherFullScreenWindow();
    SetPanelsOverlay(sender, false);
}

void WindowController::CloseActiveWindowEnd(Window* sender) {
    // A stacked window that closes does not change what is in front. CloseAll relies on this for
    // the windows below the active one.
    if (m_ActiveWindow.Get() != sender) return;
    if (HasAnyWindowInStack()) {
        Window* next = GetLastWindowStackElement();
        // Stored before the background is placed, so the dimming carries on from its current alpha
        // instead of starting at 0.
        m_ActiveWindow = next;
        SetWindowBackground(next);
        if (auto* back = dynamic_cast<IPriorityReciver*>(next)) back->GotPriority(sender);
        OnSomeWindowClosed.Invoke();
        SetPanelsOverlay(next, true);
    } else {
        SetPanelsOverlay(sender, false);
        ClearBackground();
        // Cleared before the event, so a listener that opens a window finds none active and it
        // opens as a first window.
        m_ActiveWindow = nullptr;
        OnAllWindowsClosed.Invoke();
    }
}

// Changes the stack as well as answering: a top window that no longer wants to show is popped and
// force-hidden.
bool WindowController::HasAnyWindowInStack() {
    // Entries whose window is gone are dropped as well.
    while (!m_WindowsStack.empty() && !m_WindowsStack.back()) m_WindowsStack.pop_back();
    if (!m_WindowsStack.empty() && !m_WindowsStack.back()->IsValidateShowWindow()) {
        Window* top = m_WindowsStack.back().Get();
        m_WindowsStack.pop_back();
        top->ForceHide();
    }
    while (!m_WindowsStack.empty() && !m_WindowsStack.back()) m_WindowsStack.pop_back();
    // The clean-up above is repeated after the pop, so true means the top entry is alive.
    // GetLastWindowStackElement relies on that and does not check.
    return !m_WindowsStack.empty();
}

Window* WindowController::GetLastWindowStackElement() {
    Window* last = m_WindowsStack.back().Get();
    // Taken off before it is woken, so handlers of its return do not see it as still stacked.
    RemoveFirstFromStack(last);
    AlertWindowGetThisFromStack(last);
    return last;
}

void WindowController::AlertWindowGetThisFromStack(Window* sender) {
    // A window left visible under an overlay just gets a notice; a hidden one is activated and
    // animated back in.
    if (sender->GetGameObject()->ActiveSelf()) {
        sender->GetOutBackground();
    } else {
        DebugExtension::Log(*this, "get from stack window " + Describe(sender));
        sender->TempUnhide(nullptr);
    }
}

void WindowController::EndRestoreWindowFromStack(Window* window) { DebugExtension::Log(*this, "end restore from stack window " + Describe(window)); }

void WindowController::CloseAll() {
    // Emptied first, so the end of the active window's close finds nothing to restore. With [A, B]
    // stacked and C active, they are closed in the order C, B, A.
    auto stack = std::move(m_WindowsStack);
    m_WindowsStack.clear();
    if (m_ActiveWindow) m_ActiveWindow->Close();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (*it) (*it)->Close();
}

void WindowController::RemoveWindowFromStack(Window* window) {
    std::size_t removed = 0;
    m_WindowsStack.erase(std::remove_if(m_WindowsStack.begin(), m_WindowsStack.end(),
                                        [&](const engine::Ref<Window>& w) {
                                            bool match = w.Get() == window;
                                            removed += match;
                                            return match;
                                        }),
                         m_WindowsStack.end());
    // Hiding waits until the entries are erased, and a window that was not on the stack is not
    // hidden at all.
    for (std::size_t i = 0; i < removed; ++i) window->ForceHide();
    if (m_WindowsStack.empty()) {
        OnAllWindowsClosed.Invoke();
        GameCameraSwitch(window);
    }
}

// Unlike the overload that takes a window, this one just clears the open flag and drops the entry;
// the object's visibility is untouched and no hide hooks run.
void WindowController::RemoveWindowFromStack(std::type_index windowType) {
    for (auto it = m_WindowsStack.begin(); it != m_WindowsStack.end();) {
        if (*it && std::type_index(typeid(*it->Get())) == windowType) {
            (*it)->SetIsOpen(false);
            it = m_WindowsStack.erase(it);
        } else {
            // erase already returns the next entry, so the iterator advances only when one is
            // kept.
            ++it;
        }
    }
    if (m_WindowsStack.empty()) OnAllWindowsClosed.Invoke();
}

void WindowController::ClearBackground() {
    if (m_Background) m_Background->GetGameObject()->SetActive(false);
}

// ---- Full-screen windows and the game camera ----

void WindowController::HookCameraSwitch(Window* window, CameraHook hook) {
    auto handler = [this](Window* w) { GameCameraSwitch(w); };
    engine::Subscription subscription;
    switch (hook) {
        case CameraHook::BeginAddStack: subscription = window->OnBeginAddStack.Subscribe(handler); break;
        case CameraHook::EndTempUnhide: subscription = window->OnEndTempUnhide.Subscribe(handler); break;
        case CameraHook::BeginClose: subscription = window->OnBeginClose.Subscribe(handler); break;
        case CameraHook::EndShow: subscription = window->OnEndShow.Subscribe(handler); break;
    }
    // One subscription per window and hook kind: opening a window again replaces the old one
    // instead of adding a second handler.
    m_CameraHooks[static_cast<int>(hook)][window] = std::move(subscription);
}

// Tells whether a full-screen window covers the game, seen from the given window. It counts itself
// when open and in front; an overlay also looks for a visible full-screen window below it. So a
// small overlay above a full-screen window keeps the camera off.
bool WindowController::CheckOpenFullScreenWindow(Window* window) {
    const WindowExec& settings = Settings(window);
    if (window->IsOpen() && window->IsNotStack() && settings.IsFullScreenWindow()) return true;
    if (!settings.OpenOverlay()) return false;
    for (auto& entry : m_WindowsStack) {
        Window* w = entry.Get();
        if (w && w->GetGameObject()->ActiveSelf() && Settings(w).IsFullScreenWindow() && w->IsNotStack()) return true;
    }
    return false;
}

// Without a game camera this answers true, so only full-screen windows get camera hooks.
bool WindowController::IsGameCameraOn() const { return !m_GameCamera || m_GameCamera->IsEnabled(); }

void WindowController::GameCameraSwitch(Window* window) {
    if (!m_GameCamera || !window) return;
    bool enable = !CheckOpenFullScreenWindow(window);
    if (m_GameCamera->IsEnabled() != enable) m_GameCamera->SetEnabled(enable);
}

// When a full-screen overlay is in front, the full-screen windows it covers are switched off
// directly. This skips TempHide, so their stack flags stay unchanged and no stack events fire.
void WindowController::OffOtherFullScreenWindow() {
    Window* active = m_ActiveWindow.Get();
    if (!active || !Settings(active).OpenOverlay() || !Settings(active).IsFullScreenWindow()) return;
    for (auto& entry : m_WindowsStack)
        if (Window* w = entry.Get(); w && Settings(w).IsFullScreenWindow() && w->GetGameObject()->ActiveSelf()) w->GetGameObject()->SetActive(false);
}

void WindowController::OnOtherFullScreenWindow() {
    Window* active = m_ActiveWindow.Get();
    if (!active || !Settings(active).OpenOverlay() || !Settings(active).IsFullScreenWindow()) return;
    // Goes from the top down and wakes just the first hidden full-screen window, the one that the
    // closing overlay would reveal. Being visible again, it later gets GetOutBackground rather
    // than a return animation if it is next in front.
    for (auto it = m_WindowsStack.rbegin(); it != m_WindowsStack.rend(); ++it) {
        Window* w = it->Get();
        if (w && Settings(w).IsFullScreenWindow() && !w->GetGameObject()->ActiveSelf()) {
            w->GetGameObject()->SetActive(true);
            return;
        }
    }
}
