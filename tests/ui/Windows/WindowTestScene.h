#pragma once
// A game scene's window layer for tests: the real layer (canvas, root, dimmed background,
// window manager) with windows of a few small test classes. Each window records its hooks,
// covers the screen's middle with a panel and has a close button on it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "UiDriver.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/services/IAnalyticEvents.h"
#include "RecordingSoundPlayer.h"
#include "core/Hollin/Beans.h"
#include "ui/Windows/Animators/ExecPopup.h"
#include "ui/Windows/IGUIPanelsOverlay.h"
#include "ui/Windows/PublicBackgound.h"
#include "ui/Windows/Window.h"
#include "ui/Windows/WindowController.h"
#include "ui/Windows/WindowSystemBuilder.h"

namespace windows_test {

// Every hook and event of every test window, in the order they happened.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class RecordingWindow : public Window {
public:
    engine::Ref<ui::Button> m_CloseButton;
    bool m_Valid = true;
    bool m_KeepsStateOnForceHide = false;

    bool IsValidateShowWindow() override { return m_Valid; }
    void GetOutBackground() override { Note("GetOutBackground"); }

protected:
    void AtInit() override {
        Note("AtInit");
        if (m_CloseButton) m_CloseButton->onClick.AddListener([this] { Close(); });
    }
    void AtShow() override {
        Note("AtShow");
        GetGameObject()->SetActive(true);
    }
    void AtClose() override {
        Note("AtClose");
        GetGameObject()->SetActive(false);
    }
    bool CallAtCloseOnForceHide() const override { return !m_KeepsStateOnForceHide; }

    void Note(const std::string& what) { Journal().push_back(GetGameObject()->GetName() + "." + what); }
};

// Distinct classes: the manager keeps one window per class.
template <int N>
class TestWindow final : public RecordingWindow {};
using WindowA = TestWindow<1>;
using WindowB = TestWindow<2>;
using WindowC = TestWindow<3>;
using WindowD = TestWindow<4>;

class FakeAnalytics final : public services::IAnalyticEvents {
public:
    std::vector<std::string> opened;
    void LogEvent(const std::string&, const nlohmann::json&, services::AnalyticType) override {}
    void SendOpenWindow(const std::string& window) override { opened.push_back(window); }
};

class FakePanels final : public IGUIPanelsOverlay {
public:
    std::vector<std::string> calls;
    void SetTopPanelOverlay(bool overlay) override { calls.push_back(std::string("top:") + (overlay ? "1" : "0")); }
    void SetBottomPanelOverlay(bool overlay, bool needBlock, bool) override {
        calls.push_back(std::string("bottom:") + (overlay ? "1" : "0") + (needBlock ? "b" : ""));
    }
};

// A window object under `parent`: full-screen root, a 600x600 panel in the middle with a
// close button at its top, and the animator Exec (ExecPopup unless given).
template <typename T, typename Exec = ExecPopup>
T* MakeWindow(const std::string& name, engine::GameObject* parent, const std::type_identity_t<std::function<void(Exec&)>>& configure = {}) {
    engine::GameObject* root = WindowSystemBuilder::MakeFullScreen(name.c_str(), parent);
    auto* group = root->AddComponent<ui::CanvasGroup>();
    auto* panel = engine::GameObject::Create("Panel", root);
    auto* panelRect = panel->AddComponent<ui::RectTransform>();
    panelRect->SetSizeDelta({600, 600});
    panel->AddComponent<ui::Image>();
    auto* closeObject = engine::GameObject::Create("Close", panel);
    auto* closeRect = closeObject->AddComponent<ui::RectTransform>();
    closeRect->SetSizeDelta({100, 100});
    closeRect->SetAnchoredPosition({0, 200});
    closeObject->AddComponent<ui::Image>();
    auto* window = root->AddComponent<T>();
    window->m_CloseButton = closeObject->AddComponent<ui::Button>();
    auto* exec = root->AddComponent<Exec>();
    if constexpr (std::is_same_v<Exec, ExecPopup>) exec->alpha_group = group;
    if (configure) configure(*exec);
    root->SetActive(false);
    return window;
}

class WindowsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Journal().clear();
        m_Camera = engine::GameObject::Create("GameCamera")->AddComponent<ui::Camera>();
        m_Layer = WindowSystemBuilder::Build(m_Camera);
        m_Subscriptions.push_back(Hollin::Beans::Provide<services::IAnalyticEvents>(&m_Analytics));
        m_Subscriptions.push_back(Hollin::Beans::Provide<services::ISoundPlayer>(&m_Sounds));
        m_Subscriptions.push_back(Hollin::Beans::Provide<IGUIPanelsOverlay>(&m_Panels));
    }
    void TearDown() override {
        m_Subscriptions.clear();
        EngineTest::TearDown();
    }
    // The manager's start-up, as its stage runs it.
    void StartUp() {
        m_Layer.controller->PreInit();
        m_Layer.controller->Initing();
        m_Layer.controller->PostInit();
    }
    WindowController& Manager() { return *m_Layer.controller; }
    engine::GameObject* Root() { return m_Layer.root; }
    PublicBackgound& Background() { return *m_Layer.background; }
    // Long enough for any popup animation to end.
    void Settle() { Seconds(0.25); }
    // A tap on the screen's corner, where only the dimmed background is.
    void TapBackground() { testing_support::UiDriver::Tap({20, 20}); }
    static bool Visible(const Window* w) { return w->GetGameObject()->ActiveInHierarchy(); }

    ui::Camera* m_Camera = nullptr;
    WindowSystemObjects m_Layer;
    FakeAnalytics m_Analytics;
    testing_support::RecordingSoundPlayer m_Sounds;
    FakePanels m_Panels;
    std::vector<engine::Subscription> m_Subscriptions;
};

}  // namespace windows_test
