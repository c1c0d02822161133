#pragma once
// The popups of the continent task chain: the task-reward popup shown for every completed
// task (it closes itself 2.05 s of game time after it opened) and the mine-completed window.
#include <functional>
#include <optional>
#include <vector>

#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "screens/Continents/ContinentTasksSettings.h"
#include "screens/Continents/ContinentTasksWindow.h"
#include "ui/Windows/Window.h"

class AddTaskRewardWindow final : public Window {
public:
    static constexpr float m_TimeToClose = 2.05f;
    // The canvas units of one unit of the gem icons' flight radius.
    static constexpr float kGhostUnitPixels = 60.f;

    engine::Ref<TaskViewLine> m_TaskViewLine;
    engine::Ref<engine::GameObject> m_GhostRoot;
    engine::Ref<engine::GameObject> m_StartGhostFlyPoint, m_EndGhostFlyPoint;
    ViewPool<ui::Image> m_GhostPool;

    void Init();
    void SetSettings(const AddTaskRewardSettings* settings);
    // Never joins the window stack.
    void SetIsNotNeedAddToStack(bool) override { Window::SetIsNotNeedAddToStack(true); }
    void StartCloseCoroutine();
    void StopCloseCoroutine();
    bool IsCloseTimerRunning() const { return static_cast<bool>(m_CloseTimer); }
    std::vector<ui::Image*> Ghosts() const { return m_GhostPool.Shown(); }
    // Where the gem icons rise from: the icon of the first reward the popup's task shows, or
    // the start point when it shows none.
    engine::GameObject* GetStartGhostFlyPosition() const;
    engine::GameObject* EndGhostFlyPosition() const { return m_EndGhostFlyPoint.Get(); }

protected:
    void AtShow() override;
    void AtClose() override;
    void OnEnable() override { StartCloseCoroutine(); }

private:
    void Animate();
    void StopGhosts();
    // The centre of `object` in the ghosts' own space.
    ui::Vector2 GhostPosition(const engine::GameObject* object) const;

    std::optional<AddTaskRewardSettings> m_Settings;
    tween::TweenPtr m_CloseTimer;
    std::vector<tween::TweenPtr> m_Flights;
};

class CompleteMineWindow final : public Window {
public:
    engine::Ref<ui::Button> m_CompleteButton, m_ContinueButton, m_CloseButton;

    void Init(std::function<void()> completeCallback);
    void InvokeCompleteCallback() {
        if (m_CompleteCallback) m_CompleteCallback();
    }

protected:
    // Covered by another window, it leaves the stack rather than come back once that closes.
    void AtBecomeTempHide() override;

private:
    std::function<void()> m_CompleteCallback;
};
