/*
 * Drives a slider through coroutines and passes its value changes on to two lists of listeners.
 * MoveToValue keeps one remembered move, whose handle is nonzero while it is pending or running
 * and tells IsMoving the state. Whatever changes the bar, listeners hear of it through the bar's
 * own event, which Start hooks up once.
 */
#include "screens/Effects/ScrollRectHelper.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

void ScrollRectHelper::Start() {
    if (m_Listening) return;
    if (ui::Slider* bar = horizontalScroll.Get()) {
        m_Listening = true;
        engine::Ref<ScrollRectHelper> self(this);
        bar->onValueChanged.AddListener([self](float value) {
            if (self) self->Raise(value);
        });
    }
}

void ScrollRectHelper::Raise(float value) {
    // Copies: a listener may add or remove listeners.
    const auto full = onScrollValueChanged;
    // As the loop runs over the copy, a listener removed during this round is still called in it,
    // and one added waits for the next change.
    for (const auto& [id, listener] : full) listener(value);
    const auto simple = onScrollValueChangedSimple;
    for (const auto& [id, listener] : simple) listener();
}

void ScrollRectHelper::SetBar(float value) {
    if (ui::Slider* bar = horizontalScroll.Get()) bar->SetValue(value);
}

void ScrollRectHelper::MoveToStart(bool isNeedNow) {
    if (isNeedNow) SetBar(startValue);
    else MoveToValue(startValue, false);
}

void ScrollRectHelper::MoveToValue(float value, bool isSmooth) {
    // Cleared before the active check, so a request on an inactive object still cancels the
    // earlier move.
    ClearMoveCoroutine();
    if (!IsActiveAndEnabled()) {
        engine::Debug::LogWarning(fmt::format("Try to start coroutine; but object is not active; name = {0}", GetGameObject()->GetName()));
        return;
    }
    moveCoroutine = StartCoroutine(isSmooth ? SmoothMove(value, smoothMoveSpeed, true) : WaitAndMove(value));
}

void ScrollRectHelper::MoveToValueWithSpeed(float value, float speed) {
    if (!IsActiveAndEnabled()) return;
    // The handle is dropped, so ClearMoveCoroutine and IsMoving know nothing of this move.
    StartCoroutine(SmoothMove(value, speed, false));
}

void ScrollRectHelper::FastSetValue(float value) { SetBar(value); }

void ScrollRectHelper::ClearMoveCoroutine() {
    if (moveCoroutine != 0) StopCoroutine(moveCoroutine);
    moveCoroutine = 0;
}

engine::Routine ScrollRectHelper::WaitAndMove(float value) {
    co_await engine::NextFrame{};
    SetBar(value);
    moveCoroutine = 0;
}

engine::Routine ScrollRectHelper::SmoothMove(float value, float speed, bool remembered) {
    // Tracked here rather than reread from the bar, so reaching the end doesn't depend on how the
    // bar stores the value.
    float current = horizontalScroll ? horizontalScroll->GetValue() : 0.0f;
    co_await engine::NextFrame{};
    while (true) {
        const float step = static_cast<float>(engine::Time::UnscaledDeltaTime()) * speed;
        const float gap = value - current;
        // The last step snaps to the target, which makes the exact comparison below succeed and
        // prevents overshooting back and forth. With a step of 0.08, a gap of 0.3 closes as 0.08,
        // 0.16, 0.24, 0.3.
        current = std::fabs(gap) <= step ? value : current + (gap > 0 ? step : -step);
        SetBar(current);
        if (current == value) break;
        co_await engine::NextFrame{};
    }
    // An unremembered move must leave the handle alone, since it may belong to another move still
    // running.
    if (remembered) moveCoroutine = 0;
}

int ScrollRectHelper::AddOnScrollValueChangedAction(Listener listener) {
    const int id = m_NextId++;
    // An empty listener gets an id but isn't stored, because calling an empty std::function
    // throws. Both lists draw from the same counter, so no id is in both.
    if (listener) onScrollValueChanged.emplace_back(id, std::move(listener));
    return id;
}

void ScrollRectHelper::RemoveFromScrollValueChangedAction(int id) {
    std::erase_if(onScrollValueChanged, [id](const auto& entry) { return entry.first == id; });
}

int ScrollRectHelper::AddOnScrollValueChangedSimpleAction(SimpleListener listener) {
    const int id = m_NextId++;
    if (listener) onScrollValueChangedSimple.emplace_back(id, std::move(listener));
    return id;
}

void ScrollRectHelper::RemoveFromScrollValueChangedSimpleAction(int id) {
    // An id that isn't in this list removes nothing.
    std::erase_if(onScrollValueChangedSimple, [id](const auto& entry) { return entry.first == id; });
}
