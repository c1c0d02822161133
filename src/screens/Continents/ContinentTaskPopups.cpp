#include "screens/Continents/ContinentTaskPopups.h"

#include "platform/engine/Log.h"
#include "platform/ui/RectTransform.h"
#include "ui/Windows/WindowController.h"

void AddTaskRewardWindow::Init() { Window::SetIsNotNeedAddToStack(true); }

void AddTaskRewardWindow::SetSettings(const AddTaskRewardSettings* settings) {
    if (!settings) {
        engine::Debug::LogError("AddTaskRewardSettings >> settings is null");
        return;
    }
    m_Settings = *settings;
    if (m_TaskViewLine) m_TaskViewLine->SetSettings(&m_Settings->TaskViewSettings);
}

void AddTaskRewardWindow::AtShow() {
    GetGameObject()->SetActive(true);
    if (!m_Settings) {
        engine::Debug::LogError("AddTaskRewardSettings >> settings is null, at show window");
        return;
    }
    Animate();
}

void AddTaskRewardWindow::AtClose() {
    StopCloseCoroutine();
    StopGhosts();
    GetGameObject()->SetActive(false);
}

void AddTaskRewardWindow::StartCloseCoroutine() {
    StopCloseCoroutine();
    engine::Ref<AddTaskRewardWindow> self(this);
    m_CloseTimer = tween::Tween::DelayedCall(
        m_TimeToClose,
        [self] {
            if (!self) return;
            self->m_CloseTimer.reset();
            if (auto* windows = WindowController::Instance()) windows->RemoveWindowFromStack(std::type_index(typeid(AddTaskRewardWindow)));
            self->Close();
        },
        false);
    m_CloseTimer->SetTarget(this);
}

void AddTaskRewardWindow::StopCloseCoroutine() {
    if (m_CloseTimer) m_CloseTimer->Kill();
    m_CloseTimer.reset();
}

void AddTaskRewardWindow::StopGhosts() {
    for (auto& flight : m_Flights)
        if (flight) flight->Kill();
    m_Flights.clear();
    m_GhostPool.ReturnAll();
}

void AddTaskRewardWindow::Animate() {
    StopGhosts();
    const RewardGhostsAnimationSettings& ghosts = m_Settings->GhostsAnimationSettings;
    if (!m_GhostPool.IsReady() || ghosts.Count <= 0) return;
    // They rise from the popup's first reward icon, or its start point when it shows none.
    ui::RectTransform* root = m_GhostRoot ? m_GhostRoot->GetComponent<ui::RectTransform>() : nullptr;
    const auto rewards = m_TaskViewLine ? m_TaskViewLine->TaskViewLines() : std::vector<TaskRewardView*>{};
    engine::GameObject* from = !rewards.empty() && rewards.front()->IconRoot() ? rewards.front()->IconRoot()->GetGameObject() : m_StartGhostFlyPoint.Get();
    const auto local = [root](engine::GameObject* object) {
        auto* rect = object ? object->GetComponent<ui::RectTransform>() : nullptr;
        if (!rect || !root) return ui::Vector2{};
        const ui::Rect a = rect->GetWorldRect(), b = root->GetWorldRect();
        return ui::Vector2{a.x + a.width / 2 - b.x - b.width / 2, a.y + a.height / 2 - b.y - b.height / 2};
    };
    const ui::Vector2 start = local(from);
    const ui::Vector2 end = local(m_EndGhostFlyPoint.Get());
    for (int i = 0; i < ghosts.Count; ++i) {
        ui::Image* icon = m_GhostPool.Get();
        icon->sprite = ghosts.Icon;
        auto* rect = icon->GetGameObject()->GetComponent<ui::RectTransform>();
        // Spread around the start first, then all of them into the end point.
        const float spread = static_cast<float>(i - ghosts.Count / 2) * 18.f;
        const ui::Vector2 a{start.x + spread, start.y};
        rect->SetAnchoredPosition(a);
        engine::Ref<ui::RectTransform> target(rect);
        auto flight = tween::Tween::Float(0, 1, m_GhostFlyTime, [target, a, end](float t) {
            if (target) target->SetAnchoredPosition({a.x + (end.x - a.x) * t, a.y + (end.y - a.y) * t});
        });
        flight->SetEase(tween::Ease::OutQuad);
        flight->SetTarget(icon);
        m_Flights.push_back(flight);
    }
}

void CompleteMineWindow::Init(std::function<void()> completeCallback) {
    m_CompleteCallback = std::move(completeCallback);
    engine::Ref<CompleteMineWindow> self(this);
    if (m_CompleteButton) {
        m_CompleteButton->onClick.RemoveAllListeners();
        m_CompleteButton->onClick.AddListener([self] {
            if (self) self->InvokeCompleteCallback();
        });
    }
    for (auto* button : {m_ContinueButton.Get(), m_CloseButton.Get()}) {
        if (!button) continue;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self] {
            if (self) self->Close();
        });
    }
}
