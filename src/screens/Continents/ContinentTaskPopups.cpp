/*
 * Runs the two popups of the task chain. The reward popup gets its data through SetSettings, which
 * must come before it is shown; showing it starts the icons' flight, enabling it starts the timer
 * that closes it, and closing stops both. The mine-completed window passes the tap on its complete
 * button to a callback given in Init.
 */
#include "screens/Continents/ContinentTaskPopups.h"

#include <algorithm>
#include <cmath>

#include "core/RandomSource.h"
#include "platform/engine/Log.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "screens/Common/WindowClose.h"
#include "ui/Windows/WindowController.h"

void AddTaskRewardWindow::Init() { Window::SetIsNotNeedAddToStack(true); }

// Keeps a copy and gives the line the address of that copy, so the caller's object may go away
// afterwards. On null the earlier settings, if any, stay in force.
void AddTaskRewardWindow::SetSettings(const AddTaskRewardSettings* settings) {
    if (!settings) {
        engine::Debug::LogError("AddTaskRewardSettings >> settings is null");
        return;
    }
    m_Settings = *settings;
    if (m_TaskViewLine) m_TaskViewLine->SetSettings(&m_Settings->TaskViewSettings);
}

// Activating the hidden object runs OnEnable and so starts the close timer first. A popup shown
// without settings therefore has no animation but still closes.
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

// Stops a running timer first, so enabling the popup again counts the full time from the start and
// never leaves two timers.
void AddTaskRewardWindow::StartCloseCoroutine() {
    StopCloseCoroutine();
    engine::Ref<AddTaskRewardWindow> self(this);
    m_CloseTimer = tween::Tween::DelayedCall(
        m_TimeToClose,
        [self] {
            if (!self) return;
            // Dropped before Close, because AtClose stops the timer and would otherwise kill the
            // very call that is running.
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

// The flights are killed before the icons go back, or an old flight could still move an icon the
// pool has handed out again.
void AddTaskRewardWindow::StopGhosts() {
    for (auto& flight : m_Flights)
        if (flight) flight->Kill();
    m_Flights.clear();
    m_GhostPool.ReturnAll();
}

engine::GameObject* AddTaskRewardWindow::GetStartGhostFlyPosition() const {
    // The reward rows were just filled: lay them out before reading where the first one is.
    if (m_TaskViewLine)
        if (auto* rect = m_TaskViewLine->GetGameObject()->GetComponent<ui::RectTransform>()) ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    const auto rewards = m_TaskViewLine ? m_TaskViewLine->TaskViewLines() : std::vector<TaskRewardView*>{};
    if (!rewards.empty() && rewards.front()->IconRoot()) return rewards.front()->IconRoot()->GetGameObject();
    return m_StartGhostFlyPoint.Get();
}

// Takes the distance between the two centres in world units and scales it to the root's local
// ones. With a root 860 wide locally and 430 in the world, 50 to the right becomes 100. A side
// without size scales by 1, and a missing object gives the root's centre.
ui::Vector2 AddTaskRewardWindow::GhostPosition(const engine::GameObject* object) const {
    ui::RectTransform* root = m_GhostRoot ? m_GhostRoot->GetComponent<ui::RectTransform>() : nullptr;
    auto* rect = object ? object->GetComponent<ui::RectTransform>() : nullptr;
    if (!rect || !root) return {};
    const ui::Rect a = rect->GetWorldRect(), b = root->GetWorldRect();
    // The world rectangles are scaled by the canvas; the icons are placed in local units.
    const ui::Vector2 size = root->GetSize();
    const float sx = size.x > 0 && b.width > 0 ? size.x / b.width : 1.f;
    const float sy = size.y > 0 && b.height > 0 ? size.y / b.height : 1.f;
    return {(a.x + a.width / 2 - b.x - b.width / 2) * sx, (a.y + a.height / 2 - b.y - b.height / 2) * sy};
}

void AddTaskRewardWindow::Animate() {
    StopGhosts();
    const RewardGhostsAnimationSettings& ghosts = m_Settings->GhostsAnimationSettings;
    if (!m_GhostPool.IsReady() || ghosts.Count <= 0) return;
    const Tweeners::RewardGhosts::RewardGhostAnimationConfig& config = ghosts.Config;
    RandomSource& random = RandomSource::Shared();
    // The same random range, never below zero, is added to the radius and to both durations, so
    // the icons do not move in step.
    const auto extra = [&random, &config] { return random.Range(0.f, std::max(0.f, config.RandomMax)); };
    engine::Ref<AddTaskRewardWindow> self(this);
    for (int i = 0; i < ghosts.Count; ++i) {
        ui::Image* icon = m_GhostPool.Get();
        icon->sprite = ghosts.Icon;
        auto* rect = icon->GetGameObject()->GetComponent<ui::RectTransform>();
        rect->SetAnchoredPosition(GhostPosition(GetStartGhostFlyPosition()));
        // Out to a random point around the start, then all of them into the end point. The
        // points are read when the icon sets off: the rows just filled are laid out by then.
        const float angle = random.Range(0.f, 6.2831853f);
        // The square root spreads the points evenly over the disc; without it they would crowd at
        // the centre. A value of 0.25 gives half the radius: with a radius of 2 and no extra, 0.5
        // * 2 * 60 = 60 units.
        const float distance = std::sqrt(random.Value()) * (config.Radius + extra()) * kGhostUnitPixels;
        struct Path {
            bool set = false;
            ui::Vector2 start, around, end;
        };
        // Shared by both phases of one icon, since the callbacks outlive this loop. The flag makes
        // the points be read once, on the first step, and kept for the rest.
        auto path = std::make_shared<Path>();
        auto place = [self, path, angle, distance] {
            if (path->set || !self) return;
            path->set = true;
            path->start = self->GhostPosition(self->GetStartGhostFlyPosition());
            path->around = {path->start.x + std::cos(angle) * distance, path->start.y + std::sin(angle) * distance};
            path->end = self->GhostPosition(self->m_EndGhostFlyPoint.Get());
        };
        engine::Ref<ui::RectTransform> target(rect);
        auto out = tween::Tween::Float(0, 1, config.TimeFirstPhase + extra(), [target, path, place](float t) {
            place();
            if (target) target->SetAnchoredPosition({path->start.x + (path->around.x - path->start.x) * t, path->start.y + (path->around.y - path->start.y) * t});
        });
        out->SetEase(config.FirstPhaseEase);
        auto in = tween::Tween::Float(0, 1, config.TimeSecondPhase + extra(), [target, path](float t) {
            if (target) target->SetAnchoredPosition({path->around.x + (path->end.x - path->around.x) * t, path->around.y + (path->end.y - path->around.y) * t});
        });
        in->SetEase(config.SecondPhaseEase);
        auto flight = tween::Sequence::Create();
        // A landed icon is only hidden; it returns to the pool when StopGhosts runs at the next
        // start or on closing.
        flight->Append(out)->Append(in)->AppendCallback([target] {
            if (target) target->GetGameObject()->SetActive(false);
        });
        flight->SetTarget(icon);
        m_Flights.push_back(flight);
    }
}

// Can be called again: the new callback replaces the old one, and clearing the listeners keeps one
// tap from firing twice. The complete button only runs the callback, so closing the window is up
// to that callback.
void CompleteMineWindow::Init(std::function<void()> completeCallback) {
    m_CompleteCallback = std::move(completeCallback);
    engine::Ref<CompleteMineWindow> self(this);
    if (m_CompleteButton) {
        m_CompleteButton->onClick.RemoveAllListeners();
        m_CompleteButton->onClick.AddListener([self] {
            if (self) self->InvokeCompleteCallback();
        });
    }
    for (auto* button : {m_ContinueButton.Get(), m_CloseButton.Get()}) WindowClose::OnlyOnTap(button, this);
}

void CompleteMineWindow::AtBecomeTempHide() {
    if (auto* windows = WindowController::Instance()) windows->RemoveWindowFromStack(this);
}
