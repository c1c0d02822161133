#pragma once
// An action a pass's countdown runs, known by its owner and name so that adding the same
// action twice keeps one.
#include <functional>
#include <string>

struct TimerAction {
    const void* m_Target = nullptr;
    std::string m_Name;
    std::function<void()> m_Run;

    bool SameAs(const TimerAction& other) const { return m_Target == other.m_Target && m_Name == other.m_Name; }
    explicit operator bool() const { return static_cast<bool>(m_Run); }
};
