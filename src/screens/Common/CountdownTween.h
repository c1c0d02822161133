#pragma once
// The time left on a label, counted down by a linear tween bound to the label's owner: the
// label changes only as a whole second passes, and then shows the second that has just begun
// to run out, so a countdown never shows the number another one ended on.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "core/TextLib.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"

class CountdownTween {
public:
    CountdownTween() = default;
    CountdownTween(const CountdownTween&) = delete;
    CountdownTween& operator=(const CountdownTween&) = delete;
    ~CountdownTween() { Stop(); }

    // (Re)starts from `seconds` (none below zero); `onEnd` when it reaches zero, unless the
    // owner has gone by then.
    void Start(const engine::Ref<ui::Text>& label, float seconds, engine::Object* owner, std::function<void()> onEnd);
    // Stops without calling onEnd.
    void Stop();
    bool Running() const { return m_Tween != nullptr; }

private:
    void Tick(float value);

    tween::TweenPtr m_Tween;
    engine::Ref<ui::Text> m_Label;
    int m_LastSeconds = 0;
};

inline void CountdownTween::Start(const engine::Ref<ui::Text>& label, float seconds, engine::Object* owner, std::function<void()> onEnd) {
    Stop();
    m_Label = label;
    const float left = std::max(0.0f, seconds);
    m_LastSeconds = static_cast<int>(std::ceil(left));
    if (ui::Text* text = m_Label.Get()) text->SetText(TextLib::ToDaysTime(left, true));
    engine::Ref<engine::Object> alive(owner);
    m_Tween = tween::Tween::Float(left, 0, std::max(left, 0.01f), [this, alive](float value) {
                  if (alive) Tick(value);
              })
                  ->SetEase(tween::Ease::Linear)
                  ->SetTarget(owner)
                  ->OnComplete([this, alive, onEnd = std::move(onEnd)] {
                      if (!alive) return;
                      const std::function<void()> end = onEnd;
                      m_Tween = nullptr;
                      if (end) end();
                  });
}

inline void CountdownTween::Stop() {
    if (m_Tween) m_Tween->Kill();
    m_Tween = nullptr;
}

inline void CountdownTween::Tick(float value) {
    const int seconds = static_cast<int>(value);
    if (seconds == m_LastSeconds) return;
    const std::string text = TextLib::ToDaysTime(static_cast<float>(m_LastSeconds), true);
    if (ui::Text* label = m_Label.Get(); label && label->GetText() != text) label->SetText(text);
    m_LastSeconds = seconds;
}
