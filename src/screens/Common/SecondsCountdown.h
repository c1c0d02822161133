#pragma once
// The time left of an offer on a label, on a TweenTimer: the label shows the whole second now
// running (the time left rounded down) and changes only when that second does.
#include <algorithm>
#include <string>

#include "core/TextLib.h"
#include "core/Timer/TweenTimer.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

class SecondsCountdown {
public:
    // (Re)starts from `seconds` (none below zero), `first` on the label at once; the ticks stop
    // reaching the label once `owner` has gone.
    void Start(const engine::Ref<ui::Text>& label, float seconds, const std::string& first, engine::Object* owner) {
        m_Timer.KillTimer();
        m_Label = label;
        m_End = std::max(0.f, seconds);
        m_LastSeconds = static_cast<int>(m_End);
        Show(first);
        engine::Ref<engine::Object> alive(owner);
        m_Timer.SetTimer(0, m_End, [this, alive] {
            if (!alive) return;
            const int now = static_cast<int>(std::max(0.f, m_End - m_Timer.TimePassed()));
            if (now == m_LastSeconds) return;
            m_LastSeconds = now;
            Show(TextLib::ToDaysTime(static_cast<float>(now), true));
        }, {});
    }
    // The same, with the time left itself on the label at once.
    void Start(const engine::Ref<ui::Text>& label, float seconds, engine::Object* owner) {
        Start(label, seconds, TextLib::ToDaysTime(std::max(0.f, seconds), true), owner);
    }
    void Stop() { m_Timer.KillTimer(); }
    bool Running() const { return m_Timer.IsRunning(); }

private:
    void Show(const std::string& text) {
        if (ui::Text* t = m_Label.Get(); t && t->GetText() != text) t->SetText(text);
    }

    TweenTimer m_Timer;
    engine::Ref<ui::Text> m_Label;
    float m_End = 0;
    int m_LastSeconds = -1;
};
